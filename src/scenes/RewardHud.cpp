/*
 * Builds the kill-reward canvas and connects its parts. RewardSystem gets pointers to the icon,
 * the amount text and the animator, plus the two icon pictures, and RewardSystemAnimation on the
 * same object gets a pointer back to it. The long-shot text is connected to nothing here and
 * carries a tag instead.
 */
#include "scenes/RewardHud.h"

#include "platform/anim/Animator.h"
#include "platform/gfx/Sprite.h"
#include "scenes/RewardPopUpAnimation.h"
#include "scenes/SceneKit.h"
#include "world/RewardSystem.h"
#include "world/RewardSystemAnimation.h"
#include "world/Zombie_Manager_Script.h"

namespace {

// Just above the crosshair, clear of the controls.
const SceneKit::Place kPopUp{{0.5f, 0.5f}, {0.0f, 180.0f}, {360.0f, 120.0f}};
const SceneKit::Place kIcon{{0.5f, 0.5f}, {-110.0f, 0.0f}, {96.0f, 96.0f}};
// The icon covers x from -158 to -62 and this text from -50 to 170, which leaves a gap of 12 and
// keeps both inside the pop-up's -180 to 180.
const SceneKit::Place kAmount{{0.5f, 0.5f}, {60.0f, 0.0f}, {220.0f, 100.0f}};
const SceneKit::Place kLongShot{{0.5f, 0.5f}, {0.0f, 300.0f}, {700.0f, 70.0f}};

// Makes an opaque square of one colour: 64 pixels of four bytes, 256 bytes in all, moved into the
// sprite without a copy.
engine::SpritePtr Picture(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    constexpr int kSide = 8;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < kSide * kSide; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return engine::Sprite::Create(name, kSide, kSide, std::move(rgba));
}

}  // namespace

engine::GameObject* RewardHud::Build() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Reward Hud", 4);
    engine::Transform& hud = canvas->transform();

    engine::GameObject* popUp = SceneKit::Element(hud, "Reward", kPopUp);
    popUp->tag(RewardSystem::kTag);
    auto* reward = popUp->AddComponent<RewardSystem>();
    engine::Image* icon = SceneKit::Panel(popUp->transform(), "Reward Icon", engine::Color{1, 1, 1, 1}, kIcon);
    // It has no sprite yet and would show as a bare white panel.
    icon->enabled(false);
    reward->rewardIcon = icon;
    // The pictures are told apart by position: body kill at 0, head shot at 1.
    reward->rewardIconS = {Picture("BodyKill", 200, 60, 40), Picture("HeadShot", 250, 210, 60)};
    engine::Text* amount = SceneKit::Label(popUp->transform(), "Reward Amount", "", kAmount, 56);
    amount->color(engine::Color{1.0f, 0.85f, 0.3f, 1.0f});
    reward->amountOfReward = amount;
    auto* animator = popUp->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(RewardPopUpAnimation::Controller());
    reward->rewardAnimation = animator;
    popUp->AddComponent<RewardSystemAnimation>()->rewardSysManager = reward;

    engine::Text* longShot = SceneKit::Label(hud, "Long Shot", "", kLongShot, 44);
    longShot->gameObject().tag(Zombie_Manager_Script::kLongShotTag);
    return &canvas->gameObject();
}

void RewardHud::Register() { engine::Prefab::Register(kPrefabName, &Build); }
