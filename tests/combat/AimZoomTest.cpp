/*
 * Checks the field of view that AimButtonManager gives both player cameras for different mixes of
 * weapon, reload and aim. Each case loads a scene with one armed pistol, zooms in for a frame,
 * then sets its flags and looks again a frame later. Two of the flags are static, so a case sets
 * them all.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "ViewRig.h"
#include "combat/AimButtonManager.h"
#include "data/Utility_MasterClass.h"

namespace {

// The flags of one case and the view expected from them: 40 is zoomed in, 60 is the normal view.
struct AimCase {
    const char* name;
    bool scoped;
    bool reloading;
    bool reloadRequested;
    bool aimed;
    float fieldOfView;
};

class AimZoom : public ViewFixture, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimZoom, SetsBothCamerasByWeaponReloadAndAim) {
    const AimCase& c = GetParam();
    ViewRig rig;
    WeaponStatus* pistol = nullptr;
    Load("AimZoom", [&] {
        rig = ViewRig::Build();
        pistol = ViewRig::Arm(rig.slots[0], 1, 7, 7);
        engine::GameObject::Create("Aim Button")->AddComponent<AimButtonManager>();
    });
    // An aimed pistol first, so the case starts from a zoomed view.
    Utility_MasterClass::aimDownTheScope = true;
    Frames(1);
    // Proves the zoomed start, so a later 60 is a real change back and not just the initial value.
    ASSERT_FLOAT_EQ(rig.player->mainPlayerCamera->fieldOfView(), 40.0f);
    Utility_MasterClass::scopedWeapon = c.scoped;
    // Either a running reload or a requested one is enough to end the zoom.
    pistol->realoading = c.reloading;
    pistol->reloadPlayerButton = c.reloadRequested;
    Utility_MasterClass::aimDownTheScope = c.aimed;
    Frames(1);
    EXPECT_FLOAT_EQ(rig.player->mainPlayerCamera->fieldOfView(), c.fieldOfView);
    EXPECT_FLOAT_EQ(rig.player->weaponClipCamera->fieldOfView(), c.fieldOfView);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AimZoom,
    ::testing::Values(AimCase{"Aimed", false, false, false, true, 40.0f},
                      AimCase{"AimedWhileReloading", false, true, false, true, 60.0f},
                      AimCase{"AimedWithReloadRequested", false, false, true, true, 60.0f},
                      AimCase{"NotAimed", false, false, false, false, 60.0f},
                      // The change from an aimed pistol to a scoped weapon puts the view back.
                      AimCase{"ScopedWeaponAimed", true, false, false, true, 60.0f},
                      AimCase{"ScopedWeaponNotAimed", true, false, false, false, 60.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
