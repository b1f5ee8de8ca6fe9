/*
 * Drives a BowAim through simulated frames by setting the static ShootButtonManager::pressedDown,
 * then checks where the bow's local position has come to rest. SetUp builds the bow at kDown, and
 * Raised and Lowered compare its position exactly with the two poses, so both are false while the
 * bow is moving. TearDown resets the button's static state before the base fixture goes.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/BowAim.h"
#include "combat/ShootButtonManager.h"
#include "data/SceneNames.h"

namespace {

const engine::Vector3 kDown{0.3f, -0.4f, 0.7f};
const engine::Vector3 kUp{0.0f, -0.1f, 0.7f};

class BowAimTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Load(SceneNames::kHardCore, [this] {
            engine::GameObject* bowObject = engine::GameObject::Create("Bow");
            bowObject->transform().localPosition(kDown);
            aim = bowObject->AddComponent<BowAim>();
            aim->aimDownState = kDown;
            aim->aimUpState = kUp;
        });
        Frames(1, 0.02);
    }
    void TearDown() override {
        ShootButtonManager::ResetStaticState();
        CombatFixture::TearDown();
    }
    engine::Vector3 At() const { return aim->transform().localPosition(); }
    bool Raised() const { return At() == kUp; }
    bool Lowered() const { return At() == kDown; }

    engine::Handle<BowAim> aim;
};

TEST_F(BowAimTest, HeldTheFireButtonRaisesTheBow) {
    ShootButtonManager::pressedDown = true;
    Frames(1, 0.02);
    EXPECT_FALSE(Raised() || Lowered());
    Frames(40, 0.02);
    EXPECT_TRUE(Raised());
}

TEST_F(BowAimTest, LetGoWhenFullyRaisedItStaysUpASecondThenSinks) {
    ShootButtonManager::pressedDown = true;
    Frames(40, 0.02);
    ASSERT_TRUE(Raised());
    ShootButtonManager::pressedDown = false;
    // 45 frames of 0.02 s are 0.9 s, still inside the second of waiting; the next 45 reach 1.8 s,
    // enough for the wait and the way down.
    Frames(45, 0.02);
    EXPECT_TRUE(Raised());
    Frames(45, 0.02);
    EXPECT_TRUE(Lowered());
}

TEST_F(BowAimTest, LetGoHalfWayUpItSinksAtOnce) {
    ShootButtonManager::pressedDown = true;
    Frames(2, 0.02);
    ShootButtonManager::pressedDown = false;
    Frames(40, 0.02);
    EXPECT_TRUE(Lowered());
}

}  // namespace
