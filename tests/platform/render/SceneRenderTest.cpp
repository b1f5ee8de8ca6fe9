/*
 * Renders small scenes through the offscreen fixture and checks chosen pixels, from plain cubes
 * and lighting to camera masks and depth, projection, fog, textures and render targets. A typical
 * test sets the light, places a camera and objects, draws a frame and probes points whose colour
 * follows from the geometry. Several then change one setting and draw again, so the difference
 * between two frames is what proves the effect. Expected colours are mostly exact because
 * FlatLight shows surfaces unshaded.
 */
#include "OffscreenFixture.h"
#include "platform/render/MeshFilter.h"
#include "platform/window/Screen.h"

using namespace engine;

namespace {

using SceneRenderTest = OffscreenFixture;

TEST_F(SceneRenderTest, ACubeShowsItsColourWhereTheCameraLooksAndTheBackgroundAround) {
    FlatLight();
    MakeCamera({0, 0, -5}, Vector3::zero());
    MakeCube(Vector3::zero(), Color{0.9f, 0.2f, 0.1f});
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color{0.9f, 0.2f, 0.1f})) << FramePixel(0.5f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.05f, 0.05f), Color::black())) << FramePixel(0.05f, 0.05f);
}

TEST_F(SceneRenderTest, SunLitFacesAreBrighterThanFacesTurnedAway) {
    // A weak ambient light sets the floor for unlit faces: the shaded face should come out near
    // 0.2, under the 0.3 limit, while the sun lifts the lit one above 0.9.
    RenderSettings::ambientLight(Color{0.2f, 0.2f, 0.2f});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().forward({0, 0, 1});  // shines on the faces that look back at the camera
    Camera* camera = MakeCamera({0, 0, -5}, Vector3::zero());
    MakeCube(Vector3::zero(), Color::white());
    Frame();
    const Color lit = FramePixel(0.5f, 0.5f);
    // From the opposite side the camera sees the face whose normal points the same way as the
    // sunlight, so only the ambient part reaches it.
    camera->transform().position({0, 0, 5});
    camera->transform().LookAt(Vector3::zero());
    Frame();
    const Color shaded = FramePixel(0.5f, 0.5f);
    EXPECT_GT(lit.r, 0.9f);
    EXPECT_LT(shaded.r, 0.3f);
}

TEST_F(SceneRenderTest, WhatIsBehindTheCameraOrOnAHiddenLayerIsNotDrawn) {
    FlatLight();
    Camera* camera = MakeCamera({0, 0, -5}, Vector3::zero());
    MakeCube({0, 0, -10}, Color::red());
    GameObject* hidden = MakeCube(Vector3::zero(), Color::green());
    hidden->layer(9);
    // The mask has one bit per layer. This one clears bit 9 and leaves the others set, so the
    // green cube drops out while the red one is missing only because it lies behind the camera.
    camera->cullingMask(~(1 << 9));
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::black())) << FramePixel(0.5f, 0.5f);
    // With all bits set layer 9 is drawn again. The red cube still does not show, as it remains
    // behind the camera.
    camera->cullingMask(-1);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::green())) << FramePixel(0.5f, 0.5f);
}

TEST_F(SceneRenderTest, AWeaponCameraOfHigherDepthDrawsOverTheViewCamera) {
    FlatLight();
    Camera* view = MakeCamera({0, 0, -5}, Vector3::zero());
    view->cullingMask(1 << 0);
    Camera* weapon = MakeCamera({0, 0, -5}, Vector3::zero(), "Untagged");
    weapon->cullingMask(1 << 8);
    // Clearing only depth keeps the picture of the view camera but forgets how near its wall was.
    // Without this the wall at z -3 would hide the weapon cube at z 0.
    weapon->clearFlags(CameraClearFlags::Depth);
    weapon->depth(1.0f);
    // The world's wall stands in front of the held weapon, yet the weapon shows.
    MakeCube({0, 0, -3}, Color::red(), 1.0f);
    MakeCube({0, 0, 0}, Color::blue(), 1.0f)->layer(8);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::blue())) << FramePixel(0.5f, 0.5f);
    // Now the weapon camera draws first, and the view camera's solid colour clear wipes its
    // picture before the wall is drawn.
    weapon->depth(-1.0f);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::red())) << FramePixel(0.5f, 0.5f);
}

TEST_F(SceneRenderTest, ANarrowerFieldOfViewMagnifies) {
    FlatLight();
    Camera* camera = MakeCamera({0, 0, -10}, Vector3::zero());
    MakeCube({1.5f, 0, 0}, Color::yellow());
    Frame();
    // At 60 degrees the cube sits a little right of the centre; at 20 it reaches far to the right.
    EXPECT_TRUE(Near(FramePixel(0.6f, 0.5f), Color::yellow())) << FramePixel(0.6f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.85f, 0.5f), Color::black())) << FramePixel(0.85f, 0.5f);
    // Offsets from the centre grow by tan(30°) / tan(10°), about 3.3 times. What stood at 0.6 of
    // the width, 0.1 from the centre, moves to about 0.83, close to the point probed below.
    camera->fieldOfView(20.0f);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.85f, 0.5f), Color::yellow())) << FramePixel(0.85f, 0.5f);
}

TEST_F(SceneRenderTest, AnOrthographicCameraShowsItsSizeInWorldUnits) {
    FlatLight();
    Camera* camera = MakeCamera({0, 10, 0}, Vector3::zero());
    camera->orthographic(true);
    // The size is half the view's height, so 4 units fit from bottom to top. The 2-unit square
    // then reaches from 0.25 to 0.75, which puts 0.7 inside and 0.8 outside.
    camera->orthographicSize(2.0f);
    // A 2-unit square seen from above covers the middle half of the view's height.
    MakeCube(Vector3::zero(), Color::green(), 2.0f);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.7f), Color::green())) << FramePixel(0.5f, 0.7f);
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.8f), Color::black())) << FramePixel(0.5f, 0.8f);
}

TEST_F(SceneRenderTest, FogTintsFarSurfacesTowardsTheFogColour) {
    FlatLight();
    RenderSettings::fog(true);
    RenderSettings::fogColor(Color::white());
    RenderSettings::fogStartDistance(0.0f);
    RenderSettings::fogEndDistance(10.0f);
    MakeCamera({0, 0, -9}, Vector3::zero());
    // A black cube under white fog makes the red channel equal to the share of fog. Its front face
    // is 8.5 units away, so a linear mix gives 8.5 / 10 = 0.85, the middle of the accepted range.
    MakeCube(Vector3::zero(), Color::black());
    Frame();
    const Color fogged = FramePixel(0.5f, 0.5f);
    // 8.5 units away of a 10-unit fog: mostly fog colour.
    EXPECT_GT(fogged.r, 0.75f);
    EXPECT_LT(fogged.r, 0.95f);
}

TEST_F(SceneRenderTest, AFoggedScenesFogDoesNotHangOverTheNextScene) {
    SceneManager::RegisterScene("Fogged", [](Scene&) {
        RenderSettings::fog(true);
        RenderSettings::fogColor(Color::white());
    });
    // This scene sets nothing itself, so the fog can only vanish if loading a scene puts the
    // render settings back.
    SceneManager::RegisterScene("Clear", [](Scene&) {});
    ASSERT_TRUE(runtime_->LoadSceneNow("Fogged"));
    EXPECT_TRUE(RenderSettings::fog());
    ASSERT_TRUE(runtime_->LoadSceneNow("Clear"));
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FALSE(RenderSettings::fogColor() == Color::white());
}

TEST_F(SceneRenderTest, ARenderTargetShowsWhatItsCameraSees) {
    FlatLight();
    // The scope looks at a blue cube far off to the side.
    auto lens = RenderTexture::Create(64, 64);
    Camera* scope = MakeCamera({100, 0, -5}, {100, 0, 0}, "Untagged");
    // The scope draws into the texture instead of the window. The check of the window at the end
    // passes only if that happens before the main view is drawn within the same frame.
    scope->targetTexture(lens);
    MakeCube({100, 0, 0}, Color::blue(), 2.0f);
    // The view shows the lens on a quad in front of it.
    MakeCamera({0, 0, -3}, Vector3::zero());
    GameObject* screen = CreatePrimitive(PrimitiveType::Quad, "Lens");
    screen->GetComponent<MeshRenderer>()->material()->mainTexture(lens);
    // Unlit keeps the lens picture free of scene lighting, so its blue arrives unchanged.
    screen->GetComponent<MeshRenderer>()->material()->unlit(true);
    Frame();
    std::shared_ptr<Texture> copy = lens->ReadPixels();
    EXPECT_TRUE(Near(copy->GetPixel(32, 32), Color::blue())) << copy->GetPixel(32, 32);
    // The cube fills only the middle of the lens, so a corner pixel still has the scope's
    // background.
    EXPECT_TRUE(Near(copy->GetPixel(1, 1), Color::black())) << copy->GetPixel(1, 1);
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::blue())) << FramePixel(0.5f, 0.5f);
}

TEST_F(SceneRenderTest, AMaterialsTextureIsTintedByItsColour) {
    FlatLight();
    MakeCamera({0, 0, -1.2f}, Vector3::zero());
    // Left half white, right half green, seen through a red-free tint.
    auto picture = Texture::Create(2, 1, Color::white());
    picture->SetPixel(1, 0, Color::green());
    // Point filtering gives a hard edge between the two texels. Blending them would mix white and
    // green around the middle of the quad.
    picture->filterMode(FilterMode::Point);
    picture->Apply();
    GameObject* quad = CreatePrimitive(PrimitiveType::Quad, "Poster");
    auto material = quad->GetComponent<MeshRenderer>()->material();
    material->mainTexture(picture);
    // The tint multiplies channel by channel: white becomes (0, 1, 1), which is cyan, and green
    // stays (0, 1, 0).
    material->color(Color{0.0f, 1.0f, 1.0f});
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.4f, 0.5f), Color::cyan())) << FramePixel(0.4f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.6f, 0.5f), Color::green())) << FramePixel(0.6f, 0.5f);
}

// Two quads share one mesh; writing that mesh's texture coordinates shows on both at the next
// frame, each reading one texel of a white / green picture.
TEST_F(SceneRenderTest, NewTextureCoordinatesOfASharedMeshShowOnEveryObjectDrawnWithIt) {
    FlatLight();
    MakeCamera({0, 0, -3}, Vector3::zero());
    auto picture = Texture::Create(2, 1, Color::white());
    picture->SetPixel(1, 0, Color::green());
    picture->filterMode(FilterMode::Point);
    picture->Apply();
    auto shared = Mesh::BuildPrimitive(PrimitiveType::Quad);
    for (float x : {-0.6f, 0.6f}) {
        GameObject* quad = CreatePrimitive(PrimitiveType::Quad, "Poster");
        // Both filters refer to this one mesh. Going through mesh() instead would give each object
        // its own copy, and the writes below would not reach them.
        quad->GetComponent<MeshFilter>()->sharedMesh(shared);
        quad->transform().position({x, 0, 0});
        quad->GetComponent<MeshRenderer>()->material()->mainTexture(picture);
    }
    // Giving all vertices the same coordinate paints the whole quad with one texel. In a picture
    // two texels wide, 0.25 is the centre of the white one and 0.75 the centre of the green one.
    shared->uv(std::vector<Vector2>(shared->uv().size(), Vector2{0.25f, 0.5f}));
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.35f, 0.5f), Color::white())) << FramePixel(0.35f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.65f, 0.5f), Color::white())) << FramePixel(0.65f, 0.5f);
    // This write comes after the mesh has been drawn once, so it shows that the renderer picks up
    // later changes too.
    shared->uv(std::vector<Vector2>(shared->uv().size(), Vector2{0.75f, 0.5f}));
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.35f, 0.5f), Color::green())) << FramePixel(0.35f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.65f, 0.5f), Color::green())) << FramePixel(0.65f, 0.5f);
}

TEST_F(SceneRenderTest, AResizedWindowDrawsAFrameOfItsNewSize) {
    MakeCamera({0, 0, -5}, Vector3::zero());
    // Draws once at the old size first, so the next frame has to replace a frame that already
    // exists.
    Frame();
    window_->SetSize(200, 100);
    Frame();
    EXPECT_EQ(renderer_->frameWidth(), 200);
    EXPECT_EQ(renderer_->frameHeight(), 100);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);
}

TEST_F(SceneRenderTest, CameraRenderDrawsOnDemandIntoItsTexture) {
    FlatLight();
    auto picture = RenderTexture::Create(32, 32);
    Camera* camera = MakeCamera({0, 0, -5}, Vector3::zero(), "Untagged");
    camera->targetTexture(picture);
    // A disabled camera takes no part in normal frames. No Frame call is made here at all, so the
    // red pixel can come only from Render.
    camera->enabled(false);
    MakeCube(Vector3::zero(), Color::red(), 2.0f);
    // Before the first draw the texture is still empty. Near ignores alpha, so this compares only
    // the colour channels.
    EXPECT_TRUE(Near(picture->ReadPixels()->GetPixel(16, 16), Color::clear()));
    camera->Render();
    EXPECT_TRUE(Near(picture->ReadPixels()->GetPixel(16, 16), Color::red()));
}

}  // namespace
