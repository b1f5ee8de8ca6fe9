/*
 * Checks the skill screen, from the functions that make its texts up to gaze and touch in a built
 * scene. The table suites write a level into the record, or pass it as an argument, and compare
 * the resulting strings. The scene suite turns a camera onto skill items and taps: the selector
 * picks the item, the item's button calls its upgrade by name, the record takes the level, and the
 * panel and the marks then show it. The order in which the objects are created matters, because it
 * sets how many frames a pick or a purchase needs to become visible.
 */
#include <string>

#include "MenuFixture.h"
#include "data/Skill_Data.h"
#include "menu/DisplayInfoText.h"
#include "menu/SetSkillAttributes.h"
#include "menu/SkillPreviewTable.h"
#include "menu/SkillPropertiesValue.h"
#include "menu/UpgradeSkills.h"
#include "support/CaseName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Returns a reference to the record's own array, so that a test can write the current level into
// element 0 without buying it and without needing cores.
std::array<int, 3>& LevelTriple(SkillTree skill) {
    switch (skill) {
        case SkillTree::Health: return Skill_Data::_healthLevelDefault;
        case SkillTree::Armor: return Skill_Data::_armorHitpointsDefault;
        case SkillTree::Jump: return Skill_Data::_jumpHeightDefault;
        case SkillTree::Melee: return Skill_Data::_meleeDefault;
        case SkillTree::Grenade: return Skill_Data::_grenadeDefault;
        case SkillTree::C4: return Skill_Data::_c4Default;
        case SkillTree::Barricade: return Skill_Data::_baricadeDefault;
        case SkillTree::Tower: return Skill_Data::_watchPostDefault;
        case SkillTree::Bazooka: return Skill_Data::_bazookaDefault;
        case SkillTree::Turret: return Skill_Data::_turretDefault;
        // The nuke leaves the switch and takes the return below it, which also gives the function
        // a result for every path. The value none therefore ends at the nuke's array too.
        case SkillTree::Nuke:
        case SkillTree::none: break;
    }
    return Skill_Data::_nukeDefault;
}

// An empty string among the lines means that the skill leaves that line blank, which is checked
// like any other text.
struct PreviewCase {
    const char* name;
    SkillTree skill;
    int level;
    const char* title;
    std::array<const char*, 3> lines;
};

class PreviewTable : public MenuFixture, public ::testing::WithParamInterface<PreviewCase> {};

// The expected numbers move by a fifth of the level 0 value per level, with recharge times falling
// and strengths rising. The nuke's recharge goes 75, 60, 45 over levels 0 to 2, and the heal
// pack's gain goes from 50 to 60 at level 1.
TEST_P(PreviewTable, ShowsTheSkillsValuesScaledByItsLevel) {
    const PreviewCase& c = GetParam();
    LevelTriple(c.skill)[0] = c.level;
    // The cores are passed in rather than taken from the player's record, so the 4 needs no setup
    // and must come back in the last line.
    const SkillPreviewTable::Lines lines = SkillPreviewTable::Preview(c.skill, 4);
    EXPECT_EQ(lines.title, c.title);
    EXPECT_EQ(lines.currentLevel, "Level: " + std::to_string(c.level));
    // The failure text counts from 1 to match the panel's attribute_1 to attribute_3.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines.attributes[i], c.lines[i]) << "line " << i + 1;
    EXPECT_EQ(lines.availableCores, "Available cores: 4");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewTable,
    ::testing::Values(
        PreviewCase{"HealPackAtLevel0", SkillTree::Health, 0, "Heal Pack", {"Recharge time: 25", "HP gain: 50", ""}},
        PreviewCase{"HealPackAtLevel1", SkillTree::Health, 1, "Heal Pack", {"Recharge time: 20", "HP gain: 60", ""}},
        PreviewCase{"ArmorAtLevel0", SkillTree::Armor, 0, "Armor", {"Armor hitpoints: 100", "Level 3 : AutoRepair", ""}},
        PreviewCase{"ArmorAtLevel3", SkillTree::Armor, 3, "Armor", {"Armor hitpoints: 160", "Level 3 : AutoRepair", ""}},
        PreviewCase{"JumpAtLevel3", SkillTree::Jump, 3, "Jump", {"Jump Height: 80000", "", ""}},
        PreviewCase{"MeleeAtLevel1", SkillTree::Melee, 1, "Melee", {"Hit Speed: 1.2", "Power: 120", ""}},
        PreviewCase{"MeleeAtLevel3", SkillTree::Melee, 3, "Melee", {"Hit Speed: 1.6", "Power: 160", ""}},
        PreviewCase{"GrenadeAtLevel0", SkillTree::Grenade, 0, "Grenade", {"Recharge time: 15", "Power: 200", "Raduis: 20"}},
        PreviewCase{"C4AtLevel1", SkillTree::C4, 1, "C4", {"Recharge time: 12", "Power: 600", "Raduis: 24"}},
        PreviewCase{"BarricadeAtLevel3", SkillTree::Barricade, 3, "Barricade", {"Recharge time: 14", "Hit points: 1600", ""}},
        PreviewCase{"TowerAtLevel2", SkillTree::Tower, 2, "Tower", {"Recharge time: 21", "Hit points: 420", ""}},
        PreviewCase{"BazookaAtLevel2", SkillTree::Bazooka, 2, "Bazooka", {"Recharge time: 12", "Power: 700", "Raduis: 42"}},
        PreviewCase{"TurretAtLevel3", SkillTree::Turret, 3, "Turret", {"Recharge time: 16", "Shot Time: 32", ""}},
        PreviewCase{"NukeAtLevel2", SkillTree::Nuke, 2, "Nuke", {"Recharge time: 45", "", ""}}),
    CaseName());

struct MarkCase {
    const char* name;
    int level;
    const char* mark;
};

class LevelMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(LevelMarks, ShowOneDashPerLevelFromOneToThree) {
    EXPECT_EQ(SkillPropertiesValue::SetTextToSkills(GetParam().level), GetParam().mark);
}

// Levels outside 1 to 3 give an empty text and are not clamped: 4 does not read as three dashes,
// nor does -1 cause a failure.
INSTANTIATE_TEST_SUITE_P(Cases, LevelMarks,
                         ::testing::Values(MarkCase{"Level0", 0, ""}, MarkCase{"Level1", 1, "-"},
                                           MarkCase{"Level2", 2, "--"}, MarkCase{"Level3", 3, "---"},
                                           MarkCase{"Level4", 4, ""}, MarkCase{"LevelMinus1", -1, ""}),
                         CaseName());

// The selector on a camera at the origin; the nuke's item ahead on the right, the grenade's on the
// left (made later, so it runs after the nuke's each frame), and nothing above.
class SkillScreenTest : public MenuFixture {
protected:
    // Called by each test instead of from SetUp, so that a test can first put cores or levels into
    // the records and have the components start from them.
    void Build() {
        LoadScene("_Scene02", [this] {
            // The holder is a separate object, so hiding it leaves the panel's own object active
            // and able to show it again.
            GameObject* holder = GameObject::Create("Preview");
            panel = GameObject::Create("Preview Panel")->AddComponent<SetSkillAttributes>();
            panel->attributeHolder = holder;
            panel->title = Text("Title");
            panel->currentLevel = Text("Level");
            panel->attribute_1 = Text("Line 1");
            panel->attribute_2 = Text("Line 2");
            panel->attribute_3 = Text("Line 3");
            panel->availableCores = Text("Cores");
            board = GameObject::Create("Level Marks")->AddComponent<SkillPropertiesValue>();
            // The same text goes to the board and to the fixture, which lets a test read the mark
            // without going through the board.
            board->grenade = grenadeMark = Text("Grenade Mark");
            board->nuke = nukeMark = Text("Nuke Mark");
            nuke = Item("Nuke", SkillTree::Nuke, "UpgradeNuke", {2, 0, 10});
            grenade = Item("Grenade", SkillTree::Grenade, "UpgradeGrenade", {-2, 0, 10});
            // The camera is created last so that its selector runs after both items. Moving it up
            // would change the number of frames that LookAt and the purchase test have to wait.
            camera = GameObject::Create("View Camera");
            camera->AddComponent<MenuRaycasterSelect>();
        });
    }
    static engine::Text* Text(const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }
    // The upgrade is the name of a method on the item itself, bound to the button's click. It has
    // to belong to the same skill as the one given, or the preview would show one skill while the
    // press buys another.
    static UpgradeSkills* Item(const char* name, SkillTree skill, const char* upgrade, Vector3 at) {
        GameObject* o = Solid(name, at);
        auto* item = o->AddComponent<UpgradeSkills>();
        item->thisSkill = skill;
        o->AddComponent<engine::Button>()->onClick.AddListener(item, upgrade);
        o->AddComponent<DisplayInfoText>()->infoText = std::string("Upgrade ") + name;
        return item;
    }
    // The selector runs after the items: what it picks shows in the frame after.
    void LookAt(Vector3 target) {
        // The camera stands at the origin, so an item's position is also the direction towards it
        // and can be passed on unchanged.
        camera->transform().rotation(engine::Quaternion::LookRotation(target));
        Frames(2);
    }
    void Press() {
        // A tap is signalled by the flag changing and not by its value, so flipping it works
        // whatever state an earlier press left behind.
        ActivateByTouch::activatedChangedState = !ActivateByTouch::activatedChangedState;
        Frames(1);
    }

    SetSkillAttributes* panel = nullptr;
    SkillPropertiesValue* board = nullptr;
    engine::Text* grenadeMark = nullptr;
    engine::Text* nukeMark = nullptr;
    UpgradeSkills* nuke = nullptr;
    UpgradeSkills* grenade = nullptr;
    GameObject* camera = nullptr;
};

// The grenade's item runs after the nuke's, so it gets the last word in a frame. If dropping its
// own selection also cleared the panel, the nuke's new preview would be lost, which is why the
// gaze moves in this direction.
TEST_F(SkillScreenTest, TheGazeMovingStraightFromOneItemToAnotherPreviewsTheSecond) {
    Build();
    LookAt({-2, 0, 10});
    EXPECT_EQ(panel->title->text(), "Grenade");
    EXPECT_EQ(panel->attribute_3->text(), "Raduis: 20");
    LookAt({2, 0, 10});
    EXPECT_EQ(panel->title->text(), "Nuke");
    EXPECT_EQ(panel->attribute_1->text(), "Recharge time: 75");
    // The nuke has no third line, so the grenade's radius must be overwritten with an empty text
    // and not just left standing.
    EXPECT_EQ(panel->attribute_3->text(), "");
    EXPECT_EQ(grenade->selectedSkill, SkillTree::none);
    EXPECT_TRUE(panel->attributeHolder->activeSelf());
}

TEST_F(SkillScreenTest, TheGazeLeavingTheItemsHidesThePanelAndNoItemKeepsASkill) {
    Build();
    LookAt({2, 0, 10});
    // The panel must be seen open first; otherwise the check below would also pass if it had never
    // opened.
    ASSERT_TRUE(panel->attributeHolder->activeSelf());
    LookAt({0, 1, 0});
    EXPECT_FALSE(panel->attributeHolder->activeSelf());
    EXPECT_EQ(nuke->selectedSkill, SkillTree::none);
    EXPECT_EQ(grenade->selectedSkill, SkillTree::none);
}

TEST_F(SkillScreenTest, ABoughtLevelShowsInThePreviewAndTheMarksByTheNextFrame) {
    // Two cores, so that one is left after the purchase and the count shown can be told apart from
    // an empty one.
    Player_Data::_powerCores_ToSpendDefault = 2;
    Build();
    LookAt({2, 0, 10});
    EXPECT_EQ(panel->currentLevel->text(), "Level: 0");
    EXPECT_EQ(panel->availableCores->text(), "Available cores: 2");
    EXPECT_EQ(nukeMark->text(), "");
    Press();
    // Press already runs one frame, but the selector acts after the items in it. The second frame
    // gives the items and the panel their turn to show the new level.
    Frames(1);
    EXPECT_EQ(Skill_Data::Nuke(), 1);
    EXPECT_EQ(panel->currentLevel->text(), "Level: 1");
    EXPECT_EQ(panel->attribute_1->text(), "Recharge time: 60");
    EXPECT_EQ(panel->availableCores->text(), "Available cores: 1");
    EXPECT_EQ(nukeMark->text(), "-");
    EXPECT_EQ(grenadeMark->text(), "");
}

// No cores are given here, so the test relies on the fixture starting the player with none.
TEST_F(SkillScreenTest, WithoutCoresTheLevelStaysAndTheRecordSaysWhy) {
    Build();
    LookAt({-2, 0, 10});
    Press();
    EXPECT_EQ(Skill_Data::Grenade(), 0);
    EXPECT_EQ(TakeMessage(), Skill_Data::kNoCoresMessage);
    EXPECT_EQ(panel->currentLevel->text(), "Level: 0");
}

TEST_F(SkillScreenTest, TheMarksStartFromTheStoredLevels) {
    // The level has to be in the record before Build, since the test is about what the board shows
    // at its start with no purchase made.
    Skill_Data::_grenadeDefault[0] = 3;
    Build();
    Frames(1);
    EXPECT_EQ(grenadeMark->text(), "---");
    EXPECT_EQ(nukeMark->text(), "");
}

}  // namespace
