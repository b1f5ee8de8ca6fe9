/*
 * Takes the avatar's transform once, at creation; if there is no avatar by then, the target is
 * left unset and a warning is logged.
 */
#include "world/ZombieGoalUpdater.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Log.h"

void ZombieGoalUpdater::Awake() {
    if (ThePlayerGameObject::Instance) player = &ThePlayerGameObject::Instance->transform();
    else engine::Log::Warning("ZombieGoalUpdater: no player avatar; the walkers have no target");
}
