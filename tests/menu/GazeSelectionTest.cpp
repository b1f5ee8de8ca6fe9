/*
 * Checks how the menu's gaze selector turns a look and a press into clicks, info lines and
 * previews. Build places one object of each kind around a camera, and Frame aims that camera,
 * feeds in touches or key A and runs one frame. ClickCounter sits on the button and records its
 * clicks along with the property name that the shop held at that moment. Further tests cover the
 * scenes in which the selector waits or stays idle, and two small tables cover the helpers for the
 * first word and the ray length.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/DisplayInfoText.h"
#include "menu/DisplayReticle.h"
#include "menu/EquipperButtonsManager.h"
#include "menu/InfoSphere_Manager.h"
#include "menu/PickupableItem.h"
#include "menu/SetImageReticleCanvas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Counts the clicks of the button it sits on, and what the shop was told before each.
class ClickCounter : public engine::Behaviour {
public:
    // The button's listener is registered by the name "Click", and this table is what links that
    // name to the method. The two spellings must match.
    const engine::MethodTable& methods() const override {
        static const engine::MethodTable table = engine::MethodTable::Of<ClickCounter>({{"Click", &ClickCounter::Click}});
        return table;
    }
    void Click() {
        ++clicks;
        // Copied during the click, since a look at the shop after the frame could not tell whether
        // the name was set before or after the listener ran.
        propertyAtClick = ShopManager::weaponProperty;
    }
    int clicks = 0;
    std::string propertyAtClick;
};

// The order matters: Look uses each value as an index into its table of directions, so a new kind
// needs a direction at the same place.
enum class Gaze { Button, WeaponItem, InfoOnly, Miss };

// The selector on a camera at the origin, with a button ahead, a weapon item to the right, an
// info-only object to the left and nothing above.
class GazeSelectionTest : public MenuFixture {
protected:
    // The scene name is a parameter because the selector behaves differently per scene. The
    // default is the menu scene, where it selects at once.
    void Build(const char* sceneName = "_Scene02") {
        LoadScene(sceneName, [this] {
            info = GameObject::Create("Info Line")->AddComponent<engine::Text>();
            info->gameObject().tag("InfoText");
            action = GameObject::Create("Action Button");
            action->tag("ActionButton");
            label = GameObject::Create("Action Label")->AddComponent<engine::Text>();
            label->transform().SetParent(&action->transform(), false);
            auto* panel = GameObject::Create("Equip Buttons")->AddComponent<EquipperButtonsManager>();
            // Every slot gets its own button, since the panel shows and hides them separately.
            for (auto& b : panel->equipButtons) b = GameObject::Create("Equip")->AddComponent<engine::Button>();
            equipper = panel;

            GameObject* button = Solid("Damage", {0, 0, 10});
            counter = button->AddComponent<ClickCounter>();
            button->AddComponent<engine::Button>()->onClick.AddListener(counter, "Click");
            button->AddComponent<DisplayInfoText>()->infoText = "Upgrade the damage";
            GameObject* item = Solid("M4 Item", {10, 0, 0});
            auto* pickup = item->AddComponent<PickupableItem>();
            // One flag per equip button: the first and third may take this weapon, the second may
            // not.
            pickup->equipable = {true, false, true};
            pickup->weaponID = 4;
            item->AddComponent<DisplayInfoText>()->infoText = "The M4";
            Solid("Sign", {-10, 0, 0})->AddComponent<DisplayInfoText>()->infoText = "Shards buy upgrades";

            camera = GameObject::Create("View Camera");
            selector = camera->AddComponent<MenuRaycasterSelect>();
        });
    }
    void Look(Gaze gaze) {
        // Listed in the order of Gaze: ahead to the button, right to the weapon item, left to the
        // sign, and up, where Build puts nothing.
        const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}};
        camera->transform().rotation(engine::Quaternion::LookRotation(directions[static_cast<int>(gaze)]));
    }
    // A touch is signalled by a change of the class-wide flag and not by its value, so each flip
    // stands for one touch. The key goes down before the frame and is released after it, so the
    // release is handled by the next frame that runs.
    void Frame(Gaze gaze, int flips = 0, bool keyA = false) {
        Look(gaze);
        for (int i = 0; i < flips; ++i) ActivateByTouch::activatedChangedState = !ActivateByTouch::activatedChangedState;
        if (keyA) input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyDown, engine::KeyCode::A));
        Frames(1);
        if (keyA) input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyUp, engine::KeyCode::A));
    }

    engine::Text* info = nullptr;
    engine::Text* label = nullptr;
    GameObject* action = nullptr;
    EquipperButtonsManager* equipper = nullptr;
    ClickCounter* counter = nullptr;
    GameObject* camera = nullptr;
    MenuRaycasterSelect* selector = nullptr;
};

// One frame of a press sequence: where the camera looks, how many touches arrive and whether key A
// goes down.
struct Step {
    Gaze gaze;
    int flips;
    bool keyA;
};

// A run of frames and the total number of button clicks expected after the last of them.
struct PressCase {
    const char* name;
    std::vector<Step> steps;
    int clicks;
};

class PressDetection : public GazeSelectionTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressDetection, ClicksOncePerPressOnTheButtonLookedAt) {
    Build();
    for (const Step& step : GetParam().steps) Frame(step.gaze, step.flips, step.keyA);
    EXPECT_EQ(counter->clicks, GetParam().clicks);
}

const Step kLook{Gaze::Button, 0, false};
const Step kTouch{Gaze::Button, 1, false};

// Two flips before one frame restore the flag, so the selector sees no change and clicks nothing.
// A touch and key A in the same frame count as one press. The last three cases press while looking
// elsewhere and then turn to the button, where a press kept for later would show up as a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressDetection,
    ::testing::Values(
        PressCase{"LookingWithoutAPressClicksNothing", {kLook, kLook, kLook, kLook, kLook, kLook}, 0},
        PressCase{"OneTouchClicksOnce", {kLook, kTouch, kLook, kLook}, 1},
        PressCase{"TouchesInTwoFramesClickTwice", {kLook, kTouch, kLook, kTouch, kLook}, 2},
        PressCase{"TwoFlipsBetweenTwoFramesCancelOut", {kLook, {Gaze::Button, 2, false}, kLook}, 0},
        PressCase{"KeyAClicksOnce", {kLook, {Gaze::Button, 0, true}, kLook}, 1},
        PressCase{"TouchAndKeyAInOneFrameClickOnce", {kLook, {Gaze::Button, 1, true}, kLook}, 1},
        PressCase{"APressOnAWeaponItemIsSpent", {{Gaze::WeaponItem, 1, false}, kLook, kLook}, 0},
        PressCase{"APressOnAnInfoObjectIsSpent", {{Gaze::InfoOnly, 1, false}, kLook, kLook}, 0},
        PressCase{"APressOnNothingIsSpent", {{Gaze::Miss, 1, false}, kLook, kLook}, 0}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The action button is already hidden before the first look, so its appearance is due to the gaze.
// Its label "Upgrade" is the first word of "Upgrade the damage".
TEST_F(GazeSelectionTest, AButtonShowsItsTextAndTheActionButtonLabelledWithTheFirstWord) {
    Build();
    EXPECT_FALSE(action->activeSelf());
    Frame(Gaze::Button);
    EXPECT_EQ(info->text(), "Upgrade the damage");
    EXPECT_TRUE(action->activeSelf());
    EXPECT_EQ(label->text(), "Upgrade");
    EXPECT_EQ(MenuRaycasterSelect::pointedObjectGameObject.get()->name(), "Damage");
}

TEST_F(GazeSelectionTest, LookingAwayClearsTheLineTheActionButtonTheEquipButtonsAndThePreviews) {
    Build();
    Frame(Gaze::WeaponItem);
    // The item's id and its equip flags reach the panel together: id 4, with the first button
    // shown and the second hidden as its flags say.
    EXPECT_EQ(equipper->weaponID, 4);
    EXPECT_TRUE(equipper->equipButtons[0]->gameObject().activeSelf());
    EXPECT_FALSE(equipper->equipButtons[1]->gameObject().activeSelf());
    EXPECT_EQ(info->text(), "The M4");
    Frame(Gaze::Button);
    // Both preview flags are raised by hand after the look at the button, so it must be the look
    // into empty space that clears them.
    Utility_MasterClass::displayReticle = true;
    Utility_MasterClass::displaySkillInformation = true;
    Frame(Gaze::Miss);
    EXPECT_EQ(info->text(), "");
    EXPECT_FALSE(action->activeSelf());
    // The buttons go; the item last shown stays the one they would equip.
    EXPECT_EQ(equipper->weaponID, 4);
    for (auto& b : equipper->equipButtons) EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FALSE(Utility_MasterClass::displayReticle);
    EXPECT_FALSE(Utility_MasterClass::displaySkillInformation);
    EXPECT_FALSE(MenuRaycasterSelect::pointedObjectGameObject);
}

TEST_F(GazeSelectionTest, AnInfoObjectShowsItsTextAndNoActionButton) {
    Build();
    Frame(Gaze::InfoOnly);
    EXPECT_EQ(info->text(), "Shards buy upgrades");
    EXPECT_FALSE(action->activeSelf());
}

TEST_F(GazeSelectionTest, TheShopKnowsTheButtonsNameBeforeItsClickRuns) {
    Build();
    // The look and the touch fall into the same frame, which leaves no earlier frame in which the
    // shop could have learned the name.
    Frame(Gaze::Button, 1);
    EXPECT_EQ(counter->propertyAtClick, "Damage");
}

TEST_F(GazeSelectionTest, AButtonWithoutATextGetsAnEmptyLineAndLabelAndStillClicks) {
    Build();
    // The text is shown once before its component is destroyed, so the later checks prove that old
    // words are cleared and not just left unwritten. The extra frame lets the destruction take
    // effect before the next look.
    Frame(Gaze::Button);
    engine::Object::Destroy(counter->GetComponent<DisplayInfoText>());
    Frames(1);
    Frame(Gaze::Button, 1);
    EXPECT_EQ(info->text(), "");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(GazeSelectionTest, MovingFromACrosshairStraightToAnotherButtonEndsItsPreview) {
    Build();
    // Placed straight below the camera, a direction that Look does not offer, so the test turns
    // the camera itself. The gaze then goes to the other button with no empty frame between, which
    // means the change of target alone must end the preview.
    GameObject* crosshair = Solid("Crosshair 3", {0, -10, 0});
    crosshair->AddComponent<engine::Button>();
    auto* reticle = crosshair->AddComponent<DisplayReticle>();
    auto* preview = GameObject::Create("Preview")->AddComponent<SetImageReticleCanvas>();
    preview->price = GameObject::Create("Preview Price")->AddComponent<engine::Text>();
    reticle->reticlePreview = &preview->gameObject();
    reticle->getPrice = 250;
    camera->transform().rotation(engine::Quaternion::LookRotation({0, -1, 0}));
    Frames(1);
    EXPECT_TRUE(Utility_MasterClass::displayReticle);
    EXPECT_EQ(preview->price->text(), "Zollars: 250");
    Frame(Gaze::Button);
    EXPECT_FALSE(Utility_MasterClass::displayReticle);
}

TEST_F(GazeSelectionTest, TheGazePassesThroughTriggerVolumes) {
    Build();
    // The zone stands at distance 5, in front of the button at distance 10. If the ray stopped at
    // triggers, the button would not be found and the action button would stay hidden.
    Solid("Training Zone", {0, 0, 5})->GetComponent<engine::BoxCollider>()->isTrigger(true);
    Frame(Gaze::Button);
    EXPECT_TRUE(action->activeSelf());
}

TEST_F(GazeSelectionTest, InLazyModeItWaitsForTheEndOfTheFight) {
    Build("_Scene03");
    // The first press is made while the fight is still on and must have no effect, not even on the
    // info line. Once the end of the fight is flagged, a new press is needed and brings the count
    // to 1.
    Frame(Gaze::Button, 1);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(info->text(), "");
    ScoringManager::endgame = true;
    Frame(Gaze::Button, 1);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(GazeSelectionTest, AnUnknownSceneNeverSelects) {
    // The button is looked at and pressed as usual, but for this scene the ray length is 0, as the
    // table for RayLengthFor expects, so nothing is reached.
    Build("_Scene05");
    Frame(Gaze::Button, 1);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_FALSE(action->activeSelf());
}

TEST_F(GazeSelectionTest, AnInfoSphereGrowsWhileLookedAtAndShrinksHalfASecondAfter) {
    Build();
    // The sphere stands in the direction that Build leaves empty, so in this test Gaze::Miss means
    // looking at the sphere.
    GameObject* sphere = Solid("Info Sphere", {0, 10, 0});
    auto* manager = sphere->AddComponent<InfoSphere_Manager>();
    manager->bCollider = sphere->GetComponent<engine::BoxCollider>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Grow");
    auto* animator = sphere->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(controller);
    manager->animator = animator;
    Frame(Gaze::Miss);
    EXPECT_EQ(manager->bCollider->size(), Vector3(3.48f, 5.0f, 2.0f));
    EXPECT_TRUE(animator->GetBool("Grow"));
    Frames(20);  // still looked at: a third of a second later it has not shrunk
    EXPECT_EQ(manager->bCollider->size(), Vector3(3.48f, 5.0f, 2.0f));
    Frame(Gaze::Button);
    // Forty more frames take about two thirds of a second at the rate noted above, which is past
    // the half second the sphere waits before it shrinks.
    Frames(40);
    EXPECT_EQ(manager->bCollider->size(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(animator->GetBool("Grow"));
}

// The name labels the case in the test report. The sentence goes in and the word must come out.
struct WordCase {
    const char* name;
    const char* sentence;
    const char* word;
};

class FirstWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(FirstWord, IsWhatComesBeforeTheFirstBlank) {
    EXPECT_EQ(MenuRaycasterSelect::ReturnFirstWord(GetParam().sentence), GetParam().word);
}

// A tab ends the word just as a space does. A sentence that starts with a blank has nothing before
// it and gives an empty word, as does an empty sentence, while a single word comes back whole.
INSTANTIATE_TEST_SUITE_P(Cases, FirstWord,
                         ::testing::Values(WordCase{"Sentence", "Buy the M4", "Buy"}, WordCase{"OneWord", "Upgrade", "Upgrade"},
                                           WordCase{"LeadingBlank", " lead", ""}, WordCase{"Empty", "", ""},
                                           WordCase{"Tab", "Tab\tx", "Tab"}),
                         [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

struct RayCase {
    const char* scene;
    float length;
};

class RayLength : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayLength, FollowsTheScene) { EXPECT_EQ(MenuRaycasterSelect::RayLengthFor(GetParam().scene), GetParam().length); }

// The scene name also serves as the name of the case, so each scene may appear once. A length of 0
// means that the selector reaches nothing there.
INSTANTIATE_TEST_SUITE_P(Cases, RayLength,
                         ::testing::Values(RayCase{"_Scene02", 50}, RayCase{"_Scene03", 30}, RayCase{"_Scene04", 10},
                                           RayCase{"_Scene05", 0}, RayCase{"_Scene01", 0}),
                         [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.scene); });

}  // namespace
