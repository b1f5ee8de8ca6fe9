/*
 * Checks the props a player sets up in a fight: the barricade, the watch tower and the turret.
 * Each test places a prefab in a SkillFight scene, usually with a zombie at a chosen distance, and
 * then steps time to see the contact, the climb, the shooting or the end of the prop. TurretTest
 * also needs the bullet pool, because the turret's shots come from it. The health and penetration
 * of a turret follow its skill level, which the tests set before the scene is built.
 */
#include <gtest/gtest.h>

#include "BulletScene.h"
#include "SkillScene.h"
#include "combat/BaricadeDamageZOmbie.h"
#include "combat/PropHealthScript.h"
#include "combat/TurretShot.h"
#include "data/Skill_Data.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/BarricadePrefab.h"
#include "scenes/TurretPrefab.h"
#include "scenes/WatchTowerPrefab.h"
#include "support/CaseName.h"

namespace {

class PlacedPropsTest : public SkillScene {
protected:
    static engine::GameObject* Place(const char* prefab, engine::Vector3 at) {
        return engine::Instantiate(engine::Prefab(prefab), at, engine::Quaternion::identity());
    }
};

TEST_F(PlacedPropsTest, ABarricadeStopsAWalkerAndItsSpikesBiteEachPartThatRunsIn) {
    engine::Handle<Zombie_Manager_Script> zombie;
    SkillFight([&] {
        Place(BarricadePrefab::kName, {0.0f, 0.0f, 6.0f});
        zombie = Zombie({0.0f, 1.0f, 4.0f});
    });
    Frames(1);
    for (int frame = 0; frame < 120; ++frame) {
        // The speed is set again for each frame, so a zombie that stands still is held by the
        // barricade and has not just lost its push. Freely moving, it would cover 8 units in these
        // two seconds and end near z = 12.
        zombie->zombieHips->velocity({0.0f, 0.0f, 4.0f});
        Frames(1);
    }
    EXPECT_LT(zombie->zombieHips->position().z, 6.0f);
    // 5 for each contact of a part that hangs straight under the zombie's root.
    EXPECT_LT(zombie->zombieHealth, 100);
    // The number of contacts is left open, but health can only fall in whole steps: three contacts
    // of 5, for example, leave 85.
    EXPECT_EQ(zombie->zombieHealth % BaricadeDamageZOmbie::kContactDamage, 0);
}

TEST_F(PlacedPropsTest, AFallenZombieAgainstTheSpikesIsNotStruckAgain) {
    engine::Handle<Zombie_Manager_Script> zombie;
    SkillFight([&] {
        Place(BarricadePrefab::kName, {0.0f, 0.0f, 6.0f});
        zombie = Zombie({0.0f, 1.0f, 4.0f});
    });
    Frames(1);
    // Only the flag is set and health stays at 100, so a single bite by the spikes would show in
    // the check below.
    zombie->alreadyDown = true;
    for (int frame = 0; frame < 60; ++frame) {
        zombie->zombieHips->velocity({0.0f, 0.0f, 4.0f});
        Frames(1);
    }
    EXPECT_EQ(zombie->zombieHealth, 100);
}

TEST_F(PlacedPropsTest, ABarricadeBittenDownBurstsVanishesAndIsGoneHalfASecondLater) {
    engine::Handle<PropHealthScript> wall;
    SkillFight([&] { wall = Place(BarricadePrefab::kName, {0.0f, 0.0f, 6.0f})->GetComponent<PropHealthScript>(); });
    Frames(1);
    ASSERT_EQ(wall->health, 1000);
    // Nine bites take 990 of the 1000 and leave 10, so the wall still stands. The tenth brings it
    // to zero or below and hides it at once, while the object itself is destroyed later.
    for (int bite = 0; bite < 9; ++bite) wall->DamageProp(110);
    EXPECT_TRUE(wall->gameObject().activeSelf());
    wall->DamageProp(110);
    EXPECT_FALSE(wall->gameObject().activeSelf());
    EXPECT_EQ(Count("PropBurst"), 1);
    Seconds(0.6f);
    EXPECT_FALSE(wall);
}

TEST_F(PlacedPropsTest, ThePlayerWhoStepsIntoTheTowerStandsOnTop) {
    SkillFight([&] {
        Place(WatchTowerPrefab::kName, {0.0f, 0.0f, 1.4f});
        // Gives the avatar a collider of its own, so that there is something for the tower to
        // notice when it stands at the foot.
        auto* own = avatar.avatar->gameObject().AddComponent<engine::CapsuleCollider>();
        own->center({0.0f, 1.0f, 0.0f});
        // The climb goes by the root's tag, as on the player's rig.
        avatar.rig->tag(ThePlayerGameObject::kTag);
    });
    Frames(3);
    EXPECT_NEAR(avatar.avatar->GetPosition().y, WatchTowerPrefab::kDeckHeight + 0.15f, 0.05f);
}

// A turret's life by its level: always 20 s.
struct TurretCase {
    const char* name;
    int level;
    int health;
};

// Serves both parameterised and plain tests. The plain ones have no parameter, so the shared
// TurretFight must not call GetParam.
class TurretTest : public PlacedPropsTest, public ::testing::WithParamInterface<TurretCase> {
protected:
    // The distance decides whether the turret has anything to shoot at: a zombie 6 units away is
    // in its sight, one at 60 is not. The skill level has to be set before this call.
    void TurretFight(engine::Vector3 zombieAt) {
        SkillFight([&] {
            bullets.BuildPool(4);
            turret = Place(TurretPrefab::kName, {0.0f, 0.0f, 0.0f});
            zombie = Zombie(zombieAt);
        });
    }
    BulletScene bullets;
    engine::Handle<engine::GameObject> turret;
    engine::Handle<Zombie_Manager_Script> zombie;
};

TEST_P(TurretTest, ServesTwentySecondsWithTheHealthOfItsLevel) {
    Skill_Data::_turretDefault[0] = GetParam().level;
    TurretFight({0.0f, 1.0f, 60.0f});
    Frames(1);
    EXPECT_EQ(turret->GetComponent<PropHealthScript>()->health, GetParam().health);
    // Together with the frame above this is just under 20 s, and the 0.4 s below carries it just
    // over.
    Seconds(19.8f);
    EXPECT_TRUE(turret);
    Seconds(0.4f);
    EXPECT_FALSE(turret);
}

INSTANTIATE_TEST_SUITE_P(Levels, TurretTest,
                         ::testing::Values(TurretCase{"LevelZero", 0, 20}, TurretCase{"LevelThree", 3, 32}),
                         CaseName());

TEST_F(TurretTest, TurnsToTheZombieInSightAndFiresAtMostFiveBulletsASecond) {
    Skill_Data::_turretDefault[0] = 2;
    TurretFight({0.0f, 1.0f, 6.0f});
    // Far more than the bullets of one second can take, so the zombie stays a target for the whole
    // measurement and any loss still shows.
    zombie->zombieHealth = 100000;
    // Held in place: a hit would push it out of sight.
    std::vector<engine::Rigidbody*> parts;
    zombie->gameObject().GetComponentsInChildren(parts);
    for (engine::Rigidbody* part : parts) part->isKinematic(true);
    Frames(1);
    auto* sight = turret->GetComponentInChildren<TurretShot>();
    ASSERT_NE(sight, nullptr);
    Seconds(1.0f);
    // At five a second, one second holds five shots at most. Four are accepted as well, since the
    // count depends on when the first one falls.
    EXPECT_GE(sight->shots, 4);
    EXPECT_LE(sight->shots, 5);
    EXPECT_GT(sight->turretHead->forward().z, 0.9f);
    EXPECT_LT(zombie->zombieHealth, 100000);
    // The turret is at level 2, and its bullets should carry that as their penetration. Spent
    // bullets still lie in the pool with their values, so searching the array finds them whether
    // or not they are in flight.
    int withLevelPenetration = 0;
    for (const auto& bullet : GameObjectPool_Instantiator::bulletsArray)
        if (bullet && bullet->GetComponent<Bullet_Properties>()->bulletPenetration == 2)
            ++withLevelPenetration;
    EXPECT_GE(withLevelPenetration, 1);
}

TEST_F(TurretTest, ItsSightPaysNoHeedToTheFloorOrThePlayer) {
    TurretFight({0.0f, 1.0f, 60.0f});
    Frames(1);
    auto* sight = turret->GetComponentInChildren<TurretShot>();
    Seconds(1.0f);
    // The only zombie is out of range, while the floor and the player are near. In the same second
    // a target in sight would have drawn four or five shots, so zero means that neither of them
    // counts as one.
    EXPECT_EQ(sight->shots, 0);
}

}  // namespace
