/*
 * Runs the training zombie in the physics simulation and judges it by what comes out over seconds:
 * where its hips are, how low its bodies sink and how much health the player has lost. Field
 * builds the floor, zombie and player and fills the handles, so it comes first in each test.
 * Seconds then moves the simulation on between readings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "WalkerScene.h"
#include "scenes/TrainingZombiePrefab.h"
#include "world/Walking_11.h"

namespace {

// The training zombie on a floor, in the whole physics: it walks, bites and is torn apart.
class TrainingZombieWalkTest : public WalkerScene {
protected:
    void Field(engine::Vector3 at, const std::function<void()>& more = {}) {
        // The callback below instantiates the prefab by its name, so the name is registered first.
        TrainingZombiePrefab::Register();
        Walk([this, at, more] {
            engine::GameObject* floor = engine::GameObject::Create("Floor");
            floor->tag("Floor");
            // A centre at -0.5 and a height of 1 put the top face at y = 0, the level the height
            // checks count from.
            floor->transform().position({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>()->size({60.0f, 1.0f, 60.0f});
            engine::GameObject* made = engine::Instantiate(engine::Prefab(TrainingZombiePrefab::kName), at,
                                                           engine::Quaternion::identity());
            zombie = made->GetComponent<Zombie_Manager_Script>();
            walker = made->GetComponent<Walking_11>();
            if (more) more();
        });
        // The player stands on the floor.
        Avatar().transform().position({0.0f, 0.9f, 0.0f});
    }
    engine::Vector3 Hips() const { return zombie->zombieHips->position(); }

    engine::Handle<Walking_11> walker;
};

// Every body of the zombie is above the floor.
::testing::AssertionResult AboveTheFloor(const Zombie_Manager_Script& zombie) {
    // Compares body positions, not collider edges, and allows 0.05 below the floor's top. The
    // first body lower than that ends the check with its name and height.
    std::vector<engine::Rigidbody*> bodies;
    zombie.gameObject().GetComponentsInChildren<engine::Rigidbody>(bodies, true);
    for (const engine::Rigidbody* body : bodies)
        if (body->position().y < -0.05f)
            return ::testing::AssertionFailure() << body->gameObject().name() << " at " << body->position().y;
    return ::testing::AssertionSuccess();
}

TEST_F(TrainingZombieWalkTest, ItWalksUprightToThePlayerOnItsLegs) {
    Field({0.0f, 0.0f, -8.0f});
    // The start values lie outside the expected band of 1.0 to 1.5, so the first sample replaces
    // both. Fourteen half seconds make 7 s, in which the hips must cover more than 6.5 units, from
    // z = -8 to beyond -1.5.
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 14; ++i) {
        Seconds(0.5f);
        lowest = std::min(lowest, Hips().y);
        highest = std::max(highest, Hips().y);
        ASSERT_TRUE(AboveTheFloor(*zombie));
    }
    EXPECT_GT(Hips().z, -1.5f);
    EXPECT_NEAR(Hips().x, 0.0f, 0.2f);
    EXPECT_GT(lowest, 1.0f);
    EXPECT_LT(highest, 1.5f);
    // Both legs swung forward with it.
    EXPECT_GT(walker->leftFoot->position().z, -2.0f);
    EXPECT_GT(walker->rightFoot->position().z, -2.0f);
}

TEST_F(TrainingZombieWalkTest, AtThePlayerItBitesNoFasterThanEachPartsBiteRate) {
    Field({0.0f, 0.0f, -3.0f});
    Seconds(3.0f);
    std::vector<int> health;
    // Ten windows of 2 s need eleven readings: one before each window and a last one after the
    // loop.
    for (int i = 0; i < 10; ++i) {
        health.push_back(Player_Data::_hitPoints);
        Seconds(2.0f);
    }
    health.push_back(Player_Data::_hitPoints);
    // Three striking parts (head, two arms) bite at most once each in any 2 s.
    const int mostPerWindow = 3 * TrainingZombiePrefab::kDamage;
    for (std::size_t i = 1; i < health.size(); ++i) EXPECT_LE(health[i - 1] - health[i], mostPerWindow) << i;
    // Together with the next check, which wants a whole number of bites, this means that at least
    // four have landed.
    EXPECT_LT(health.back(), 100 - 3 * TrainingZombiePrefab::kDamage);
    EXPECT_EQ((100 - Player_Data::_hitPoints) % TrainingZombiePrefab::kDamage, 0);
}

TEST_F(TrainingZombieWalkTest, AWallInTheWayTurnsItAsideAndItNeverWalksThroughIt) {
    Field({0.0f, 0.0f, -14.0f}, [] {
        // At this size the wall covers x from -2 to 2 and z from -9.25 to -8.75, the limits used
        // below. Hips back within that width behind the wall would fail as well, so the 10 s run
        // has to end before the zombie has rounded it and returned to the middle.
        engine::GameObject* wall = Wall("Wall", {0.0f, 1.5f, -9.0f});
        wall->GetComponent<engine::BoxCollider>()->size({4.0f, 3.0f, 0.5f});
    });
    float aside = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Seconds(0.25f);
        aside = std::max(aside, std::abs(Hips().x));
        if (std::abs(Hips().x) < 2.0f) {
            ASSERT_LT(Hips().z, -9.25f) << "through the wall at " << 0.25f * (i + 1) << " s";
        }
        ASSERT_TRUE(AboveTheFloor(*zombie));
    }
    EXPECT_GT(aside, 2.0f);
}

// The player itself does not block the way back to the player: a zombie that walked past turns
// round and comes back to bite.
TEST_F(TrainingZombieWalkTest, AZombieFacingAwayFromAPlayerCloseByTurnsRoundAndComesBack) {
    // Made with the identity rotation, the zombie faces +z while the player stands behind it at
    // the origin.
    Field({0.0f, 0.0f, 4.0f});
    Seconds(20.0f);
    EXPECT_LT(std::abs(Hips().z), 1.5f);
    EXPECT_LT(Player_Data::_hitPoints, 100);
}

TEST_F(TrainingZombieWalkTest, TearingTheArmsOffKillsItAndItFallsLimpAndIsRemoved) {
    Field({0.0f, 0.0f, -8.0f});
    Seconds(1.0f);
    // The impulse goes to the body on the hand's parent, not to the hand itself.
    auto arm = [this](const engine::Handle<engine::Transform>& hand) {
        return hand->parent()->gameObject().GetComponent<engine::Rigidbody>();
    };
    arm(walker->leftHand)->AddForce({-400.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse);
    arm(walker->rightHand)->AddForce({400.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse);
    Seconds(0.5f);
    ASSERT_TRUE(zombie->alreadyDown);
    EXPECT_FALSE(walker->enabled());
    Seconds(3.0f);
    EXPECT_LT(Hips().y, 0.6f);
    EXPECT_TRUE(AboveTheFloor(*zombie));
    // The handle turns false once its object is destroyed, here within 6.5 s of the pull.
    Seconds(3.0f);
    EXPECT_FALSE(zombie);
}

}  // namespace
