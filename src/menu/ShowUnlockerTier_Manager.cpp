#include "menu/ShowUnlockerTier_Manager.h"

void ShowUnlockerTier_Manager::ResetStaticState() {
    currentTier = 0;
    currentPortalCores = 0;
}
