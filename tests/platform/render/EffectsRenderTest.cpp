/*
 * Renders sprites, lines, particles and trails offscreen and judges them by single pixels read
 * from the finished frame. The first three share one parameterised test: a case builds its effect
 * at the origin, the test looks for it in the middle of the frame, then disables it and expects
 * the black background. The trail depends on movement over several frames, so it has a test of its
 * own.
 */
#include <functional>

#include "OffscreenFixture.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/fx/TrailRenderer.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

// The builder hands back the base Component, which is all the shared test needs to switch an
// effect off without knowing its kind.
struct EffectCase {
    const char* name;
    // Builds the effect in front of a camera at (0, 0, -5) looking at the origin.
    std::function<Component*()> build;
};

class EffectsRenderTest : public OffscreenFixture, public ::testing::WithParamInterface<EffectCase> {};

// A sprite of solid magenta pixels, 200 x 200: two units across.
SpritePtr SolidSprite() {
    // The vector starts zeroed, so green stays 0 while the loop fills red, blue and alpha, four
    // bytes to a pixel.
    std::vector<std::uint8_t> rgba(200 * 200 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 2] = 255;
        rgba[i + 3] = 255;
    }
    return Sprite::Create("RedDot", 200, 200, std::move(rgba));
}

TEST_P(EffectsRenderTest, ShowsWhereTheCameraLooksAndHidesWithItsComponent) {
    MakeCamera({0, 0, -5}, Vector3::zero());
    Component* effect = GetParam().build();
    Frame();
    Frame();
    // Only red is compared because it is the one channel that magenta and plain red have in
    // common.
    EXPECT_GT(FramePixel(0.5f, 0.5f).r, 0.5f) << GetParam().name << " " << FramePixel(0.5f, 0.5f);
    effect->enabled(false);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::black())) << GetParam().name << " " << FramePixel(0.5f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectsRenderTest,
    ::testing::Values(
        EffectCase{"sprite",
                   [] {
                       auto* s = GameObject::Create("Reticle")->AddComponent<SpriteRenderer>();
                       s->sprite(SolidSprite());
                       return s;
                   }},
        EffectCase{"line",
                   [] {
                       auto* l = GameObject::Create("Laser")->AddComponent<LineRenderer>();
                       // The line runs through the origin, so its 0.3 wide band covers the middle
                       // pixel.
                       l->SetPositions({{-2, 0, 0}, {2, 0, 0}});
                       l->startWidth = l->endWidth = 0.3f;
                       l->startColor = l->endColor = Color::red();
                       return l;
                   }},
        EffectCase{"particles", [] {
                       GameObject* burst = GameObject::Create("Blood");
                       auto* p = burst->AddComponent<ParticleSystem>();
                       // Without speed the particles stay at the origin, under the pixel that is
                       // read.
                       p->main.startSpeed = 0.0f;
                       p->main.startSize = 1.5f;
                       p->main.startColor = Color::red();
                       p->main.playOnAwake = false;
                       // Automatic emission is off, so what shows comes from the explicit Emit
                       // call.
                       p->emission.rateOverTime = 0.0f;
                       p->Emit(5);
                       return p;
                   }}),
    CaseName());

TEST_F(OffscreenFixture, ATrailFollowsItsObjectAcrossFrames) {
    MakeCamera({0, 0, -5}, Vector3::zero());
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->transform().position({-3, 0, 0});
    auto* trail = bullet->AddComponent<TrailRenderer>();
    // A long life keeps the early part of the ribbon from expiring before the pixels are read.
    trail->time = 10.0f;
    trail->startWidth = trail->endWidth = 0.4f;
    trail->startColor = trail->endColor = Color::white();
    // Seven frames, from -3 to 0. A step of 0.5 is exact in binary, so the last pass lands on 0
    // and the bullet ends in the middle of the frame, with its trail to the left.
    for (float x = -3.0f; x <= 0.0f; x += 0.5f) {
        bullet->transform().position({x, 0, 0});
        Frame();
    }
    // Behind the bullet the ribbon shows; ahead of it nothing.
    EXPECT_GT(FramePixel(0.3f, 0.5f).r, 0.5f) << FramePixel(0.3f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.7f, 0.5f), Color::black())) << FramePixel(0.7f, 0.5f);
}

}  // namespace
