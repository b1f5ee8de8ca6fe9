/*
 * Builds the touch controls of a fight at the positions FightHudLayout gives them. Each builder
 * hangs its elements under the parent it receives, and that parent must cover the canvas because
 * the positions count from its bottom-left corner. The three buttons are tied together by a
 * ShootControllsActivityManager, which FireButton later reads to find the fire button again.
 */
#include "scenes/FireControlsKit.h"

#include "combat/AimButtonManager.h"
#include "combat/ReloadButtonManager.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponStatus.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualJoystick.h"
#include "scenes/FightHudLayout.h"
#include "scenes/SceneKit.h"

using engine::Color;
using Spot = FightHudLayout::Spot;

namespace {

// Controls a little see-through so the fight shows behind them.
constexpr Color kControl{0.12f, 0.14f, 0.17f, 0.6f};
constexpr Color kFireColour{0.65f, 0.12f, 0.1f, 0.7f};

// The label is a child of the face, centred and equally large, so it moves and hides with its
// button. The face is returned so the caller can add the button's behaviour to the same object.
engine::Image* Control(engine::Transform& parent, const std::string& name, const std::string& label, const Spot& spot,
                       Color colour = kControl) {
    engine::Image* face = SceneKit::Panel(parent, name, colour, spot.place());
    SceneKit::Label(face->transform(), name + " Label", label, {{0.5f, 0.5f}, {0.0f, 0.0f}, spot.size}, 30);
    return face;
}

}  // namespace

engine::GameObject* FireControlsKit::BuildFireControls(engine::Transform& parent, const std::string& name) {
    // Covers the whole canvas so that corner-based spots land correctly inside it: the fire button
    // at x 1680 stands 240 units from the right edge. A smaller element would shift all three
    // buttons.
    engine::GameObject* controls = SceneKit::Element(parent, name, {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}});
    controls->tag(ShootControllsActivityManager::kTag);
    auto* manager = controls->AddComponent<ShootControllsActivityManager>();
    engine::Image* fire = Control(controls->transform(), "Fire Button", "FIRE", FightHudLayout::kFire, kFireColour);
    fire->gameObject().AddComponent<ShootButtonManager>();
    engine::Image* aim = Control(controls->transform(), "Aim Button", "AIM", FightHudLayout::kAim);
    aim->gameObject().AddComponent<AimButtonManager>();
    engine::Image* reload = Control(controls->transform(), "Reload Button", "R", FightHudLayout::kReload);
    reload->gameObject().AddComponent<ReloadButtonManager>();
    // FireButton depends on the first of these links, so the buttons must exist and be linked
    // before it is called.
    manager->shootButtonInteractable = &fire->gameObject();
    manager->aimButtonInteractable = &aim->gameObject();
    manager->reloadButtonInteractable = &reload->gameObject();
    return controls;
}

// Gives null when the object has no manager, when no fire button is linked or alive, or when that
// button has no image.
engine::Image* FireControlsKit::FireButton(engine::GameObject& controls) {
    auto* manager = controls.GetComponent<ShootControllsActivityManager>();
    engine::GameObject* fire = manager != nullptr ? manager->shootButtonInteractable.get() : nullptr;
    return fire != nullptr ? fire->GetComponent<engine::Image>() : nullptr;
}

void FireControlsKit::BuildAmmunition(engine::Transform& parent) {
    SceneKit::Label(parent, "Bullets In Clip", "0", FightHudLayout::kBulletsInClip.place(), 44)
        ->gameObject()
        .tag(WeaponStatus::kBulletsInClipTag);
    SceneKit::Label(parent, "Ammo In Stock", "0", FightHudLayout::kAmmoInStock.place(), 32)
        ->gameObject()
        .tag(WeaponStatus::kAmmoInStockTag);
}

void FireControlsKit::BuildJoystick(engine::Transform& parent) {
    engine::Image* pad = SceneKit::Panel(parent, "Left Joystick", kControl, FightHudLayout::kJoystick.place());
    pad->gameObject().tag("LeftJoystick");
    auto* stick = pad->gameObject().AddComponent<engine::VirtualJoystick>();
    engine::Image* knob = SceneKit::Panel(pad->transform(), "Left Joystick Handle", Color{0.8f, 0.8f, 0.85f, 0.7f},
                                          {{0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}});
    // The knob lies over the middle of the pad, and the joystick is on the pad. Without this the
    // knob would catch the touches that start there.
    knob->raycastTarget(false);
    stick->handle(&engine::RectTransform::Of(knob->gameObject()));
}
