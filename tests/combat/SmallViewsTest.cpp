/*
 * Checks small camera components by loading a scene with one of them and stepping frames. Touches
 * and head movement come from scripted input, and each change is followed by a frame, because the
 * components compare one frame's input with the last. The results are read from the camera, the
 * effect or the transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "combat/GyroMagicWindow.h"
#include "combat/ONOFFAmbientOCC.h"
#include "combat/TouchCamera.h"
#include "platform/fx/AmbientOcclusionEffect.h"
#include "platform/input/VR.h"
#include "platform/render/Camera.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

class SmallViewsTest : public ViewFixture {};

TEST_F(SmallViewsTest, AmbientOcclusionComesOnFiveSecondsAfterTheStart) {
    engine::AmbientOcclusionEffect* effect = nullptr;
    Load("Occlusion", [&] {
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->AddComponent<engine::Camera>();
        effect = eye->AddComponent<engine::AmbientOcclusionEffect>();
        eye->AddComponent<ONOFFAmbientOCC>();
    });
    Frames(1);
    EXPECT_FALSE(effect->enabled());
    // The first frame lets the component start and switch the effect off; 300 more make up the
    // five seconds.
    Frames(60 * 5);
    EXPECT_TRUE(effect->enabled());
}

TEST_F(SmallViewsTest, TheMagicWindowTakesTheTrackedHeadAndNotTheDrag) {
    // The scripted headset is in place before the scene loads, so the window finds it when it
    // starts.
    engine::ScriptedVRDevice* headset = UseHeadset();
    GyroMagicWindow* window = nullptr;
    Load("Window", [&] { window = engine::GameObject::Create("Window")->AddComponent<GyroMagicWindow>(); });
    Frames(1);
    EXPECT_EQ(engine::VR::loadedDeviceName(), "cardboard");
    EXPECT_FALSE(engine::VR::stereoEnabled());
    headset->SetHeadRotation(Quaternion::Euler(10.0f, 20.0f, 0.0f));
    Down(1, 100.0f, 100.0f);
    Frames(1);
    Move(1, 150.0f, 100.0f);
    Frames(1);
    // The 50 pixel drag is still measured, as 10 degrees, but must not be added to the view: the
    // rotation below is the head's alone.
    EXPECT_FLOAT_EQ(window->dragYawDegrees, 10.0f);
    EXPECT_NEAR(Quaternion::Angle(window->transform().localRotation(), Quaternion::Euler(10.0f, 20.0f, 0.0f)), 0.0f,
                0.05f);
}

class TouchCameraTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Load("TouchCamera", [this] {
            engine::GameObject* eye = engine::GameObject::Create("Map Camera");
            camera = eye->AddComponent<engine::Camera>();
            camera->orthographic(true);
            camera->orthographicSize(5.0f);
            eye->AddComponent<TouchCamera>();
        });
        Frames(1);
    }
    engine::Camera* camera = nullptr;
};

TEST_F(TouchCameraTest, OneFingerPansAgainstItsMovement) {
    Down(1, 600.0f, 300.0f);
    Frames(1);
    Move(1, 672.0f, 300.0f);
    // The finger goes right and the camera left, so the map seems to stick to the finger.
    Frames(1);
    // 72 pixels × size 5 / height 720 × 2.
    EXPECT_NEAR(camera->transform().position().x, -1.0f, 1e-4f);
}

TEST_F(TouchCameraTest, TwoFingersApartZoomInAndTwoOnOnePointChangeNothing) {
    Down(1, 540.0f, 360.0f);
    Down(2, 740.0f, 360.0f);
    Frames(1);
    Move(1, 440.0f, 360.0f);
    Move(2, 840.0f, 360.0f);
    Frames(1);
    // The span doubles from 200 to 400 pixels, so the size halves: 5 × 200 / 400.
    EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-4f);
    // The fingers meet: no span to scale or turn by, and nothing becomes infinite.
    Move(1, 640.0f, 360.0f);
    Move(2, 640.0f, 360.0f);
    Frames(1);
    // The span grows from 0 to 40 pixels. A ratio taken from a span of 0 has no usable value, so
    // this frame too must leave the size at 2.5.
    Move(1, 600.0f, 360.0f);
    Frames(1);
    EXPECT_TRUE(std::isfinite(camera->orthographicSize()));
    EXPECT_TRUE(std::isfinite(camera->transform().position().x));
    EXPECT_TRUE(std::isfinite(camera->transform().rotation().w));
    EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-4f);
}

}  // namespace
