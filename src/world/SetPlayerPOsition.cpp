/*
 * Places the player instance once, choosing the position by the scopedWeapon flag, which therefore
 * has to be set before Start runs.
 */
#include "world/SetPlayerPOsition.h"

#include "combat/ThePlayerGameObject.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Log.h"

void SetPlayerPOsition::Start() {
    if (!ThePlayerGameObject::Instance) {
        engine::Log::Warning("SetPlayerPOsition: no player to place");
        return;
    }
    ThePlayerGameObject::Instance->SetPOsition(Utility_MasterClass::scopedWeapon ? scopedPos : regularPos);
}
