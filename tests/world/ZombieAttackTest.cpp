/*
 * Times zombie bites by moving the physics on and comparing lost health with multiples of one
 * strength. The striking parts are kinematic and stay where they are put, so a contact lasts and
 * the waits between bites decide the damage. A barricade is added through the callback given to
 * Zombie, which runs during the same arena set-up, before the zombie is made.
 */
#include <gtest/gtest.h>

#include "AttackScene.h"
#include "combat/PropHealthScript.h"
#include "scenes/ZombieAttackRig.h"
#include "world/ZombieAttack.h"

namespace {

// Losses are read as whole bites: 35 points are five. The player's 100 points outlast fourteen of
// them.
constexpr int kStrength = 7;
constexpr const char* kGrowl = "growl";

// A zombie root with its manager and striking parts held in the player's body, so they touch it
// in every step.
class ZombieAttackTest : public AttackScene {
protected:
    // A barricade held where it stands, whose health sits on it or on a child of it.
    void Prop(engine::Vector3 at, bool healthOnChild = false) {
        engine::GameObject* box = engine::GameObject::Create("Barricade");
        box->tag("Prop");
        box->transform().position(at);
        box->AddComponent<engine::BoxCollider>()->size({1.0f, 1.0f, 0.3f});
        // Unlike the zombie's parts this body is not kinematic; the frozen constraints hold it in
        // place instead.
        auto* body = box->AddComponent<engine::Rigidbody>();
        body->useGravity(false);
        body->constraints(engine::RigidbodyConstraints::FreezeAll);
        engine::GameObject* holder = box;
        if (healthOnChild) {
            holder = engine::GameObject::Create("Health");
            holder->transform().SetParent(&box->transform(), false);
        }
        auto* health = holder->AddComponent<PropHealthScript>();
        // Far more than a test takes off, so the barricade lasts and PropDamage can count the
        // whole loss.
        health->health = 100000;
        health->gameObjRoot = box;
        prop = health;
    }
    int PropDamage() const { return 100000 - prop->health; }

    void Zombie(int parts, engine::Vector3 at = {0.0f, 0.0f, 0.35f}, const std::function<void()>& more = {}) {
        Arena([this, parts, at, more] {
            if (more) more();
            engine::GameObject* root = engine::GameObject::Create("Zombi");
            root->tag(Zombie_Manager_Script::kRootTag);
            auto* manager = root->AddComponent<Zombie_Manager_Script>();
            // The parts take their own copy of this strength, so it is set before they are made.
            manager->damageInfliction = kStrength;
            zombie = manager;
            for (int i = 0; i < parts; ++i) {
                // The name and a shift of 0.1 along x are all that set the parts apart, and the
                // growl test relies on that difference.
                engine::GameObject* part = engine::GameObject::Create(i == 0 ? "Head" : "Hand");
                part->transform().SetParent(&root->transform(), false);
                part->transform().position(at + engine::Vector3{0.1f * static_cast<float>(i), 0.0f, 0.0f});
                part->AddComponent<engine::BoxCollider>()->size({0.2f, 0.2f, 0.2f});
                part->AddComponent<engine::Rigidbody>()->isKinematic(true);
                // Ten silent seconds, so a growl still plays when the test counts it.
                ZombieAttackRig::Bite(*part)->growlingSounds = {AvatarScene::Clip(kGrowl)};
            }
        });
    }

    engine::Handle<PropHealthScript> prop;
};

TEST_F(ZombieAttackTest, APartCopiesTheManagersStrengthWithTheTierAdded) {
    // Set before the zombie is built, as the tier goes into the part's copy: 7 + 3 = 10.
    Player_Data::_skillTierUnlockedDefault = 3;
    Zombie(1, {0.0f, 0.0f, 5.0f});
    auto* attack = zombie->GetComponentInChildren<ZombieAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->damageInfliction, kStrength + 3);
}

TEST_F(ZombieAttackTest, ABitingPartStrikesOnceEveryTwoSeconds) {
    Zombie(1);
    // The checks fall at 0.1, 1.95, 2.15 and 8.15 s. Bites at about 0, 2, 4, 6 and 8 s give one,
    // one, two and five of them, which leaves 65 health at the end.
    Seconds(0.1f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - kStrength);
    Seconds(1.85f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - kStrength);
    Seconds(0.2f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 2 * kStrength);
    Seconds(6.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 5 * kStrength);
}

TEST_F(ZombieAttackTest, TwoPartsTouchingInOneStepEachStrikeThenEachWaits) {
    Zombie(2);
    Seconds(0.1f);
    // Both parts bite at once for 14 points, so a bite by one does not make the other wait. At 1.9
    // s neither may have bitten again.
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 2 * kStrength);
    Seconds(1.8f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 2 * kStrength);
}

TEST_F(ZombieAttackTest, AZombieThatIsDownBitesNoMore) {
    Zombie(2);
    // Marked as down before time moves on. Otherwise two parts would land four bites in these 3 s.
    zombie->alreadyDown = true;
    Seconds(3.0f);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
}

TEST_F(ZombieAttackTest, ABiteThroughArmourWearsTheArmour) {
    Utility_MasterClass::playerArmor = 100;
    Zombie(1);
    Seconds(0.1f);
    // Integer division: half of 7 is 3, so the armour drops to 97 while the health stays whole.
    EXPECT_EQ(Utility_MasterClass::playerArmor, 100 - kStrength / 2);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
}

TEST_F(ZombieAttackTest, OnlyTheHeadGrowlsAndAtMostEveryFiveSeconds) {
    // Five units away nothing touches the player, so the growl needs no contact. The counts are
    // taken at 0.1, 4.9 and 5.2 s, around the five-second mark.
    Zombie(2, {0.0f, 0.0f, 5.0f});
    Seconds(0.1f);
    EXPECT_EQ(Played(kGrowl), 1);
    Seconds(4.8f);
    EXPECT_EQ(Played(kGrowl), 1);
    Seconds(0.3f);
    EXPECT_EQ(Played(kGrowl), 2);
}

// Kept as the game has it: no wait for props, so one part takes a barricade down by its strength
// in every physics step.
TEST_F(ZombieAttackTest, APartPressedOnAPropForASecondDamagesItInEveryStep) {
    Zombie(1, {0.0f, 0.0f, 10.0f}, [this] { Prop({0.0f, 0.0f, 10.2f}); });
    // A single physics step gives one blow of 7. The next second holds 50 steps and so 350 more
    // damage.
    Seconds(0.02f);
    const int first = PropDamage();
    EXPECT_EQ(first, kStrength);
    Seconds(1.0f);
    EXPECT_EQ(PropDamage() - first, 50 * kStrength);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
}

TEST_F(ZombieAttackTest, WhileAContactLastsThePropsHealthIsFoundUnderItToo) {
    Zombie(1, {0.0f, 0.0f, 10.0f}, [this] { Prop({0.0f, 0.0f, 10.2f}, true); });
    Seconds(0.02f);
    // The first contact looks for the health on the touched object itself and finds none there.
    // The 50 steps that follow also search its children, so they alone do the damage.
    EXPECT_EQ(PropDamage(), 0);
    Seconds(1.0f);
    EXPECT_EQ(PropDamage(), 50 * kStrength);
}

TEST_F(ZombieAttackTest, ABiteOnThePlayerStartsTheWaitForPropsToo) {
    Zombie(1, {0.0f, 0.0f, 0.45f}, [this] { Prop({0.0f, 0.0f, 0.75f}); });
    Seconds(1.5f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - kStrength);
    EXPECT_LE(PropDamage(), kStrength);
}

}  // namespace
