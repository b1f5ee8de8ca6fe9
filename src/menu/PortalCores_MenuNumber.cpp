/*
 * Writes the power core count once; later changes don't show.
 */
#include "menu/PortalCores_MenuNumber.h"

#include "data/Player_Data.h"
#include "menu/RecordText.h"

void PortalCores_MenuNumber::Start() { RecordText::Number(portalCOres, Player_Data::PowerCores()); }
