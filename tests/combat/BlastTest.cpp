/*
 * Checks blast damage by three routes: BlastRules::Apply called directly, a grenade left to go off
 * by itself, and a bomber's bomb. The direct tests mostly use zombies of plain parts, where the
 * number of bodies tells exactly how much damage must arrive, while the grenade test uses the
 * fixture's jointed ones. SkillFight builds each scene, and the outcome is read from the health,
 * the alreadyDown flag and the kill count. Damage lands once for each part with a body, but a
 * zombie counts as one kill however many parts were hit.
 */
#include <gtest/gtest.h>

#include "SkillScene.h"
#include "combat/BlastRules.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "combat/PropHealthScript.h"
#include "data/Player_Data.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/GrenadePrefab.h"
#include "support/CaseName.h"
#include "world/Walking_11.h"
#include "world/Walking_13.h"

namespace {

// A zombie of plain parts on the ground at that point: parts with a body of their own, and parts
// whose collider has none.
Zombie_Manager_Script* PartsZombie(engine::Vector3 at, int health, int bodies, int plainColliders,
                                   bool ragdoll = true) {
    engine::GameObject* root = engine::GameObject::Create("Parts Zombie");
    root->tag(Zombie_Manager_Script::kRootTag);
    root->transform().position(at);
    // Without the ragdoll no Walking_13 is added, which leaves room for a test to attach another
    // kind of walker.
    Walking_13* walker = ragdoll ? root->AddComponent<Walking_13>() : nullptr;
    for (int i = 0; i < bodies + plainColliders; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->tag(Zombie_Manager_Script::kBodyTag);
        part->transform().SetParent(&root->transform(), false);
        // Parts stand at heights 0.5, 1.1, 1.7 and so on; with a radius of 0.25 they do not touch.
        part->transform().localPosition({0.0f, 0.5f + 0.6f * static_cast<float>(i), 0.0f});
        part->AddComponent<engine::SphereCollider>()->radius(0.25f);
        // The first parts get bodies, and the remaining ones keep only their collider.
        if (i >= bodies) continue;
        auto* body = part->AddComponent<engine::Rigidbody>();
        body->useGravity(false);
        // The first body made serves as the hip.
        if (walker != nullptr && !walker->hipMnplComponRigidBody) walker->hipMnplComponRigidBody = body;
    }
    auto* manager = root->AddComponent<Zombie_Manager_Script>();
    manager->zombieHealth = health;
    return manager;
}

constexpr engine::Vector3 kBlastAt{0.0f, 0.5f, 10.0f};

// The blast reaches 20 units, and its last number is the 200 damage dealt to each part.
BlastRules::Blast GrenadeAtLevelZero() { return {kBlastAt, 20.0f, 200.0f * 60.0f, 200.0f * 9.0f, 200}; }

// A level-0 grenade's blast on a zombie of such parts.
struct PartsCase {
    // healthAfter counts only for a zombie that stays up; in the other rows it is not compared.
    const char* name;
    int health;
    int bodies;
    int plainColliders;
    bool down;
    int healthAfter;
};

class BlastPartsTest : public SkillScene, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(BlastPartsTest, EveryPartWithABodyTakesTheDamageUntilTheZombieIsDown) {
    const PartsCase& c = GetParam();
    engine::Handle<Zombie_Manager_Script> zombie;
    SkillFight([&] { zombie = PartsZombie({0.0f, 0.0f, 12.0f}, c.health, c.bodies, c.plainColliders); });
    // One frame lets the new objects start before the blast looks for them.
    Frames(1);
    BlastRules::Apply(GrenadeAtLevelZero());
    EXPECT_EQ(zombie->alreadyDown, c.down);
    if (!c.down) {
        EXPECT_EQ(zombie->zombieHealth, c.healthAfter);
    }
    // The kill is looked for some frames later, and it must be counted once although several parts
    // were hit.
    Frames(30);
    EXPECT_EQ(Player_Data::KillCount(), c.down ? 1 : 0);
}

// Three bodies take up to 600, enough for 500 health. Two bodies take 400 and leave 100, as the
// third part has only a collider. With 300 health the second hit already brings the zombie down
// and the third is not applied.
INSTANTIATE_TEST_SUITE_P(
    Zombies, BlastPartsTest,
    ::testing::Values(PartsCase{"ThreeBodiesBringDownFiveHundredHealth", 500, 3, 0, true, 0},
                      PartsCase{"APartWithoutItsOwnBodyIsSkipped", 500, 2, 1, false, 100},
                      PartsCase{"OneBodyTakesTwoHundredOnce", 500, 1, 0, false, 300},
                      PartsCase{"DamageStopsOnceTheZombieIsDown", 300, 3, 0, true, 0}),
    CaseName());

// Shares the fixture but has no parameter, so it must not call GetParam.
TEST_F(BlastPartsTest, AFallenZombieTakesNothingMore) {
    engine::Handle<Zombie_Manager_Script> zombie;
    SkillFight([&] { zombie = PartsZombie({0.0f, 0.0f, 12.0f}, 500, 3, 0); });
    Frames(1);
    // Only the flag is set and the health stays at 500, so any damage that still got through would
    // show.
    zombie->alreadyDown = true;
    BlastRules::Apply(GrenadeAtLevelZero());
    EXPECT_EQ(zombie->zombieHealth, 500);
}

// Five jointed zombies round a thrown grenade: the three with 100 health inside its 20 units
// die, the tough one inside is only hurt and thrown, the one outside is left alone.
TEST_F(BlastPartsTest, AGrenadeAmongFiveZombiesKillsThoseInRangeOnceEachAndPushesTheRest) {
    constexpr int kToughHealth = 10000;
    engine::Handle<Zombie_Manager_Script> zombies[5];
    SkillFight([&] {
        // Measured from the grenade at z = 10, the zombies stand about 2, 5, 12, 8 and 30 units
        // away, so only the last is beyond the reach of 20.
        zombies[0] = Zombie({2.0f, 1.0f, 10.0f});
        zombies[1] = Zombie({-5.0f, 1.0f, 10.0f});
        zombies[2] = Zombie({0.0f, 1.0f, 22.0f});
        zombies[3] = Zombie({8.0f, 1.0f, 10.0f});
        zombies[4] = Zombie({0.0f, 1.0f, 40.0f});
        engine::Instantiate(engine::Prefab(GrenadePrefab::kName), {0.0f, 0.2f, 10.0f}, engine::Quaternion::identity());
    });
    // So much health that 200 for each part cannot bring it down.
    zombies[3]->zombieHealth = kToughHealth;
    const engine::Vector3 toughAt = zombies[3]->zombieHips->position();
    Seconds(3.0f);
    // Nobody is down after 3 seconds and the blast is over at 3.3, which places the end of the
    // fuse between the two checks.
    for (auto& zombie : zombies) EXPECT_FALSE(zombie->alreadyDown);
    Seconds(0.3f);
    EXPECT_TRUE(zombies[0]->alreadyDown);
    EXPECT_TRUE(zombies[1]->alreadyDown);
    EXPECT_TRUE(zombies[2]->alreadyDown);
    EXPECT_FALSE(zombies[3]->alreadyDown);
    // Every part of it with a body of its own is inside the sphere: 200 each, once.
    const int taken = kToughHealth - zombies[3]->zombieHealth;
    EXPECT_GT(taken, 0);
    EXPECT_EQ(taken % 200, 0);
    EXPECT_FALSE(zombies[4]->alreadyDown);
    EXPECT_EQ(zombies[4]->zombieHealth, 100);
    // The push acts through the bodies, so the zombie needs some time before its hips have moved.
    Seconds(0.5f);
    EXPECT_GT(engine::Vector3::Distance(zombies[3]->zombieHips->position(), toughAt), 0.5f);
    EXPECT_EQ(Player_Data::KillCount(), 3);
    EXPECT_EQ(Count(GrenadePrefab::kName), 0);
}

TEST_F(BlastPartsTest, ARocketStopsAnAttractPointWalkerButOnlyAKillBringsItDown) {
    engine::Handle<Zombie_Manager_Script> zombie;
    engine::Handle<Walking_11> walker;
    SkillFight([&] {
        zombie = PartsZombie({0.0f, 0.0f, 12.0f}, 2000, 1, 0, false);
        walker = zombie->gameObject().AddComponent<Walking_11>();
        walker->stepForce = 30.0f;
        walker->hipStabilizerForce = 20.0f;
        // The only part, made with a body of its own.
        walker->hipsRigidBody = zombie->gameObject().child(0)->GetComponent<engine::Rigidbody>();
    });
    Frames(1);
    BlastRules::Apply({kBlastAt, 30.0f, 500.0f, 500.0f, 500, true});
    EXPECT_EQ(walker->stepForce, 0.0f);
    EXPECT_EQ(walker->hipStabilizerForce, 0.0f);
    // One body takes 500 of 2000. The walker's two forces are gone although the zombie is not down
    // yet.
    EXPECT_EQ(zombie->zombieHealth, 1500);
    EXPECT_FALSE(zombie->alreadyDown);
    // Takes exactly the health that is left, so reaching zero is enough to bring it down.
    zombie->ReduceHealth(1500);
    EXPECT_TRUE(zombie->alreadyDown);
}

// What a bomber's bomb does to the player by distance.
struct BombCase {
    const char* name;
    float distance;
    int damage;
};

class BombDamageTest : public ::testing::TestWithParam<BombCase> {};

TEST_P(BombDamageTest, HurtsByFiftyLessTheWholeDistanceAndNeverHeals) {
    EXPECT_EQ(ExplodeTheZomberBomb::PlayerDamage(GetParam().distance), GetParam().damage);
}

// Below one unit the damage is 0, not 50. From there the distance loses its fraction and is taken
// from 50: 10.5 counts as 10 and gives 40. At 60 the result would be -10, which is held at 0 so
// the player gains nothing.
INSTANTIATE_TEST_SUITE_P(Distances, BombDamageTest,
                         ::testing::Values(BombCase{"UnderOneUnitNothing", 0.9f, 0},
                                           BombCase{"OneUnitFortyNine", 1.0f, 49},
                                           BombCase{"TenAndAHalfForty", 10.5f, 40},
                                           BombCase{"FiftyNothing", 50.0f, 0},
                                           BombCase{"SixtyNothingNotAHeal", 60.0f, 0}),
                         CaseName());

class ZomberBombTest : public SkillScene {
protected:
    // A bomb by itself, with its blast's reach, on a body so the player's touch sets it off.
    static ExplodeTheZomberBomb* Bomb(engine::Vector3 at, float radius) {
        engine::GameObject* object = engine::GameObject::Create("Bomb");
        object->tag(ExplodeTheZomberBomb::kTag);
        object->transform().position(at);
        object->AddComponent<engine::SphereCollider>()->radius(0.2f);
        // Kinematic, so the bomb has a body but neither falls nor gets pushed away.
        object->AddComponent<engine::Rigidbody>()->isKinematic(true);
        auto* bomb = object->AddComponent<ExplodeTheZomberBomb>();
        bomb->radius = radius;
        return bomb;
    }
    // A prop whose two colliders sit on its one object, which has a body.
    static PropHealthScript* TwoColliderProp(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Crate");
        object->transform().position(at);
        object->AddComponent<engine::SphereCollider>()->radius(0.3f);
        // The second collider sits 0.6 higher on the same object, so one blast meets this prop
        // twice.
        object->AddComponent<engine::SphereCollider>()->center({0.0f, 0.6f, 0.0f});
        object->AddComponent<engine::Rigidbody>()->isKinematic(true);
        auto* prop = object->AddComponent<PropHealthScript>();
        prop->health = 1000;
        prop->gameObjRoot = object;
        return prop;
    }
};

TEST_F(ZomberBombTest, BlastsOnceHowEverOftenItIsSetOffAndHurtsEachPropColliderAndThePlayerOnce) {
    engine::Handle<ExplodeTheZomberBomb> bomb;
    engine::Handle<PropHealthScript> prop;
    SkillFight([&] {
        bomb = Bomb({0.0f, 0.5f, 10.5f}, 15.0f);
        prop = TwoColliderProp({2.0f, 0.0f, 10.0f});
        // Gives the avatar a collider for the blast to find.
        auto* own = avatar.avatar->gameObject().AddComponent<engine::SphereCollider>();
        own->radius(0.4f);
        own->center({0.0f, 1.0f, 0.0f});
    });
    Frames(1);
    Player_Data::_hitPoints = 100;
    bomb->ExplodeZBomb();
    // The repeated call must change nothing; a second blast would take the damage again.
    bomb->ExplodeZBomb();
    EXPECT_EQ(bomb->blasts, 1);
    // Each of the two colliders passes on 200, so 1000 falls to 600.
    EXPECT_EQ(prop->health, 600);
    // The bomb is about 10.5 units away, which costs 50 - 10 = 40 of the 100. Hit points and
    // armour are added up, so the check does not depend on which of them the damage is taken from.
    EXPECT_EQ(Player_Data::_hitPoints + Utility_MasterClass::playerArmor, 60);
}

}  // namespace
