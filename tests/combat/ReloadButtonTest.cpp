/*
 * Presses the reload button and checks which weapon, if any, is asked to reload. Each test loads a
 * scene with armed slots and the button, runs a frame, then calls Press. The button picks the
 * weapon at the time of the press, keeps it in activeWeapon and sets a request flag on its status.
 * The tests read both, since a weapon can be picked and still not be asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewFixture.h"
#include "ViewRig.h"
#include "combat/ReloadButtonManager.h"
#include "platform/ui/PointerEventData.h"

namespace {

struct ReloadCase {
    const char* name;
    int weaponId;
    int clip;
    int clipSize;
    bool requested;
};

class ReloadButtonTest : public ViewFixture {
protected:
    // Down and up are sent together, as a tap would, with no frame between them.
    void Press() {
        button->OnPointerDown(engine::PointerEventData{});
        button->OnPointerUp(engine::PointerEventData{});
    }
    ViewRig rig;
    // Plain pointer to a component of the loaded scene; it is set again by each load.
    ReloadButtonManager* button = nullptr;
};

class ReloadRequests : public ReloadButtonTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadRequests, AskTheHeldWeaponUnlessAFullSniperClip) {
    const ReloadCase& c = GetParam();
    WeaponStatus* held = nullptr;
    Load("Reload", [&] {
        rig = ViewRig::Build();
        held = ViewRig::Arm(rig.slots[0], c.weaponId, c.clip, c.clipSize);
        button = engine::GameObject::Create("Reload Button")->AddComponent<ReloadButtonManager>();
    });
    Frames(1);
    Press();
    EXPECT_EQ(held->reloadPlayerButton, c.requested);
    // The weapon is remembered even when its clip is full and the request is withheld.
    EXPECT_EQ(button->activeWeapon.get(), &held->gameObject());
}

// Only weapon id 6 with a full clip is refused. The same id with 2 of 5 rounds is asked, and so is
// a full clip of 7 under id 1.
INSTANTIATE_TEST_SUITE_P(Table, ReloadRequests,
                         ::testing::Values(ReloadCase{"SniperFull", 6, 5, 5, false},
                                           ReloadCase{"SniperShort", 6, 2, 5, true},
                                           ReloadCase{"PistolFull", 1, 7, 7, true},
                                           ReloadCase{"RifleEmpty", 1, 0, 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReloadButtonTest, TheLastActiveSlotHoldingAWeaponIsAsked) {
    WeaponStatus* primary = nullptr;
    WeaponStatus* spare = nullptr;
    Load("Reload", [&] {
        rig = ViewRig::Build();
        primary = ViewRig::Arm(rig.slots[0], 1, 0, 30);
        spare = ViewRig::Arm(rig.slots[2], 5, 0, 12);
        button = engine::GameObject::Create("Reload Button")->AddComponent<ReloadButtonManager>();
    });
    Frames(1);
    // Both slots are active at once, so the choice depends on their order: the later slot wins
    // over the first.
    rig.slots[0]->SetActive(true);
    rig.slots[2]->SetActive(true);
    Press();
    EXPECT_FALSE(primary->reloadPlayerButton);
    EXPECT_TRUE(spare->reloadPlayerButton);
}

// The button must not hold on to a weapon that has been destroyed since the last press.
TEST_F(ReloadButtonTest, NoHeldWeaponAsksNothingAndForgetsTheLastOne) {
    WeaponStatus* held = nullptr;
    Load("Reload", [&] {
        rig = ViewRig::Build();
        held = ViewRig::Arm(rig.slots[0], 1, 7, 7);
        button = engine::GameObject::Create("Reload Button")->AddComponent<ReloadButtonManager>();
    });
    Frames(1);
    Press();
    // Without a remembered weapon the check that it is forgotten would prove nothing.
    ASSERT_TRUE(button->activeWeapon);
    // The loadout takes the weapon away.
    engine::Object::Destroy(&held->gameObject());
    // Lets the destruction take effect before the next press looks through the slots.
    Frames(1);
    Press();
    EXPECT_FALSE(button->activeWeapon);
    // The press is over as well, so the shared pressed flag must not stay set.
    EXPECT_EQ(ReloadButtonManager::pressedDownReload, false);
}

TEST_F(ReloadButtonTest, ASceneWithoutAHolderIgnoresThePress) {
    // No rig is built here, so the button finds no slots to search and has to cope at the press.
    Load("Reload", [&] { button = engine::GameObject::Create("Reload Button")->AddComponent<ReloadButtonManager>(); });
    Frames(1);
    Press();
    EXPECT_FALSE(button->activeWeapon);
}

}  // namespace
