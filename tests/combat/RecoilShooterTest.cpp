/*
 * Runs the stand-alone shooter in its range scene and measures it by the bullets in the scene and
 * the pose of the gun. Range loads the scene and finds the shooter, its recoil and the tagged gun;
 * after that a test feeds mouse or touch input, or sets fields by hand, and steps frames of a
 * known length. The fire button's state is static, so it is reset on both sides of every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "combat/Recoil.h"
#include "combat/ShootWeapon.h"
#include "combat/Shooting.h"
#include "platform/math/Quaternion.h"
#include "scenes/RecoilRangeScene.h"

namespace {

// The stand-alone shooter in its own range, with the mouse and the gyroscope fed by hand.
class RecoilShooterTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // A button left held by an earlier test would otherwise start the shooter firing.
        Shooting::ResetStaticState();
    }
    void TearDown() override {
        Shooting::ResetStaticState();
        ViewFixture::TearDown();
    }
    void Range() {
        engine::SceneManager::RegisterScene(RecoilRangeScene::kName, RecoilRangeScene::Build);
        ASSERT_TRUE(runtime->LoadSceneNow(RecoilRangeScene::kName));
        shooter = engine::FindObjectOfType<ShootWeapon>();
        recoil = engine::FindObjectOfType<Recoil>();
        ASSERT_TRUE(shooter && recoil);
        gun = engine::GameObject::FindWithTag(RecoilRangeScene::kWeaponTag);
        ASSERT_NE(gun, nullptr);
    }
    void Mouse(engine::InputEvent::Type type) {
        input->Push(engine::InputEvent::Mouse(type, 0, {640.0f, 360.0f}));
    }
    // Counts the bullets now in the scene, so those that have removed themselves no longer show.
    static int Bullets() {
        int count = 0;
        for (const auto& object : engine::SceneManager::GetActiveScene()->objects())
            if (object->name() == RecoilRangeScene::kBulletPrefab) ++count;
        return count;
    }

    engine::Handle<ShootWeapon> shooter;
    engine::Handle<Recoil> recoil;
    engine::Handle<engine::GameObject> gun;
};

TEST_F(RecoilShooterTest, HeldForASecondTheMouseFiresAboutTenShots) {
    Range();
    Mouse(engine::InputEvent::Type::MouseDown);
    Frames(60);
    // The usual frame length is not exact in binary, so a shot may slip by a frame; hence the
    // margin of one.
    EXPECT_NEAR(Bullets(), 10, 1);
}

TEST_F(RecoilShooterTest, AShotComesOnlyOnceGameTimeIsPastTheNextFire) {
    Range();
    // Frame times and rate exact in binary: a shot waits for the frame after the one at nextFire.
    shooter->fireRate = 0.125f;
    Mouse(engine::InputEvent::Type::MouseDown);
    Frames(16, 0.0625);
    // The rate spans two frames, but time must be past nextFire and not equal to it, so a shot
    // comes every third frame: 1, 4, 7, 10, 13 and 16. Firing on equality would give 8.
    EXPECT_EQ(Bullets(), 6);
}

TEST_F(RecoilShooterTest, WithAGyroscopeOnlyItsOwnFlagFiresOncePerFrameAtMost) {
    UseGyroscope();
    Range();
    // With no wait between shots, only the one shot per frame limit is left to hold the count
    // down.
    shooter->fireRate = 0.0f;
    Mouse(engine::InputEvent::Type::MouseDown);
    Frames(20);
    // With a gyroscope the held mouse button is ignored; only the shooter's own flag fires.
    EXPECT_EQ(Bullets(), 0);
    shooter->pressedDownShoot = true;
    Frames(20);
    EXPECT_EQ(Bullets(), 20);
}

TEST_F(RecoilShooterTest, ItsBulletsRemoveThemselves) {
    Range();
    Mouse(engine::InputEvent::Type::MouseDown);
    Frames(60);
    Mouse(engine::InputEvent::Type::MouseUp);
    // The release has to be handled before counting, or new bullets would keep coming while the
    // old ones expire.
    Frames(1);
    ASSERT_GT(Bullets(), 0);
    Frames(150);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(RecoilShooterTest, TheGunKicksBackJoltsAndIsPulledHalfWayBack) {
    Range();
    Frames(1, 0.01);
    recoil->WeaponRecoil();
    // The kick moves the gun straight away, inside the call, without waiting for a frame.
    EXPECT_NEAR(gun->transform().localPosition().z, -0.04f * RecoilRangeScene::kRecoil, 1e-5f);
    const engine::Vector3 jolt = gun->transform().localEulerAngles();
    for (float degrees : {jolt.x, jolt.y}) {
        // Euler angles are read as 0 to 360, so a jolt of -0.3 degrees comes back as 359.7 and
        // must be folded before comparing.
        const float signedDegrees = degrees > 180.0f ? degrees - 360.0f : degrees;
        EXPECT_LE(std::abs(signedDegrees), 0.5f + 1e-4f);
    }
    const float joltAngle = engine::Quaternion::Angle(gun->transform().localRotation(), engine::Quaternion::identity());
    // At 0.03 s the gun is still fully back; at 0.07 s the position has returned while the jolt in
    // rotation is untouched.
    Frames(3, 0.01);
    EXPECT_NEAR(gun->transform().localPosition().z, -0.04f * RecoilRangeScene::kRecoil, 1e-5f);
    Frames(4, 0.01);
    EXPECT_NEAR(gun->transform().localPosition().z, 0.0f, 1e-5f);
    const float afterKick = engine::Quaternion::Angle(gun->transform().localRotation(), engine::Quaternion::identity());
    EXPECT_NEAR(afterKick, joltAngle, 1e-3f);
    Frames(6, 0.01);
    const float pulled = engine::Quaternion::Angle(gun->transform().localRotation(), engine::Quaternion::identity());
    // By 0.13 s the rotation has been pulled back, but only to half the jolt, not to zero.
    EXPECT_NEAR(pulled, joltAngle / 2.0f, 1e-3f);
}

TEST_F(RecoilShooterTest, WithoutItsWeaponOrRecoilItStillFiresAndSaysSoOnce) {
    Range();
    gun->tag("Untagged");
    recoil->WeaponTag = RecoilRangeScene::kWeaponTag;
    // Start is called again by hand so that it looks for the weapon anew and finds none with that
    // tag.
    recoil->Start();
    Mouse(engine::InputEvent::Type::MouseDown);
    Frames(20);
    EXPECT_GT(Bullets(), 1);
    // More than one shot was fired, yet the missing weapon is reported once.
    EXPECT_EQ(warnings.size(), 1u);
    // Taking away the recoil itself is a second, separate cause and adds one warning of its own,
    // however many shots follow.
    shooter->wepRecoil.Reset();
    Frames(20);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(RecoilShooterTest, TheHoldButtonKeepsWhetherItIsHeld) {
    Range();
    // The button's centre, bottom right of a 1280 x 720 screen.
    Down(1, 1160.0f, 120.0f);
    Frames(1);
    EXPECT_TRUE(Shooting::pressedDownShoot);
    EXPECT_FALSE(Shooting::pressedUpShoot);
    Up(1, 1160.0f, 120.0f);
    Frames(1);
    // Both flags swap on release: the two are opposites and hold their state, they are not pulses
    // for one frame.
    EXPECT_FALSE(Shooting::pressedDownShoot);
    EXPECT_TRUE(Shooting::pressedUpShoot);
}

}  // namespace
