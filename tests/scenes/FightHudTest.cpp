/*
 * Loads a small scene made of the player rig, with or without the fight HUD, and checks that the
 * two work together at run time. A test first calls Fight, which fills the weapon slots, registers
 * the prefabs and the scene and loads it. Objects are then looked up by tag, name or type, and
 * Frames lets their components run before a result is read. Some tests also compare the fixture's
 * errors and warnings, so a part that complains fails them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ViewFixture.h"
#include "combat/WeaponStatus.h"
#include "data/SceneNames.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "scenes/FightHud.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SkillTreeHud.h"
#include "scenes/WeaponSilhouettes.h"
#include "combat/DisplayPlayerHealth.h"
#include "data/Utility_MasterClass.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

class FightHudTest : public ViewFixture {
protected:
    // The slots are filled before the load, so the rig comes up with weapon 4 in hand and weapon 1
    // as the secondary; the spare slot is not set here. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Fight(bool withHud) {
        Player_Data::PrimaryWeaponSlot(4);
        Player_Data::SecondaryWeaponSlot(1);
        PlayerRigPrefab::Register();
        FightHud::Register();
        // Builders that hold on to nothing: the registry outlives the test.
        engine::SceneManager::RegisterScene(withHud ? "_FightHudTest" : "_RigWithoutHudTest", [withHud](engine::Scene&) {
            engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
            if (withHud) engine::Instantiate(engine::Prefab(FightHud::kPrefabName));
        });
        ASSERT_TRUE(runtime->LoadSceneNow(withHud ? "_FightHudTest" : "_RigWithoutHudTest"));
    }
};

TEST_F(FightHudTest, EveryObjectTheControlsFindByTagIsThere) {
    Fight(true);
    for (const char* tag : {"UIShootControlls", "AmmoInStock", "BulletsInClip", "PrimWeapon", "SecWeapon",
                            "SpareWeapon", "LeftJoystick", "Potato", "ReticleMasterList", "TipsOnDemand"}) {
        SCOPED_TRACE(tag);
        // Exactly one: a lookup by tag hands back a single object, so a second one with the same
        // tag could be taken for it.
        EXPECT_EQ(engine::GameObject::CountWithTag(tag), 1);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FightHudTest, TheArmourBarWaitsForTheArmourSkillThenShowsTheArmour) {
    Fight(true);
    engine::GameObject* tree = engine::GameObject::FindWithTag(SkillTreeHud::kTreeTag);
    ASSERT_NE(tree, nullptr);
    auto* display = engine::FindObjectOfType<DisplayPlayerHealth>();
    ASSERT_NE(display, nullptr);
    engine::Slider* bar = display->armorBar.get();
    ASSERT_NE(bar, nullptr);
    Frames(5);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    // Switching on the tree's armour child stands for learning the skill; the bar was checked as
    // hidden before this, so its showing later is down to this step.
    tree->child(SkillTreeHud::kArmorIndex)->SetActive(true);
    Utility_MasterClass::playerArmor = 40;
    Frames(5);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // Compares with the static as it stands now, not with 40, so the bar must follow the current
    // armour.
    EXPECT_FLOAT_EQ(bar->value(), static_cast<float>(Utility_MasterClass::playerArmor));
}

TEST_F(FightHudTest, TheRadarImageShowsTheRigsRadarCamera) {
    Fight(true);
    engine::GameObject* radar = engine::GameObject::Find("Radar");
    ASSERT_NE(radar, nullptr);
    engine::GameObject* camera = engine::GameObject::FindWithTag(PlayerRigPrefab::kRadarCameraTag);
    ASSERT_NE(camera, nullptr);
    // The shared texture is the link between rig and HUD: the camera draws into it and the image
    // shows it.
    EXPECT_EQ(radar->GetComponent<engine::RawImage>()->texture(), camera->GetComponent<engine::Camera>()->targetTexture());
}

// The crosshair sits on the zombie being aimed at: its middle must leave the zombie in sight.
TEST_F(FightHudTest, TheCrosshairLeavesItsMiddleOpenAndDrawsItsArms) {
    Fight(true);
    engine::GameObject* crosshair = engine::GameObject::Find("Hud Crosshair");
    ASSERT_NE(crosshair, nullptr);
    const engine::SpritePtr& picture = crosshair->GetComponent<engine::Image>()->sprite();
    ASSERT_NE(picture, nullptr);
    const int side = picture->width();
    ASSERT_EQ(picture->pixels().size(), static_cast<std::size_t>(side * picture->height() * 4));
    // Pixels lie row after row, four bytes each, with alpha last. In a picture 64 wide, the alpha
    // of (1, 2) is at (2 * 64 + 1) * 4 + 3 = 519.
    const auto alphaAt = [&](int x, int y) { return picture->pixels()[static_cast<std::size_t>((y * side + x) * 4 + 3)]; };
    // Half the width serves for both axes, so the picture is taken to be square.
    const int middle = side / 2;
    for (int d = -4; d <= 4; ++d) {
        EXPECT_EQ(alphaAt(middle + d, middle), 0) << "across the middle at " << d;
        EXPECT_EQ(alphaAt(middle, middle + d), 0) << "down the middle at " << d;
    }
    EXPECT_EQ(alphaAt(middle, middle - 16), 255) << "the upper arm";
    EXPECT_EQ(alphaAt(middle + 16, middle), 255) << "the right arm";
}

TEST_F(FightHudTest, TheSlotIconsChangeTheWeaponThroughTheHolder) {
    Fight(true);
    Frames(2);
    ASSERT_EQ(WeaponChange_Script::Instance->GetActiveWeapon()->weaponID, 4);
    // The secondary icon's centre on a 1280 x 720 screen.
    Down(1, 640.0f, 660.0f);
    Frames(1);
    Up(1, 640.0f, 660.0f);
    // The weapon changes through an animation, so the held weapon is read only after these frames
    // have let it finish.
    Frames(90);
    EXPECT_EQ(WeaponChange_Script::Instance->GetActiveWeapon()->weaponID, 1);
}

// The icons show their pictures untinted: a dark tint or a faint one leaves a plain square.
TEST_F(FightHudTest, TheSlotIconsShowEachWeaponsPictureInItsOwnColoursAndAnEmptySlotAsEmpty) {
    Fight(true);
    Frames(2);
    struct Slot {
        const char* tag;
        const char* picture;
    };
    for (const Slot& slot : {Slot{WeaponChange_Script::kPrimaryIconTag, "M4 Icon"},
                             Slot{WeaponChange_Script::kSecondaryIconTag, "Glock Icon"},
                             Slot{WeaponChange_Script::kSpareIconTag, WeaponSilhouettes::kEmptyName}}) {
        SCOPED_TRACE(slot.tag);
        engine::GameObject* icon = engine::GameObject::FindWithTag(slot.tag);
        ASSERT_NE(icon, nullptr);
        auto* image = icon->GetComponent<engine::Image>();
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name(), slot.picture);
        EXPECT_EQ(image->color(), engine::Color::white());
    }
}

TEST_F(FightHudTest, TheRigRunsWithoutTheHudAndSaysEachMissingPartOnce) {
    Fight(false);
    Frames(120);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // Sorting a copy puts equal messages side by side, so adjacent_find reaches the end only if
    // none came twice: "b", "a", "b" becomes "a", "b", "b" and fails. The 120 frames give a
    // warning repeated per frame the time to show.
    std::vector<std::string> sorted = warnings;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
