/*
 * Keeps a zombie's identity, health, gear and death. Body damage, head shots and removal without a
 * score all end in Die, where alreadyDown makes sure that the body is brought down and its removal
 * scheduled a single time. Rewards and the long-shot bonus are handled around Die by its callers,
 * not inside it. The live ids, the warnings already given and the count of specials are shared
 * between zombies, so what Awake and OnEnable add, OnDestroy and OnDisable take back.
 */
#include "world/Zombie_Manager_Script.h"

#include <algorithm>
#include <string>

#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "world/AttractPointWalker.h"
#include "world/GearHealth.h"
#include "world/MoveBlobber.h"
#include "world/PortalStats.h"
#include "world/RewardSystem.h"
#include "world/ScoringManager.h"
#include "world/Walking_13.h"
#include "world/ZombieSpawner_SP.h"

const engine::MethodTable& Zombie_Manager_Script::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Zombie_Manager_Script>({
        {"ClearLongshot", &Zombie_Manager_Script::ClearLongshot},
    });
    return table;
}

// The flag comes from the static warnings, so one zombie's message silences the same message from
// the others until ResetStaticState.
void Zombie_Manager_Script::WarnOnce(bool& given, const std::string& message) {
    if (given) return;
    given = true;
    engine::Log::Warning(message);
}

int Zombie_Manager_Script::DrawUniqueId() {
    // Redrawn until no live zombie has it, so a bullet never takes one zombie for another.
    int id = engine::Random::Range(0, kIdCount);
    // The bound lets the loop end even with all ids taken; the last draw is then returned as it
    // is.
    for (int tries = 0; tries < kIdCount && std::count(liveIds.begin(), liveIds.end(), id) > 0; ++tries)
        id = engine::Random::Range(0, kIdCount);
    return id;
}

void Zombie_Manager_Script::Awake() {
    zID = DrawUniqueId();
    liveIds.push_back(zID);
    engine::GameObject* rewardObject = engine::GameObject::FindWithTag(RewardSystem::kTag);
    rewardSys = rewardObject ? rewardObject->GetComponent<RewardSystem>() : nullptr;
    if (!rewardSys) WarnOnce(warned.noRewardSystem, "Zombies find no reward pop-up (\"RewardSystem\"); their kills are not paid");
    // Added to the value already set on the zombie: 10 at tier 3 becomes 13.
    damageInfliction += Player_Data::Tier();
}

void Zombie_Manager_Script::OnEnable() {
    engine::GameObject* text = engine::GameObject::FindWithTag(kLongShotTag);
    longshot = text ? text->GetComponent<engine::Text>() : nullptr;
    // OnDisable tests zt again to undo this, so the type must not change while the zombie is
    // enabled, or the count drifts.
    if (IsSpecial(zt)) ++ZombieSpawner_SP::numberOfSPecials;
}

void Zombie_Manager_Script::OnDisable() {
    if (IsSpecial(zt)) --ZombieSpawner_SP::numberOfSPecials;
}

void Zombie_Manager_Script::OnDestroy() {
    auto mine = std::find(liveIds.begin(), liveIds.end(), zID);
    // The id may be missing, since ResetStaticState can empty the list while zombies still exist.
    if (mine != liveIds.end()) liveIds.erase(mine);
}

void Zombie_Manager_Script::ReduceHealth(int damage) {
    // A blow equal to the health left kills: 30 health and 30 damage leave 0. The killing blow
    // does not write zombieHealth, so alreadyDown, not the health, tells whether a zombie is dead.
    if (zombieHealth - damage > 0) {
        zombieHealth -= damage;
        return;
    }
    Die(true, false);
    QueueReward(0);
}

// Health plays no part here. Die guards the fall alone; the steps after it run for each head shot.
void Zombie_Manager_Script::ZombiHeadShot() {
    Die(true, false);
    LongShot();
    Invoke("ClearLongshot", 1.0f);
    QueueReward(1);
    MaybeDropSupply();
}

// Uncounted, and looks for the MoveBlobber among the children too, where the scored kills look on
// this object alone.
void Zombie_Manager_Script::DieDry() { Die(false, true); }

void Zombie_Manager_Script::QueueReward(int index) {
    // Index 0 is the body kill and 1 the head shot. Without a reward system nothing is queued.
    if (rewardSys) rewardSys->DisplayReward(index, zt);
}

// Counts the kill for its pop-up (every time, a fallen zombie too), brings the body down once
// and removes it 6 s after the first kill.
void Zombie_Manager_Script::Die(bool counted, bool blobberInChildren) {
    if (counted) ++ScoringManager::timesToDisplayAnimation;
    if (alreadyDown) return;
    // Set before the body comes down, so that a further kill stops at the test above and schedules
    // no second removal.
    alreadyDown = true;
    BringDown(blobberInChildren);
    engine::Object::Destroy(&gameObject(), kSecondsToRemoval);
}

// Switches off whichever mover the zombie has; the first kind found ends the search. With none
// found, Die still removes the zombie.
void Zombie_Manager_Script::BringDown(bool blobberInChildren) {
    MoveBlobber* blobber = blobberInChildren ? GetComponentInChildren<MoveBlobber>(true) : GetComponent<MoveBlobber>();
    if (blobber != nullptr) {
        blobber->enabled(false);
        return;
    }
    if (auto* walker = GetComponent<Walking_13>()) {
        walker->dead = true;
        walker->LetGoHip();
        walker->enabled(false);
        if (walker->pathFinder) {
            // Without drag the body no longer resists the fall.
            if (auto* body = walker->pathFinder->GetComponent<engine::Rigidbody>()) body->drag(0.0f);
        }
        // This force holds the head up, so it has to go for the body to collapse.
        if (zombieHead) zombieHead->enabled(false);
        return;
    }
    // Every attract-point walker, in every scene: the attract point goes and the ragdoll falls.
    if (auto* walker = GetComponent<AttractPointWalker>()) {
        walker->DestroyHipAttractPoint();
        walker->enabled(false);
        // Freed of its constraints, the hip body can topple and turn.
        if (zombieHips) zombieHips->constraints(engine::RigidbodyConstraints::None);
        if (zombieHead) zombieHead->enabled(false);
        return;
    }
    WarnOnce(warned.noWalker, "Zombie " + gameObject().name() + " has no known walker; it is removed standing");
}

engine::Vector3 Zombie_Manager_Script::BodyPosition() const {
    const engine::Transform& root = transform();
    // The first child stands for the body; a zombie without children is measured at its root.
    return root.childCount() > 0 ? root.GetChild(0)->position() : root.position();
}

void Zombie_Manager_Script::LongShot() {
    if (!ThePlayerGameObject::Instance) {
        WarnOnce(warned.noAvatar, "No player avatar; head shots pay no long shot");
        return;
    }
    const float distance = engine::Vector3::Distance(BodyPosition(), ThePlayerGameObject::Instance->GetPosition());
    // Exactly 50 still pays nothing. From 73.8 away the shot pays 73 shards, the line reads 146,
    // and in the single-player scene the portal takes 73 damage.
    if (distance <= kLongShotDistance) return;
    const int paid = static_cast<int>(distance);
    // The line shows twice the distance paid; players know it that way.
    if (longshot) longshot->text("Longshot: " + std::to_string(2 * paid));
    Player_Data::Shards(Player_Data::Shards() + paid);
    if (Scene_Manager::activeSceneName == SceneNames::kSinglePlayer) {
        if (PortalStats* portal = PortalStats::InMission()) portal->DamagePortal(paid);
    }
}

void Zombie_Manager_Script::ClearLongshot() {
    if (longshot) longshot->text("");
}

// Critical rules out a drop whatever the rest says. Otherwise 3 of the 11 draws give a box, about
// 27%, and a reserve of exactly 1 gives one on any draw while the game is not over: draw 4 with
// reserve 1 drops, draw 4 with reserve 2 does not.
bool Zombie_Manager_Script::DropsSupply(int draw, bool critical, int reserve, bool gameOver) {
    if (critical) return false;
    return draw == 3 || draw == 6 || draw == 9 || (reserve == 1 && !gameOver);
}

void Zombie_Manager_Script::MaybeDropSupply() {
    const int draw = engine::Random::Range(0, 11);
    WeaponStatus* weapon = WeaponChange_Script::Instance ? WeaponChange_Script::Instance->GetActiveWeapon() : nullptr;
    // -1 can never equal 1, so having no weapon leaves the drop to the draw.
    const int reserve = weapon ? weapon->AmmoInStock() : -1;
    if (!DropsSupply(draw, Utility_MasterClass::critical, reserve, Utility_MasterClass::gameOver)) return;
    // Tested after the draw, so the warning appears when a box was really due.
    if (!supply) {
        WarnOnce(warned.noSupply, "Zombie " + gameObject().name() + " has no supply box to drop");
        return;
    }
    const engine::Vector3 at = BodyPosition() + engine::Vector3{0.0f, kSupplyDropHeight, 0.0f};
    engine::Instantiate(supply, at, engine::Quaternion::identity());
}

void Zombie_Manager_Script::Equip(const engine::Handle<engine::GameObject>& gear, int health, bool setHealth) {
    if (!gear) return;
    gear->SetActive(true);
    // Without a health given, the gear keeps the hit points it already has.
    if (!setHealth) return;
    if (auto* points = gear->GetComponent<GearHealth>()) points->hitpoints = health;
}

void Zombie_Manager_Script::AddVest() { Equip(vest, 0, false); }
void Zombie_Manager_Script::AddHelmet() { Equip(helmet, 0, false); }
void Zombie_Manager_Script::AddVest(int health) { Equip(vest, health, true); }
void Zombie_Manager_Script::AddHelmet(int health) { Equip(helmet, health, true); }

engine::Vector2 Zombie_Manager_Script::GetX_Z_Coordinates() const {
    const engine::Vector3 at = zombieHips ? zombieHips->transform().position() : transform().position();
    // The ground plane: the result's second component is the world z, not the height.
    return {at.x, at.z};
}
