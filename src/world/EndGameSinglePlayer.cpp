/*
 * Keeps the mission base's hit points and punishes a player who leaves it. Trigger events keep the
 * list of zombies in the zone and the flag for the absent player; Update then drains the base from
 * that list, refreshes the tip line, strikes the player and checks for the base's fall, in that
 * order. Once the game is over it stores the end value and the repair difference each frame.
 */
#include "world/EndGameSinglePlayer.h"

#include "combat/ExplodeTheZomberBomb.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "world/ZoneColliders.h"
#include "world/Zombie_Manager_Script.h"

namespace {

// The rig's top object carries the player's tag, and so does the avatar itself.
bool IsPlayer(engine::Collider& collider) {
    return ZoneColliders::RootOf(collider).CompareTag(ThePlayerGameObject::kTag) ||
           collider.gameObject().CompareTag(ThePlayerGameObject::kTag);
}

void StrikePlayer(int damage) {
    if (ThePlayerGameObject::Instance) ThePlayerGameObject::Instance->TakeDamage(damage);
}

}  // namespace

void EndGameSinglePlayer::Start() {
    // Tier 0 gives 10 hit points, tier 3 gives 300.
    baseHitPOints = HitPointsAt(Player_Data::Tier());
    baseHitPOintsMAX = baseHitPOints;
    Utility_MasterClass::baseHitpointsStart = baseHitPOints;
    if (baseHealthSlider) baseHealthSlider->maxValue(static_cast<float>(baseHitPOints));
    ShowHitPoints();
}

bool EndGameSinglePlayer::Holds(const Zombie_Manager_Script* zombie) const {
    for (const auto& entry : zombiesInFrontline)
        if (entry.get() == zombie) return true;
    return false;
}

// A zombie with several colliders is listed once, since Holds finds it the next time. A bomber is
// never listed, so alreadyDown is the only check that keeps it from costing the base another 80.
void EndGameSinglePlayer::OnTriggerEnter(engine::Collider& other) {
    Zombie_Manager_Script* zombie = other.gameObject().GetComponentInParent<Zombie_Manager_Script>();
    engine::GameObject& root = ZoneColliders::RootOf(other);
    if (!Holds(zombie)) {
        ExplodeTheZomberBomb* bomb = root.GetComponentInChildren<ExplodeTheZomberBomb>();
        if (!bomb) {
            zombiesInFrontline.emplace_back(zombie);
            // Each new arrival resets the shared clock, so the next drain comes 0.4 s after the
            // latest one.
            checkDelay = engine::Time::time() + kFirstDrainAfter;
            ShowHitPoints();
        } else if (zombie && !zombie->alreadyDown) {
            bomb->ExplodeZBomb();
            baseHitPOints -= kBomberBlow;
            ShowHitPoints();
        }
    }
    if (IsPlayer(other)) playerLeftTheZone = false;
}

void EndGameSinglePlayer::OnTriggerExit(engine::Collider& other) {
    Zombie_Manager_Script* zombie = other.gameObject().GetComponentInParent<Zombie_Manager_Script>();
    for (auto it = zombiesInFrontline.begin(); it != zombiesInFrontline.end(); ++it) {
        if (it->get() == zombie) {
            zombiesInFrontline.erase(it);
            break;
        }
    }
    if (IsPlayer(other)) playerLeftTheZone = true;
}

void EndGameSinglePlayer::Update() {
    DrainFromStandingZombies();
    UpdateTipLine();
    StrikeAbsentPlayer();
    // baseDestroyed keeps the blow of 1000 to one, even if the base is mended above 0 and falls
    // again.
    if (baseHitPOints <= 0 && !baseDestroyed) {
        baseDestroyed = true;
        StrikePlayer(kFallBlow);
    }
    if (Utility_MasterClass::gameOver) {
        Utility_MasterClass::baseHitpointsEnd = baseHitPOints;
        Player_Data::BaseRepairDifference(RepairDifference(Utility_MasterClass::baseHitpointsStart, baseHitPOints));
    }
}

// One clock for all: the base loses 5 a second however many zombies stand in it.
void EndGameSinglePlayer::DrainFromStandingZombies() {
    for (std::size_t i = 0; i < zombiesInFrontline.size();) {
        Zombie_Manager_Script* zombie = zombiesInFrontline[i].get();
        if (!zombie || zombie->alreadyDown) {
            // Erasing moves the next entry into slot i, so i stays put; advancing would skip that
            // zombie for this pass.
            zombiesInFrontline.erase(zombiesInFrontline.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The first zombie to find the clock run out sets it 1 s ahead, so the others in this pass
        // take nothing.
        if (checkDelay < engine::Time::time()) {
            baseHitPOints -= kDrain;
            ShowHitPoints();
            checkDelay = engine::Time::time() + kDrainEvery;
        }
        ++i;
    }
}

// Clears the tip line only when its own warning goes, so other messages stay readable.
void EndGameSinglePlayer::UpdateTipLine() {
    const bool warn = playerLeftTheZone && Utility_MasterClass::spawnEnemies;
    if (warn) Utility_MasterClass::SetInfoText(kBackToBase);
    if (!warn && warningShown && Utility_MasterClass::spawnEnemies) Utility_MasterClass::SetInfoText("");
    // While spawning is off the flag keeps its value, so a warning still on the line is cleared
    // once spawning resumes.
    if (warn || Utility_MasterClass::spawnEnemies) warningShown = warn;
}

// After a victory the fight is over: no more blows that could turn it into a defeat.
void EndGameSinglePlayer::StrikeAbsentPlayer() {
    if (!playerLeftTheZone || Utility_MasterClass::gameOver) return;
    if (engine::Time::time() <= nextPlayerDamage) return;
    // The damage starts at 5 and grows before the blow, so the blows are 7, 9, 11. Returning to
    // the base resets neither the growth nor the wait.
    outOfZoneDamage += kBlowGrowth;
    nextPlayerDamage = engine::Time::time() + kBlowEvery;
    StrikePlayer(outOfZoneDamage);
}

void EndGameSinglePlayer::ShowHitPoints() {
    if (baseHitPOints > 0 && baseHealthSlider) baseHealthSlider->value(static_cast<float>(baseHitPOints));
    if (baseHitPOints <= 0 && baseHealthSlider) baseHealthSlider->value(0.0f);
}
