/*
 * Covers the armour a zombie wears and the damage it takes from particles. The fixture puts one
 * zombie with a helmet into a scene and runs a frame, after which the tests set hitpoints directly
 * or call the collision handler themselves. Worn gear is a kinematic child of the zombie; once
 * dropped it is a free body that is later destroyed.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "platform/physics/Rigidbody.h"
#include "world/GearHealth.h"
#include "world/ZombieHitDetection.h"

namespace {

class GearHealthTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        OneZombie(SceneNames::kHardCore);
        zombie->AddHelmet();
        helmet = zombie->helmet;
        gear = helmet->GetComponent<GearHealth>();
        Frames(1);
    }
    engine::Handle<engine::GameObject> helmet;
    engine::Handle<GearHealth> gear;
};

TEST_F(GearHealthTest, UsedUpToExactlyZeroTheGearStaysOn) {
    EXPECT_TRUE(helmet->activeSelf());
    EXPECT_EQ(gear->hitpoints, 150);
    // Zero is the boundary: the gear drops only below it, as the next test shows with -1.
    gear->hitpoints = 0;
    Frames(3);
    EXPECT_FALSE(gear->dropped);
    EXPECT_NE(helmet->transform().parent(), nullptr);
    EXPECT_TRUE(helmet->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(GearHealthTest, BelowZeroItFallsOffAndIsGoneSixSecondsLater) {
    gear->hitpoints = -1;
    Frames(1);
    auto* body = helmet->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(gear->dropped);
    EXPECT_EQ(helmet->transform().parent(), nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    const float height = helmet->transform().position().y;
    // 30 frames of 0.05 s make 1.5 s, enough to see it fall but well short of its removal. The 100
    // frames after that bring the total to 6.5 s, past the six seconds, and the handle then reads
    // as false.
    Frames(30, 0.05);
    EXPECT_LT(helmet->transform().position().y, height);  // the lift is weaker than gravity
    Frames(100, 0.05);
    EXPECT_FALSE(helmet);
}

TEST_F(GearHealthTest, TheSpawnersHealthIsSetOnTheGear) {
    zombie->AddVest(40);
    EXPECT_TRUE(zombie->vest->activeSelf());
    EXPECT_EQ(zombie->vest->GetComponent<GearHealth>()->hitpoints, 40);
}

TEST_F(GearHealthTest, ParticlesHurtStandingZombiesOnly) {
    auto* sprayer = engine::GameObject::Create("Spray")->AddComponent<ZombieHitDetection>();
    sprayer->damage = 30;
    engine::GameObject& head = zombie->transform().GetChild(1)->gameObject();
    // The hit lands on a child, so the zombie's manager has to be found from the part that was
    // struck: 100 - 30 = 70. The next hit, on the root itself, leaves 40, and after death the
    // number no longer moves.
    sprayer->OnParticleCollision(head);
    EXPECT_EQ(zombie->zombieHealth, 70);
    sprayer->OnParticleCollision(helmet->transform().root()->gameObject());
    EXPECT_EQ(zombie->zombieHealth, 40);
    zombie->DieDry();
    sprayer->OnParticleCollision(head);
    EXPECT_EQ(zombie->zombieHealth, 40);
    sprayer->OnParticleCollision(*engine::GameObject::Create("Crate"));  // no manager: nothing
}

}  // namespace
