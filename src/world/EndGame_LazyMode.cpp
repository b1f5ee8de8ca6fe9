/*
 * Ends a Lazy Mode fight when a zombie enters the trigger: it starts the end panel's fade, plays
 * the sound, raises the endgame flag and records a new best kill count.
 */
#include "world/EndGame_LazyMode.h"

#include "combat/PlayOneShoot.h"
#include "data/Player_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/ScoringManager.h"
#include "world/ZoneColliders.h"
#include "world/Zombie_Manager_Script.h"

void EndGame_LazyMode::OnTriggerEnter(engine::Collider& other) {
    // loaded is set on the first hit, so later zombies cannot replay the sound or start the ending
    // again.
    if (loaded || !ZoneColliders::RootOf(other).CompareTag(Zombie_Manager_Script::kRootTag)) return;
    loaded = true;
    if (DisplayScore_LazyMode::Instance)
        DisplayScore_LazyMode::Instance->deadEffectStart = true;
    else
        engine::Log::Warning("Lazy Mode has no end panel to show");
    if (auto* sound = GetComponent<PlayOneShoot>()) sound->PlayOneShootClip();
    ScoringManager::endgame = true;
    // The record keeps the best fight; the menu's save writes it.
    if (Player_Data::_inLevelKills > Player_Data::LazyModeTopKills()) Player_Data::LazyModeTopKills(Player_Data::_inLevelKills);
}
