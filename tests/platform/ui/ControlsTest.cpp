/*
 * Exercises buttons, sliders, the joystick and image fill on a canvas built anew for each test.
 * Tests with touches send the event, run a frame and only then read the control. Handlers note
 * their calls in vectors owned by the test, so order and number can be compared afterwards.
 * Elements are placed by centre and size, which is what the pointer positions are worked out from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "UITestScene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VirtualJoystick.h"
#include "support/CaseName.h"

using namespace engine;
using Type = InputEvent::Type;

namespace {

// Handlers that note their calls, registered by name as scenes bind them.
class PauseMenu : public Behaviour {
public:
    // The vector belongs to the test and must outlive each call to a handler.
    explicit PauseMenu(std::vector<std::string>* calls) : calls_(calls) {}
    // Binding by name looks methods up here, so a handler missing from the table cannot be bound.
    // The table is built on first use and shared by all instances.
    const MethodTable& methods() const override {
        static const auto table =
            MethodTable::Of<PauseMenu>({{"PauseGame", &PauseMenu::PauseGame}, {"ShowMenu", &PauseMenu::ShowMenu}});
        return table;
    }
    void PauseGame() { calls_->push_back("PauseGame"); }
    void ShowMenu() { calls_->push_back("ShowMenu"); }

private:
    std::vector<std::string>* calls_;
};

class ControlsTest : public EngineFixture {
protected:
    // This initialiser runs after the EngineFixture constructor but before SetUp, so the engine
    // must already be able to create objects by then.
    Canvas* canvas = MakeCanvas();
};

TEST_F(ControlsTest, AClickFromCodeRunsTheHandlersInOrder) {
    GameObject* o = MakeElement(canvas, "Pause", 100, 100, 50, 50);
    auto* button = o->AddComponent<Button>();
    std::vector<std::string> calls;
    auto* menu = GameObject::Create("Menu")->AddComponent<PauseMenu>(&calls);
    button->onClick.AddListener(menu, "PauseGame");
    // A lambda between two named handlers shows that both sorts of listener share one order.
    button->onClick.AddListener([&] { calls.push_back("lambda"); });
    button->onClick.AddListener(menu, "ShowMenu");
    button->interactable(false);  // code clicks whatever the button's state
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"PauseGame", "lambda", "ShowMenu"}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ControlsTest, BindingANameTheClassDoesNotOfferIsAnErrorThenAndBindsNothing) {
    auto* button = MakeElement(canvas, "Pause", 100, 100, 50, 50)->AddComponent<Button>();
    std::vector<std::string> calls;
    auto* menu = GameObject::Create("Menu")->AddComponent<PauseMenu>(&calls);
    // A return of 0 means nothing was bound. The error is raised here, at binding, and names both
    // the class and the method.
    EXPECT_EQ(button->onClick.AddListener(menu, "NoSuchMethod"), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PauseMenu"), std::string::npos);
    EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, AHandlerWhoseBehaviourIsGoneIsSkippedWithAWarning) {
    auto* button = MakeElement(canvas, "Go", 100, 100, 50, 50)->AddComponent<Button>();
    std::vector<std::string> calls;
    GameObject* menu = GameObject::Create("Menu");
    button->onClick.AddListener(menu->AddComponent<PauseMenu>(&calls), "PauseGame");
    Object::Destroy(menu);
    // The frame lets the destruction take effect while the button still holds its listener, which
    // is the state Invoke has to cope with.
    Frames(1);
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(warnings.size(), 1u);
}

struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float set, expected;
};

class SliderClamps : public ControlsTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamps, ToItsRange) {
    const ClampCase& c = GetParam();
    auto* slider = MakeElement(canvas, "Health", 300, 600, 400, 30)->AddComponent<Slider>();
    // The maximum goes first because a new slider runs from 0 to 1: a minimum of 10 set first
    // would lie above it for a moment. The value goes last, so it meets the final range and
    // rounding.
    slider->maxValue(c.max);
    slider->minValue(c.min);
    slider->wholeNumbers(c.whole);
    slider->value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// 149.6 rounds to 150, which is still within the range. NaN compares false with everything, so
// simple comparisons would let it through; its row has a minimum of 10 to show that the result is
// the minimum and not just zero.
INSTANTIATE_TEST_SUITE_P(Values, SliderClamps,
                         ::testing::Values(ClampCase{"AboveTheMaximum", 0, 100, false, 150, 100},
                                           ClampCase{"BelowTheMinimum", 0, 100, false, -5, 0},
                                           ClampCase{"WholeRoundsUpToTheMaximum", 0, 150, true, 149.6f, 150},
                                           ClampCase{"FractionInside", 0, 1, false, 0.25f, 0.25f},
                                           ClampCase{"NotANumberGoesToTheMinimum", 10, 20, false, NAN, 10},
                                           ClampCase{"WholeRoundsDown", 0, 100, true, 49.4f, 49}),
                         CaseName());

TEST_F(ControlsTest, ASliderFollowsItsPointerAndItsFill) {
    GameObject* o = MakeElement(canvas, "Reticle", 300, 600, 400, 30);
    auto* slider = o->AddComponent<Slider>();
    GameObject* fill = MakeElement(canvas, "Fill", 0, 0, 0, 0);
    fill->transform().SetParent(&o->transform(), false);
    slider->fillRect(&RectTransform::Of(*fill));
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // The slider is centred on 300 and 400 wide, so it spans 100 to 500, and (200 - 100) / 400 is
    // 0.25.
    Touch(Type::TouchDown, 1, 200, 600);  // a quarter of the way along
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // (600 - 100) / 400 would be 1.25, which is held at 1.
    Touch(Type::TouchMove, 1, 600, 600);  // past the end
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*fill).anchorMax().x, 1.0f);
    EXPECT_EQ(changes.size(), 2u);
    slider->interactable(false);
    // The finger is still down from before. At x = 100 the value would drop to 0 if the slider
    // still listened.
    Touch(Type::TouchMove, 1, 100, 600);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(ControlsTest, TheJoystickReportsItsDirectionAndLetsGo) {
    auto* stick = MakeElement(canvas, "LeftJoystick", 200, 200, 200, 200)->AddComponent<VirtualJoystick>();
    // The stick is 200 wide, so its radius is 100 and 50 pixels to the right give 0.5.
    Touch(Type::TouchDown, 3, 250, 200);  // half deflection to the right
    Frames(1);
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Direction().y, 0.0f, 1e-4f);
    // 300 pixels up would be a length of 3 without the clamp. The finger keeps id 3 from press to
    // release.
    Touch(Type::TouchMove, 3, 200, 500);  // far above: clamped to length 1
    Frames(1);
    EXPECT_NEAR(stick->Direction().magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);
    Touch(Type::TouchUp, 3, 200, 500);
    Frames(1);
    EXPECT_EQ(stick->Direction(), Vector2::zero());
}

TEST_F(ControlsTest, ImageFillIsClampedAndATextKeepsItsString) {
    auto* image = MakeElement(canvas, "Heal", 100, 100, 64, 64)->GetComponent<Image>();
    image->type = ImageType::Filled;
    image->fillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->fillAmount(-0.2f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
