/*
 * Runs the camera rig with a scripted headset, touches and mouse, and checks where the view points
 * and where the player walks. LoadRig comes first in each test, since it sets up the devices, the
 * rig and the HUD that the input acts on. The holder carries the yaw and the walking position, and
 * the camera on it adds the rest of the view's rotation. Static flags for couch, scope and aim,
 * together with the time scale, select how the input is used, so tests set them just before the
 * input they should affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ViewFixture.h"
#include "ViewRig.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/input/VR.h"
#include "scenes/FightHud.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The frame length the expected angles are worked out with; the fixture's default frame has to
// match it.
constexpr float kDt = 1.0f / 60.0f;

// Degrees between two angles, the short way round.
float AngleGap(float a, float b) {
    // 350 and 10 differ by 340, which the next line turns into 20. The remainder lets the inputs
    // lie more than a full turn apart.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

class CameraVRLookTest : public ViewFixture {
protected:
    // The rig with the fight HUD (its joystick), a headset and, when asked, a gyroscope.
    void LoadRig(bool gyroscope, const char* sceneName = "ViewTest") {
        // The devices are in place before the scene loads, so the rig already has them on its
        // first frame.
        if (gyroscope) UseGyroscope();
        headset = UseHeadset();
        Load(sceneName, [this] {
            rig = ViewRig::Build();
            FightHud::Build(rig.changer);
        });
        Frames(1);
    }
    // One finger drags on the screen by (dx, dy) in one frame, from (x, y).
    void Drag(int finger, float x, float y, float dx, float dy) {
        // Press, move and release each get a frame of their own: the movement is measured from the
        // position of the frame before, and the finger is up again for the next drag.
        Down(finger, x, y);
        Frames(1);
        Move(finger, x + dx, y + dy);
        Frames(1);
        Up(finger, x + dx, y + dy);
        Frames(1);
    }
    float ViewYaw() const { return rig.camera->transform().eulerAngles().y; }
    float ViewPitch() const {
        // Euler angles come back as 0 to 360, so an upward pitch of 280 is turned into -80 to
        // compare with the limits.
        float x = rig.camera->transform().eulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }
    float HolderYaw() const { return rig.holder->transform().eulerAngles().y; }

    ViewRig rig;
    engine::ScriptedVRDevice* headset = nullptr;
};

struct ViewModeCase {
    const char* name;
    bool gyroscope;
    float timeScale;
    bool couch;
    // With a gyroscope the touch look adds to the head's 30 degrees: the full rate gives 30 +
    // 400/60 = 36.67, half speed gives 30 + 200/60 = 33.33. Without one the head is ignored and
    // the drag alone gives 6.67.
    float yaw;  // where the view looks after the head turned to 30 and a 100-pixel drag right
};

class ViewMode : public CameraVRLookTest, public ::testing::WithParamInterface<ViewModeCase> {};

TEST_P(ViewMode, PicksHeadOrTouchAndTurnsByFrameTime) {
    const ViewModeCase& c = GetParam();
    LoadRig(c.gyroscope);
    // The head turns while time runs normally and the couch flag is off, so the modes selected
    // afterwards start from a view that already follows it.
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    Frames(1);
    engine::Time::timeScale(c.timeScale);
    Player_Data::couchPotato = c.couch;
    Drag(1, 1000.0f, 400.0f, 100.0f, 0.0f);
    EXPECT_NEAR(AngleGap(ViewYaw(), c.yaw), 0.0f, 0.01f) << ViewYaw();
    // The walking direction and the radar follow the view.
    EXPECT_NEAR(AngleGap(HolderYaw(), c.yaw), 0.0f, 0.01f) << HolderYaw();
}

// A drag of 100 pixels turns 100 × 4 × the frame time; the touch look starts from the view.
INSTANTIATE_TEST_SUITE_P(Table, ViewMode,
                         ::testing::Values(ViewModeCase{"HeadWithGyroscope", true, 1.0f, false, 30.0f},
                                           ViewModeCase{"TouchWithoutGyroscope", false, 1.0f, false, 400.0f * kDt},
                                           ViewModeCase{"TouchAtHalfRateInSlowMotion", true, 0.5f, false,
                                                        30.0f + 200.0f * kDt},
                                           ViewModeCase{"StillAndNoSnapInThePause", true, 0.0f, false, 30.0f},
                                           ViewModeCase{"TouchOnTheCouch", true, 1.0f, true, 30.0f + 400.0f * kDt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrackedCase {
    const char* name;
    Vector3 euler;
};

class HeadTrackingSplit : public CameraVRLookTest, public ::testing::WithParamInterface<TrackedCase> {};

// The tracked rotation is split between two transforms, so their product must give it back whole.
// Quaternions are compared by the angle between them, because the same rotation can be written as
// different Euler angles.
TEST_P(HeadTrackingSplit, HolderTimesCameraIsTheTrackedRotation) {
    LoadRig(true);
    const Quaternion tracked = Quaternion::Euler(GetParam().euler);
    headset->SetHeadRotation(tracked);
    Frames(1);
    const Quaternion holder = rig.holder->transform().localRotation();
    const Quaternion camera = rig.camera->transform().localRotation();
    EXPECT_NEAR(Quaternion::Angle(holder * camera, tracked), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(rig.camera->transform().rotation(), tracked), 0.0f, 0.05f);
    // The holder takes only the yaw: walking stays on the ground.
    EXPECT_NEAR(Quaternion::Angle(holder, Quaternion::Euler(0.0f, holder.eulerAngles().y, 0.0f)), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rotations, HeadTrackingSplit,
                         ::testing::Values(TrackedCase{"PitchYawRoll", {20.0f, 50.0f, 10.0f}},
                                           TrackedCase{"LookingDownBehind", {-30.0f, 200.0f, -15.0f}},
                                           TrackedCase{"SteepAndRolled", {70.0f, 10.0f, 45.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraVRLookTest, AimingDownAScopeTheViewCatchesUpOverSeveralFrames) {
    LoadRig(true);
    // Past the pause's re-centre half a second after the start.
    Frames(40);
    Utility_MasterClass::scopedWeapon = true;
    Utility_MasterClass::aimDownTheScope = true;
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // One frame covers only part of the 90 degrees, between 1 and 20; the next 120 frames, two
    // seconds, close the gap to within 0.1.
    Frames(1);
    EXPECT_GT(HolderYaw(), 1.0f);
    EXPECT_LT(HolderYaw(), 20.0f);
    Frames(120);
    EXPECT_NEAR(HolderYaw(), 90.0f, 0.1f);
}

TEST_F(CameraVRLookTest, WithoutTheScopeTheViewFollowsAtOnceAndTheScopeStartsFromIt) {
    LoadRig(true);
    // 40 frames are 0.67 s, past the re-centre half a second after the start, which would shift
    // the zero the 90 degrees are measured from.
    Frames(40);
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Frames(1);
    EXPECT_NEAR(HolderYaw(), 90.0f, 0.01f);
    // The unseen smoothing has run meanwhile: aiming now starts near the current view.
    Frames(120);
    Utility_MasterClass::scopedWeapon = true;
    Utility_MasterClass::aimDownTheScope = true;
    Frames(1);
    EXPECT_NEAR(HolderYaw(), 90.0f, 0.1f);
}

TEST_F(CameraVRLookTest, ALeftHalfDragDoesNotTurnTheView) {
    LoadRig(false);
    // The finger goes from x = 500 to 600 and so stays left of 640, the middle of the 1280-pixel
    // screen.
    Drag(1, 500.0f, 600.0f, 100.0f, 50.0f);
    EXPECT_NEAR(AngleGap(ViewYaw(), 0.0f), 0.0f, 0.001f);
    EXPECT_NEAR(ViewPitch(), 0.0f, 0.001f);
}

// The movements add up: 60 + 30 = 90 pixels, times 4 and 1/60 s, gives 6 degrees. Both fingers
// stay in the right half.
TEST_F(CameraVRLookTest, TwoRightHalfFingersTurnByBothMovements) {
    LoadRig(false);
    Down(1, 900.0f, 500.0f);
    Down(2, 1000.0f, 400.0f);
    Frames(1);
    Move(1, 960.0f, 500.0f);
    Move(2, 1030.0f, 400.0f);
    Frames(1);
    EXPECT_NEAR(ViewYaw(), 90.0f * 4.0f * kDt, 0.01f);
}

TEST_F(CameraVRLookTest, DraggingUpwardStopsAtTheLimit) {
    LoadRig(false);
    // Each drag is worth 500 × 4 / 60 = 33.3 degrees, so ten of them ask for 333 and must stop at
    // -80. The twenty drags back exceed the 160 degrees between the limits in the same way.
    for (int i = 0; i < 10; ++i) Drag(1, 1000.0f, 100.0f, 0.0f, 500.0f);
    EXPECT_NEAR(ViewPitch(), -80.0f, 0.01f);
    for (int i = 0; i < 20; ++i) Drag(1, 1000.0f, 600.0f, 0.0f, -500.0f);
    EXPECT_NEAR(ViewPitch(), 80.0f, 0.01f);
    // The holder stays upright however far the view pitches.
    EXPECT_NEAR(rig.holder->transform().eulerAngles().x, 0.0f, 0.01f);
}

TEST_F(CameraVRLookTest, AScopedAimTurnsSlowly) {
    LoadRig(false);
    AimButtonManager::aimButton = true;
    Utility_MasterClass::scopedWeapon = true;
    Drag(1, 1000.0f, 400.0f, 100.0f, 0.0f);
    EXPECT_NEAR(ViewYaw(), 100.0f * 0.5f * kDt, 0.001f);
}

struct WalkCase {
    const char* name;
    float x;  // the finger's offset from the stick's centre, as a fraction of its radius
    float y;
    bool aimed;
    // This is 1 when walking, 0.5 when walking with the scope aimed and 0 at rest. The distance
    // walked is 6 in both walking cases, so the value does not scale the speed.
    float exposed;
    float distance;  // walked in one second
};

class JoystickWalk : public CameraVRLookTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(JoystickWalk, AnyDeflectionWalksAtFullSpeed) {
    const WalkCase& c = GetParam();
    LoadRig(false);
    Utility_MasterClass::aimDownTheScope = c.aimed;
    const Vector3 start = rig.holder->transform().position();
    // The stick's centre and radius on a 1280 x 720 screen.
    Down(3, 180.0f + c.x * 110.0f, 180.0f + c.y * 110.0f);
    // 60 frames are one second at 6 units per second, 0.1 a frame; the tolerance of 0.15 allows
    // for about one frame of difference.
    Frames(60);
    EXPECT_FLOAT_EQ(rig.look->walkingSpeedExposed, c.exposed);
    EXPECT_NEAR(Vector3::Distance(start, rig.holder->transform().position()), c.distance, 0.15f);
    Up(3, 180.0f, 180.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(rig.look->walkingSpeedExposed, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, JoystickWalk,
                         ::testing::Values(WalkCase{"HalfRight", 0.5f, 0.0f, false, 1.0f, 6.0f},
                                           WalkCase{"FullForward", 0.0f, 1.0f, false, 1.0f, 6.0f},
                                           WalkCase{"AimedForward", 0.0f, 0.5f, true, 0.5f, 6.0f},
                                           WalkCase{"Centre", 0.0f, 0.0f, false, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraVRLookTest, TheJoystickWalksWhereTouchLookTurnedTheView) {
    LoadRig(false);
    // A quarter turn to the right: 90 degrees at 4 × 1/60 per pixel.
    Drag(1, 900.0f, 400.0f, 90.0f / (4.0f * kDt), 0.0f);
    ASSERT_NEAR(ViewYaw(), 90.0f, 0.05f);
    const Vector3 start = rig.holder->transform().position();
    Down(3, 180.0f, 180.0f + 110.0f);
    // Half a second of walking covers 3 units. After the quarter turn, forward on the stick is +x
    // in the world, so z must hardly change.
    Frames(30);
    const Vector3 walked = rig.holder->transform().position() - start;
    EXPECT_GT(walked.x, 2.9f);
    EXPECT_NEAR(walked.z, 0.0f, 0.05f);
}

TEST_F(CameraVRLookTest, LazyModeNeverWalks) {
    LoadRig(false, SceneNames::kLazyMode);
    const Vector3 start = rig.holder->transform().position();
    // The stick is pushed fully to the right, which in other scenes walks at full speed; here the
    // position must stay exactly the same.
    Down(3, 180.0f + 110.0f, 180.0f);
    Frames(30);
    EXPECT_EQ(rig.holder->transform().position(), start);
    EXPECT_FALSE(rig.look->lefty);
}

TEST_F(CameraVRLookTest, TheStereoDisplayGoesOffAndRecentringNeedsTheGyroscope) {
    LoadRig(false);
    EXPECT_FALSE(engine::VR::stereoEnabled());
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    // Without a gyroscope the call must leave the headset's zero alone, so the eye still reads 40
    // degrees; a re-centre would make it 0.
    rig.look->RotationCorrection();
    EXPECT_NEAR(engine::VR::CenterEyeRotation().eulerAngles().y, 40.0f, 0.01f);
}

// Each of the first two calls breaks one condition only, the couch at normal speed and then half
// speed off the couch, so each is shown to block by itself. The third call meets both and brings
// the eye to identity.
TEST_F(CameraVRLookTest, RecentringWorksOnlyAtNormalSpeedOffTheCouch) {
    LoadRig(true);
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    Player_Data::couchPotato = true;
    rig.look->RotationCorrection();
    engine::Time::timeScale(0.5f);
    Player_Data::couchPotato = false;
    rig.look->RotationCorrection();
    EXPECT_NEAR(engine::VR::CenterEyeRotation().eulerAngles().y, 40.0f, 0.01f);
    engine::Time::timeScale(1.0f);
    rig.look->RotationCorrection();
    EXPECT_NEAR(Quaternion::Angle(engine::VR::CenterEyeRotation(), Quaternion::identity()), 0.0f, 0.05f);
}

struct MouseCase {
    const char* name;
    RotationAxes axes;
    Vector3 euler;  // the view's local angles after the mouse moved 20 right and 10 up
};

class MouseLookAxes : public CameraVRLookTest, public ::testing::WithParamInterface<MouseCase> {};

// The desktop mouse look nothing calls: the axes read movement × 0.1, times a sensitivity of 15.
TEST_P(MouseLookAxes, TurnsByTheChosenAxes) {
    LoadRig(false);
    rig.look->axes = GetParam().axes;
    // The first event only sets a starting point, so that the second frame sees a movement of
    // exactly 20 right and 10 up.
    input->Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseMove, 0, {100, 100}));
    Frames(1);
    input->Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseMove, 0, {120, 110}));
    Frames(1);
    // Clears whatever the frames' own look has set, so the angle measured comes from the direct
    // MouseLook call alone.
    rig.camera->transform().localRotation(Quaternion::identity());
    rig.look->MouseLook();
    EXPECT_NEAR(Quaternion::Angle(rig.camera->transform().localRotation(), Quaternion::Euler(GetParam().euler)), 0.0f,
                0.05f);
}

// 20 × 0.1 × 15 = 30 degrees of yaw and 10 × 0.1 × 15 = 15 of pitch, negative because up is
// negative; an axis not chosen stays at 0.
INSTANTIATE_TEST_SUITE_P(Axes, MouseLookAxes,
                         ::testing::Values(MouseCase{"XAndY", RotationAxes::MouseXAndY, {-15.0f, 30.0f, 0.0f}},
                                           MouseCase{"X", RotationAxes::MouseX, {0.0f, 30.0f, 0.0f}},
                                           MouseCase{"Y", RotationAxes::MouseY, {-15.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
