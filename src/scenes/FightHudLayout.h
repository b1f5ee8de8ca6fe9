#pragma once

#include "platform/math/Vector2.h"
#include "scenes/SceneKit.h"

// Where each fight control sits, in the HUD canvas's 1920 x 1080 units from the bottom-left
// corner (the centre of each element) and its size. On a 1280 x 720 screen every figure is
// two thirds of this; docs/controls.md lists the screen pixels.
struct FightHudLayout {
    struct Spot {
        engine::Vector2 centre;
        engine::Vector2 size;
        // Its place in a parent that covers the canvas, counted from the bottom-left corner.
        SceneKit::Place place() const { return {{0.0f, 0.0f}, centre, size}; }
    };
    // The whole canvas, for panels over every control.
    static SceneKit::Place Cover() { return {{0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}}; }
    // Thumbs: the stick under the left one, fire under the right one, aim and reload beside it.
    static constexpr Spot kJoystick{{270.0f, 270.0f}, {330.0f, 330.0f}};
    static constexpr Spot kFire{{1680.0f, 330.0f}, {240.0f, 240.0f}};
    static constexpr Spot kAim{{1440.0f, 180.0f}, {180.0f, 180.0f}};
    static constexpr Spot kReload{{1770.0f, 600.0f}, {150.0f, 150.0f}};
    // On the couch the fire button comes in towards the middle, nearer a resting thumb.
    static constexpr Spot kPotatoFire{{1200.0f, 330.0f}, {10.0f, 10.0f}};
    // The toggle puts the button back 20 screen pixels left of its normal anchor: 30 canvas units
    // on a 1280 x 720 screen.
    static constexpr float kPotatoReturnShift = 30.0f;
    static constexpr Spot kPrimarySlot{{810.0f, 990.0f}, {130.0f, 80.0f}};
    static constexpr Spot kSecondarySlot{{960.0f, 990.0f}, {130.0f, 80.0f}};
    static constexpr Spot kSpareSlot{{1110.0f, 990.0f}, {130.0f, 80.0f}};
    static constexpr Spot kBulletsInClip{{1620.0f, 150.0f}, {120.0f, 60.0f}};
    static constexpr Spot kAmmoInStock{{1770.0f, 150.0f}, {150.0f, 60.0f}};
    static constexpr Spot kHealthBar{{300.0f, 1020.0f}, {480.0f, 30.0f}};
    static constexpr Spot kArmorBar{{300.0f, 975.0f}, {480.0f, 30.0f}};
    static constexpr Spot kRadar{{1740.0f, 900.0f}, {300.0f, 300.0f}};
    static constexpr Spot kPause{{1500.0f, 1020.0f}, {100.0f, 70.0f}};
    static constexpr Spot kPotatoToggle{{1500.0f, 900.0f}, {100.0f, 70.0f}};
    static constexpr Spot kReticleSlider{{1380.0f, 450.0f}, {300.0f, 50.0f}};
    static constexpr Spot kCrosshair{{960.0f, 540.0f}, {64.0f, 64.0f}};
    static constexpr Spot kTipLine{{960.0f, 160.0f}, {1600.0f, 60.0f}};
    // Missions only: the portal core's hit points, between the streak row and the long-shot line.
    static constexpr Spot kPortalCoreBar{{960.0f, 885.0f}, {450.0f, 30.0f}};
    // The skill buttons, in three columns on the left above the stick: the eleven skills in the
    // skill tree's order (heal pack, armour, jump, melee, grenade, C4, barricade, tower, bazooka,
    // turret, nuke), then the supply smoke in the twelfth place.
    static constexpr int kSkillColumns = 3;
    static constexpr float kSkillLeft = 90.0f;
    static constexpr float kSkillTop = 860.0f;
    static constexpr float kSkillPitch = 120.0f;
    static constexpr float kSkillSize = 110.0f;
    static constexpr Spot SkillButton(int index) {
        return {{kSkillLeft + kSkillPitch * static_cast<float>(index % kSkillColumns),
                 kSkillTop - kSkillPitch * static_cast<float>(index / kSkillColumns)},
                {kSkillSize, kSkillSize}};
    }
    // The skill-point button ("+n", shown while points are unspent) right of the skill buttons,
    // with the bar of the next point above it.
    static constexpr Spot kSkillPoint{{450.0f, 860.0f}, {110.0f, 110.0f}};
    static constexpr Spot kSkillProgress{{450.0f, 935.0f}, {110.0f, 20.0f}};
    // The pause menu's buttons, over a panel that covers the screen.
    static constexpr Spot kResume{{960.0f, 640.0f}, {420.0f, 90.0f}};
    static constexpr Spot kToMenu{{960.0f, 520.0f}, {420.0f, 90.0f}};
    static constexpr Spot kQuit{{960.0f, 400.0f}, {420.0f, 90.0f}};
};
