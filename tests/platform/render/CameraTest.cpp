/*
 * Checks which camera counts as the main one and how cameras map between world, viewport and
 * screen. Each test builds its own Runtime before creating any object, and gets its cameras from
 * one helper that names and tags them. The projection tests compare points against the middle of
 * the view or send them there and back, so they need no matrix values.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

using namespace engine;

namespace {

Camera* TaggedCamera(const std::string& name, const std::string& tag) {
    GameObject* object = GameObject::Create(name);
    object->tag(tag);
    return object->AddComponent<Camera>();
}

TEST(CameraTest, MainIsTheEnabledCameraOfTheEarliestActiveObjectTaggedMainCamera) {
    Runtime runtime;
    EXPECT_EQ(Camera::main(), nullptr);
    // Made before the others and enabled, so only its tag keeps it from being chosen.
    TaggedCamera("other", "Untagged");
    Camera* off = TaggedCamera("off", "MainCamera");
    off->enabled(false);
    Camera* first = TaggedCamera("first", "MainCamera");
    Camera* second = TaggedCamera("second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().tag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    // The tag plays no part in this list: "other" and "second" remain, while "off" is disabled and
    // "first" sits on an inactive object.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

TEST(CameraTest, ScreenPointsAndWorldPointsAgree) {
    Runtime runtime;
    Camera* camera = TaggedCamera("c", "MainCamera");
    // Off the origin and turned about two axes, so a mistake in the view transform cannot cancel
    // out.
    camera->transform().position({1, 2, -10});
    camera->transform().rotation(Quaternion::Euler(10, 20, 0));
    for (bool orthographic : {false, true}) {
        camera->orthographic(orthographic);
        // A point straight ahead must land in the middle of the screen, with z as its distance
        // from the camera in world units, 7 here, in both projections.
        const Vector3 ahead = camera->transform().position() + camera->transform().forward() * 7.0f;
        const Vector3 centre = camera->WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 0.01f);
        EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 0.01f);
        EXPECT_NEAR(centre.z, 7.0f, 1e-4f);
        const Vector3 screen{100.0f, 50.0f, 12.0f};
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 0.01f);
        EXPECT_NEAR(back.y, screen.y, 0.01f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
}

TEST(CameraTest, ARightwardPointLandsRightOfCentreInTheGamesLeftHandedFrame) {
    Runtime runtime;
    Camera* camera = TaggedCamera("c", "MainCamera");
    // The camera is left at the origin facing +Z, and 0.5 is the middle of the viewport. A
    // right-handed view would mirror X and put this point left of it.
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 5}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 5}).y, 0.5f);
}

TEST(CameraTest, FieldOfViewStaysWithinWhatAProjectionAllows) {
    Runtime runtime;
    Camera* camera = TaggedCamera("c", "MainCamera");
    camera->fieldOfView(40.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    // A perspective projection uses the tangent of half the angle, which has no finite value at
    // 180 degrees, so 500 is held at 179.
    camera->fieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179.0f);
    camera->fieldOfView(-3.0f);
    EXPECT_GT(camera->fieldOfView(), 0.0f);
}

TEST(CameraTest, ATargetTextureSetsThePixelSizeAndAspect) {
    Runtime runtime;
    Camera* camera = TaggedCamera("c", "Untagged");
    // Size and aspect follow the texture instead of the screen: 256 / 128 = 2.
    camera->targetTexture(RenderTexture::Create(256, 128));
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

}  // namespace
