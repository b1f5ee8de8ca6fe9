/*
 * Runs firearms through firing, reloading, recoil, weapon changes and upgrades, checking
 * ammunition, animation and position along the way. Equip puts a weapon in hand; shots then come
 * from the shared fire button flags or from a direct Shoot call, and reloads finish through
 * animation events. Tuning values live in static per-weapon records, some of which a weapon copies
 * only when it is enabled. That is why the reload speed and recoil tests write the record before
 * Equip, and why the upgrade test changes away and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FirearmScene.h"
#include "combat/AK47_Weaponize.h"
#include "combat/Bullet_Properties.h"
#include "combat/Animator_Reloading_Manager.h"
#include "combat/DoubleBarrel_Weaponize.h"
#include "combat/M110_Weaponize.h"
#include "combat/M4_Weaponize_Script.h"
#include "combat/Sniper_Weaponize.h"
#include "combat/WeaponStatus.h"
#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/Sniper_Data.h"
#include "platform/core/Time.h"
#include "support/CaseName.h"

namespace {

class FirearmCycleTest : public FirearmFixture {};

TEST_F(FirearmCycleTest, AChangeRefillsTheClipDropsTheRequestAndLeavesTheWeaponAtRest) {
    Equip(4, 1);
    // Taken once before the changes, so the later checks read the same object whose state is
    // spoiled here.
    WeaponStatus* m4 = Status();
    m4->bulletsInClip = 3;
    m4->AmmoInStock(50);
    m4->reloadPlayerButton = true;
    m4->realoading = true;
    AimButtonManager::aimButton = true;
    scene.holder->ChangeSecondary();
    Frames(120);
    scene.holder->ChangePrimary();
    // The enable, inside the change's swap event: checked before any frame of the M4 runs.
    for (int i = 0; i < 120 && !scene.slots[1]->activeSelf(); ++i) Frames(1);
    // The clip goes from 3 to 30 while the reserve stays at 50: the refill on a change is not paid
    // for from the reserve.
    EXPECT_EQ(m4->bulletsInClip, 30);
    EXPECT_EQ(m4->AmmoInStock(), 50);
    EXPECT_FALSE(m4->reloadPlayerButton);
    EXPECT_FALSE(m4->realoading);
    EXPECT_FALSE(AimButtonManager::aimButton);
    EXPECT_TRUE(Weapon()->transform().localPosition() == engine::Vector3::zero());
    EXPECT_FALSE(Firearm<M4_Weaponize_Script>()->scopeCamera->enabled());
}

TEST_F(FirearmCycleTest, HeldFireKeepsItsRateAndTheEmptyingShotStartsTheReloadAtTheRecordsSpeed) {
    Equip(5, 1);
    ShootButtonManager::pressedDown = true;
    std::vector<float> shots;
    int clip = Status()->bulletsInClip;
    // The limit of 600 frames ends the loop if the rifle stops firing; the count of shots below
    // then fails instead of the test hanging.
    for (int i = 0; i < 600 && Status()->bulletsInClip > 0; ++i) {
        Frames(1);
        // A shot is seen as a drop of the clip since the frame before. Two rounds spent in one
        // frame would give one entry, so 30 entries for a clip of 30 also prove that no frame
        // fired twice.
        if (Status()->bulletsInClip < clip) shots.push_back(engine::Time::time());
        clip = Status()->bulletsInClip;
    }
    ASSERT_EQ(shots.size(), 30u);
    // The small tolerance absorbs float rounding in the difference of two game times. Only a lower
    // bound is checked, since a shot can wait for the next frame.
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], AK47_Data::FireRate() - 1e-4f);
    EXPECT_TRUE(Status()->realoading);
    // The emptying frame sets the reload flag; the animator is in its Reload state one frame
    // later.
    Frames(1);
    EXPECT_EQ(ModelAnimator()->currentStateName(), "Reload");
    EXPECT_FLOAT_EQ(ModelAnimator()->speed(), AK47_Data::ReloadSpeed());
    // The reload drops the hold, which is why the full clip is not fired off afterwards although
    // nothing here released the button.
    EXPECT_FALSE(ShootButtonManager::pressedDown);
    // The reload ends through its animation's last event; then the rifle stays silent until a new press.
    Frames(200);
    EXPECT_EQ(Status()->bulletsInClip, 30);
    EXPECT_FALSE(Status()->realoading);
    Frames(30);
    EXPECT_EQ(Status()->bulletsInClip, 30);
}

TEST_F(FirearmCycleTest, AReloadSpeedOfZeroStillEndsTheReload) {
    // Written before Equip, so the weapon already has the zero when it is enabled.
    M4_Data::_reloadSpeedDefault[0] = 0.0f;
    Equip(4, 1);
    Status()->reloadPlayerButton = true;
    Frames(2);
    // A playback speed of 0 would freeze the animation before the event that ends the reload, so a
    // recorded zero must play at normal speed.
    EXPECT_FLOAT_EQ(ModelAnimator()->speed(), 1.0f);
    Frames(120);
    EXPECT_FALSE(Status()->reloadPlayerButton);
}

// One row: a weapon, the recoil written to its record, and the two pushes along z with the wait
// between them.
struct KickCase {
    const char* name;
    int weaponId;
    float recoil;
    float firstKick;   // z at once
    float kickWait;    // seconds to the second push
    float secondKick;  // z after it, from the first
};

class RecoilNumbers : public FirearmFixture, public ::testing::WithParamInterface<KickCase> {};

TEST_P(RecoilNumbers, KickAlongZJoltAndPullHalfBack) {
    const KickCase& c = GetParam();
    // Both records get the value so that one body serves either row; only the equipped weapon's
    // record matters.
    AK47_Data::_recoilDefault[0] = c.recoil;
    M110_Data::_recoilDefault[0] = c.recoil;
    Equip(c.weaponId, 1);
    // The leading colons pick the global class, because the fixture's own Firearm template hides
    // that name here.
    auto* firearm = Weapon()->GetComponent<::Firearm>();
    engine::Transform& weapon = Weapon()->transform();
    firearm->WeaponRecoil();
    EXPECT_NEAR(weapon.localPosition().z, c.firstKick, 1e-5f);
    const engine::Vector3 jolt = weapon.localRotation().eulerAngles();
    // Euler angles are handled as 0 to 360, so a small negative turn reads as a large one: 359.7
    // becomes -0.3 and can be compared with the limit.
    auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    EXPECT_LE(std::fabs(signedAngle(jolt.x)), c.recoil + 1e-4f);
    EXPECT_LE(std::fabs(signedAngle(jolt.y)), 0.5f + 1e-4f);
    const float jolted = engine::Quaternion::Angle(weapon.localRotation(), engine::Quaternion::identity());
    // The routines run without the weapon's frame moving it back.
    firearm->enabled(false);
    // The extra millisecond carries the frame just past the wait, so the second push has happened
    // when z is read.
    runtime->RunFrame(c.kickWait + 0.001f);
    EXPECT_NEAR(weapon.localPosition().z, c.firstKick + c.secondKick, 1e-5f);
    runtime->RunFrame(0.1f);
    // Half of the measured jolt is expected because the jolt varies within its limits and has no
    // fixed size to compare with.
    EXPECT_NEAR(engine::Quaternion::Angle(weapon.localRotation(), engine::Quaternion::identity()), jolted * 0.5f, 0.02f);
}

// For the AK47 row z goes to -0.04 and then to -0.08, both pushes pointing the same way. In the
// M110 row the second push of 0.04 cancels the first, and z returns to 0.
INSTANTIATE_TEST_SUITE_P(FirearmCycleTest, RecoilNumbers,
                         ::testing::Values(KickCase{"AK47AtHalf", 5, 0.5f, -0.04f, 0.02f, -0.04f},
                                           KickCase{"M110AtOne", 7, 1.0f, -0.04f, 0.05f, 0.04f}),
                         CaseName());

TEST_F(FirearmCycleTest, DoubleBarrelFiresEveryPelletFromAlternateBarrelsAndTwoShotsEmptyIt) {
    Equip(2, 1);
    auto* shotgun = Firearm<DoubleBarrel_Weaponize>();
    // Fixes the starting side, so pellets 0, 2 and 4 are expected at the left barrel and 1 and 3
    // at the right.
    shotgun->activeBarrel = true;
    const float left = shotgun->bulletSpawnLeft->position().x;
    const float right = shotgun->bulletSpawnRight->position().x;
    // Called straight, so the pellets are read where they leave, before they fly.
    Press();
    // Making the flags equal marks the press as taken, so the direct Shoot call stands for it and
    // a later frame does not fire it again.
    shotgun->shootButtonChanged = ShootButtonManager::shootButton;
    shotgun->Shoot();
    ASSERT_EQ(shotgun->bullets.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(shotgun->bullets[i]);
        const float expected = i % 2 == 0 ? left : right;
        EXPECT_NEAR(shotgun->bullets[i]->transform().position().x, expected, 1e-4f) << "pellet " << i;
    }
    EXPECT_FALSE(shotgun->activeBarrel);
    // Five pellets cost one round: the clip counts shots, so it goes from 2 to 1 here and to 0
    // with the next press.
    EXPECT_EQ(Status()->bulletsInClip, 1);
    EXPECT_FALSE(Status()->realoading);
    Press();
    Frames(1);
    EXPECT_EQ(Status()->bulletsInClip, 0);
    EXPECT_TRUE(Status()->realoading);
}

TEST_F(FirearmCycleTest, AClipSizeUpgradeWhileTheDoubleBarrelExistsNeverReadsPastItsArrays) {
    Equip(2, 1);
    auto* shotgun = Firearm<DoubleBarrel_Weaponize>();
    ASSERT_EQ(shotgun->targets->targets.size(), 5u);
    // Enough shards to pay for both upgrades below.
    Player_Data::_shardsDefault = 100000;
    // Called with an argument, ClipSize buys a step; the 0 is not a new size, as the call without
    // arguments reads 7 after two purchases. For this weapon the value is the number of pellets in
    // a shot.
    DoubleBarrel_Data::ClipSize(0);
    DoubleBarrel_Data::ClipSize(0);
    ASSERT_EQ(DoubleBarrel_Data::ClipSize(), 7);
    Press();
    shotgun->shootButtonChanged = ShootButtonManager::shootButton;
    shotgun->Shoot();
    // Seven pellets leave; the two beyond the five aim points take the last one.
    ASSERT_EQ(shotgun->bullets.size(), 7u);
    const engine::Vector3 lastPoint = shotgun->targets->targets[4]->position();
    for (std::size_t i = 5; i < 7; ++i) {
        const engine::Transform& pellet = shotgun->bullets[i]->transform();
        const engine::Vector3 toPoint = (lastPoint - pellet.position()).normalized();
        // Both vectors have length 1, so a dot product of 1 means that the pellet faces the last
        // aim point.
        EXPECT_NEAR(engine::Vector3::Dot(pellet.forward(), toPoint), 1.0f, 1e-4f) << "pellet " << i;
    }
    EXPECT_EQ(shotgun->targets->targets.size(), 5u);
}

// Chamber and clip are counted apart. The first shot leaves 4 in the clip and 0 in the chamber;
// working the bolt brings the chamber to 1 and leaves the clip at 4; the next shot takes the clip
// to 3.
TEST_F(FirearmCycleTest, SniperFiresCocksDropsAPressMadeWhileCockingAndReloadsRoundByRound) {
    Equip(6, 1);
    auto* rifle = Firearm<Sniper_Weaponize>();
    engine::Animator* animator = ModelAnimator();
    Press();
    Frames(1);
    EXPECT_EQ(Status()->bulletsInClip, 4);
    EXPECT_EQ(Status()->bulletsInChamber, 0);
    Press();  // works the bolt
    Frames(1);
    EXPECT_TRUE(rifle->cockingNow);
    EXPECT_TRUE(animator->GetBool(Sniper_Weaponize::kCockFlag));
    Press();  // during the cocking: dropped
    Frames(60);
    EXPECT_FALSE(rifle->cockingNow);
    EXPECT_EQ(Status()->bulletsInChamber, 1);
    EXPECT_EQ(Status()->bulletsInClip, 4);
    Press();
    Frames(1);
    EXPECT_EQ(Status()->bulletsInClip, 3);
    // Down to the last round, then the empty clip starts the round-by-round reload.
    for (int round = 0; round < 3; ++round) {
        // Each pass works the bolt, waits out the cocking and fires, taking the clip from 3 to 2,
        // 1 and 0. Without the wait the second press would be dropped.
        Press();
        Frames(60);
        Press();
        Frames(1);
    }
    ASSERT_EQ(Status()->bulletsInClip, 0);
    Frames(1);
    EXPECT_TRUE(rifle->reloadingNow);
    EXPECT_TRUE(rifle->cockingNow);
    EXPECT_TRUE(Status()->realoading);
    EXPECT_TRUE(animator->GetBool(Sniper_Weaponize::kReloadingFlag));
    Frames(200);
    EXPECT_FALSE(rifle->reloadingNow);
    EXPECT_EQ(Status()->bulletsInClip, 5);
    // The whole reserve cost is the five reloaded rounds; working the bolt took nothing from it.
    EXPECT_EQ(Status()->AmmoInStock(), WeaponStatus::kStartingReserve - 5);
    // Its reload puts no round in the chamber: the first press after it works the bolt.
    EXPECT_EQ(Status()->bulletsInChamber, 0);
    Press();
    Frames(1);
    EXPECT_TRUE(rifle->cockingNow);
    EXPECT_EQ(Status()->bulletsInClip, 5);
}

// One row: ammunition at the start, the number of events sent, and ammunition once the reload has
// ended.
struct RoundCase {
    const char* name;
    int clip;
    int reserve;
    int events;         // ReloadOne events sent
    int clipAfter;      // once the reload ended
    int reserveAfter;
};

class ReloadOneRounds : public FirearmFixture, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(ReloadOneRounds, MoveOneRoundEachAndTheLastEndsTheReload) {
    const RoundCase& c = GetParam();
    Equip(6, 1);
    auto* rifle = Firearm<Sniper_Weaponize>();
    // The events arrive at this component on the Model child, and their effect is read on the
    // rifle and its status.
    auto* bolts = Weapon()->transform().Find("Model")->gameObject().GetComponent<Animator_Reloading_Manager>();
    rifle->enabled(false);  // the events alone, without the rifle's frames
    Status()->bulletsInClip = c.clip;
    Status()->AmmoInStock(c.reserve);
    // Puts the rifle in the middle of a reload by hand; the end of a reload has to clear both
    // flags.
    rifle->reloadingNow = rifle->cockingNow = true;
    for (int i = 0; i < c.events; ++i) {
        // Checked before each event, so the reload must last until exactly the final one of the
        // row.
        EXPECT_TRUE(rifle->reloadingNow) << "event " << i;
        bolts->ReloadOne();
    }
    EXPECT_FALSE(rifle->reloadingNow);
    EXPECT_FALSE(rifle->cockingNow);
    EXPECT_EQ(Status()->bulletsInClip, c.clipAfter);
    EXPECT_EQ(Status()->AmmoInStock(), c.reserveAfter);
}

// The first row moves five rounds and ends on a full clip, going from 0 and 10 to 5 and 5. The
// second ends on an empty reserve after three. The third starts full, so its single event moves
// nothing and only ends the reload.
INSTANTIATE_TEST_SUITE_P(FirearmCycleTest, ReloadOneRounds,
                         ::testing::Values(RoundCase{"PlentyInReserve", 0, 10, 5, 5, 5},
                                           // The third finds a reserve of 1, and the reload
                                           // arithmetic moves that last round.
                                           RoundCase{"ReserveRunsOut", 0, 3, 3, 3, 0},
                                           RoundCase{"FullClipEndsAtOnce", 5, 10, 1, 5, 10}),
                         CaseName());

TEST_F(FirearmCycleTest, AnUpgradeBoughtThroughTheRecordChangesTheWeaponAtItsNextEnable) {
    Equip(4, 1);
    Player_Data::_shardsDefault = 1000000;
    const int clip = M4_Data::ClipSize();
    const float rate = M4_Data::FireRate();
    const int damage = M4_Data::Damage();
    M4_Data::ClipSize(0);
    M4_Data::FireRate(0.0f);
    M4_Data::Damage(0);
    M4_Data::ReloadSpeed(0.0f);
    ASSERT_EQ(M4_Data::ClipSize(), clip + 1);
    // Nothing changes before the next enable.
    EXPECT_EQ(Status()->clipSize, clip);
    ChangeAwayAndBack();
    EXPECT_EQ(Status()->clipSize, clip + 1);
    EXPECT_EQ(Status()->bulletsInClip, clip + 1);
    // The rate is the time between shots, so an upgrade lowers it by 0.01.
    EXPECT_FLOAT_EQ(Firearm<M4_Weaponize_Script>()->fireRate, rate - 0.01f);
    EXPECT_FLOAT_EQ(Status()->ReloadSpeed(), M4_Data::ReloadSpeed());
    // One frame of held fire sends out a shot, whose damage is then read from the bullet itself.
    ShootButtonManager::pressedDown = true;
    Frames(1);
    ShootButtonManager::pressedDown = false;
    int strongest = 0;
    // Pool slots may be empty or hold inactive bullets, so both are skipped before the highest
    // damage is taken.
    for (const auto& bullet : GameObjectPool_Instantiator::bulletsArray)
        if (bullet && bullet->activeSelf())
            strongest = std::max(strongest, bullet->GetComponent<Bullet_Properties>()->bulletDamage);
    EXPECT_GT(M4_Data::Damage(), damage);
    EXPECT_EQ(strongest, M4_Data::Damage());
}

}  // namespace
