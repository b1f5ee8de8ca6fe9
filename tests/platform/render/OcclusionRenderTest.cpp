/*
 * Draws a white box on a white floor offscreen and compares pixels with and without
 * AmbientOcclusionEffect. The tests first draw a plain frame and keep a column of samples from it,
 * then add the effect and draw again, so the scene is its own reference. Without fog the contact
 * line must darken while open floor stays as it was; under thick fog the column must not visibly
 * change.
 */
#include "OffscreenFixture.h"
#include "platform/fx/AmbientOcclusionEffect.h"

using namespace engine;

namespace {

class OcclusionRenderTest : public OffscreenFixture {
protected:
    // A box standing on a floor, seen from the front and a little above.
    Camera* Corner() {
        FlatLight();
        Camera* camera = MakeCamera({0, 1.5f, -4}, {0, 0.3f, 0});
        GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor", Color::white());
        floor->transform().localScale({2, 1, 2});
        MakeCube({0, 0.5f, 0.5f}, Color::white(), 1.0f);
        return camera;
    }
    // Red alone can stand for brightness because the surfaces are white and the fog is grey. Call
    // Frame() first, since this reads a frame already drawn.
    float Brightness(float fx, float fy) { return FramePixel(fx, fy).r; }
};

TEST_F(OcclusionRenderTest, DarkensWhereTheBoxMeetsTheFloorAndLeavesOpenFloorAlone) {
    Camera* camera = Corner();
    Frame();
    // A column of pixels down the middle, from the floor below the box up over its front.
    const float openBefore = Brightness(0.1f, 0.1f);
    std::vector<float> before;
    for (int i = 0; i < 40; ++i) before.push_back(Brightness(0.5f, 0.2f + i * 0.01f));
    auto* effect = camera->gameObject().AddComponent<AmbientOcclusionEffect>();
    effect->intensity = 1.0f;
    effect->radius = 0.5f;
    Frame();
    float darkest = 1.0f;
    // Keeps the most negative change in the column: a sample going from 0.8 to 0.65 gives -0.15,
    // which passes the -0.1 bound.
    for (int i = 0; i < 40; ++i) darkest = std::min(darkest, Brightness(0.5f, 0.2f + i * 0.01f) - before[static_cast<std::size_t>(i)]);
    EXPECT_LT(darkest, -0.1f);
    EXPECT_NEAR(Brightness(0.1f, 0.1f), openBefore, 0.05f);
    // Once disabled, the effect must leave no trace: the samples have to equal the plain frame's.
    effect->enabled(false);
    Frame();
    for (int i = 0; i < 40; ++i) EXPECT_FLOAT_EQ(Brightness(0.5f, 0.2f + i * 0.01f), before[static_cast<std::size_t>(i)]);
}

}  // namespace

// The scene's fog, thick enough to hide the box and its floor four metres away.
struct ThickFog {
    const char* name;
    FogMode mode;
    float density;
};
void PrintTo(const ThickFog& fog, std::ostream* os) { *os << fog.name; }

class OcclusionInFogTest : public OcclusionRenderTest, public ::testing::WithParamInterface<ThickFog> {};

TEST_P(OcclusionInFogTest, LeavesWhatTheFogHidesAlone) {
    RenderSettings::fog(true);
    RenderSettings::fogColor(Color{0.6f, 0.6f, 0.6f});
    RenderSettings::fogMode(GetParam().mode);
    RenderSettings::fogStartDistance(0.5f);
    // The box's front is 4 units ahead of the camera, so linear fog is complete well before it;
    // exponential fog of density 4 leaves about e^-16 of the surface colour there.
    RenderSettings::fogEndDistance(1.0f);
    RenderSettings::fogDensity(GetParam().density);
    Camera* camera = Corner();
    Frame();
    std::vector<float> before;
    for (int i = 0; i < 40; ++i) before.push_back(Brightness(0.5f, 0.2f + i * 0.01f));
    auto* effect = camera->gameObject().AddComponent<AmbientOcclusionEffect>();
    effect->intensity = 1.0f;
    effect->radius = 0.5f;
    Frame();
    // The tolerance of 1.5/255 lets an 8-bit channel differ by one step, but not by two.
    for (int i = 0; i < 40; ++i)
        EXPECT_NEAR(Brightness(0.5f, 0.2f + i * 0.01f), before[static_cast<std::size_t>(i)], 1.5f / 255.0f) << i;
}

INSTANTIATE_TEST_SUITE_P(FogModes, OcclusionInFogTest,
                         ::testing::Values(ThickFog{"Linear", FogMode::Linear, 0.0f},
                                           ThickFog{"Exponential", FogMode::Exponential, 4.0f},
                                           ThickFog{"ExponentialSquared", FogMode::ExponentialSquared, 2.0f}),
                         [](const ::testing::TestParamInfo<ThickFog>& info) { return std::string(info.param.name); });
