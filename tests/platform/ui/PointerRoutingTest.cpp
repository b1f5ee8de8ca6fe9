/*
 * Pushes touch and mouse events into the engine and compares the down, up and click calls that
 * come out with an expected list. The loggers on the elements write to one shared list, so each
 * comparison fixes the order of calls across elements as well as the calls themselves. Pushed
 * events show their effect in the frames run after them, so the cases push, run a frame and then
 * look.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "UITestScene.h"
#include "platform/input/Input.h"

using namespace engine;
using Type = InputEvent::Type;

namespace {

class PointerRoutingTest : public EngineFixture {
protected:
    PointerRoutingTest() {
        canvas = MakeCanvas();
        // Fire spans x 1000 to 1200 and y 50 to 250, Aim x 825 to 975 and y 75 to 225. They do not
        // overlap, so a point inside one is never inside the other.
        fire = MakeElement(canvas, "Fire", 1100, 150, 200, 200);
        fire->AddComponent<PointerLog>(&log);
        aim = MakeElement(canvas, "Aim", 900, 150, 150, 150);
        aim->AddComponent<PointerLog>(&log);
    }
    Canvas* canvas;
    GameObject* fire;
    GameObject* aim;
    // The loggers keep a pointer to this vector, so it is a member with a fixed address and not a
    // local of one test.
    std::vector<std::string> log;
};

TEST_F(PointerRoutingTest, AReleaseReachesTheElementEvenAfterItsImageWasDisabled) {
    Touch(Type::TouchDown, 1, 1100, 150);
    Frames(1);
    fire->GetComponent<Image>()->enabled(false);  // the fire controls go off during a reload
    Frames(1);
    Touch(Type::TouchUp, 1, 1100, 150);
    Frames(1);
    // Released, but not clicked: the graphic it was released over is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down", "Fire:Up"}));
    // A disabled image takes no new press.
    Touch(Type::TouchDown, 2, 1100, 150);
    Touch(Type::TouchUp, 2, 1100, 150);
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PointerRoutingTest, TwoFingersHoldTwoElementsAtOnce) {
    Touch(Type::TouchDown, 1, 1100, 150);
    Touch(Type::TouchDown, 2, 900, 150);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down", "Aim:Down"}));
    Touch(Type::TouchUp, 2, 900, 150);
    Frames(1);
    // The finger moves to (1120, 160), still inside Fire, so its release counts as a click. Aim's
    // release before it must not have ended this finger's hold.
    Touch(Type::TouchMove, 1, 1120, 160);
    Frames(1);
    Touch(Type::TouchUp, 1, 1120, 160);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down", "Aim:Down", "Aim:Up", "Aim:Click", "Fire:Up", "Fire:Click"}));
}

TEST_F(PointerRoutingTest, AReleaseOverAnotherElementIsNoClickAndGoesToThePressedOne) {
    Touch(Type::TouchDown, 1, 1100, 150);
    Frames(1);
    // (900, 150) is Aim's centre. Aim logs nothing, as it was never pressed, and Fire gets the
    // release without a click.
    Touch(Type::TouchMove, 1, 900, 150);
    Touch(Type::TouchUp, 1, 900, 150);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down", "Fire:Up"}));
}

TEST_F(PointerRoutingTest, TheTopmostElementTakesThePressUnlessItLetsPointersThrough) {
    GameObject* cover = MakeElement(canvas, "Cover", 1100, 150, 50, 50);  // later sibling: drawn on top
    cover->AddComponent<PointerLog>(&log);
    Touch(Type::TouchDown, 1, 1100, 150);
    Touch(Type::TouchUp, 1, 1100, 150);
    Frames(1);
    cover->GetComponent<Image>()->raycastTarget(false);
    Touch(Type::TouchDown, 2, 1100, 150);
    Touch(Type::TouchUp, 2, 1100, 150);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Cover:Down", "Cover:Up", "Cover:Click", "Fire:Down", "Fire:Up", "Fire:Click"}));
}

TEST_F(PointerRoutingTest, ALabelPassesThePressToTheButtonAboveIt) {
    GameObject* label = MakeElement(canvas, "Label", 0, 0, 100, 40);
    label->transform().SetParent(&fire->transform(), false);
    // MakeElement anchors to the parent's corner. Anchoring to the middle with no offset puts the
    // label on Fire's centre, right under the touch. The label has no logger, so the press shows
    // up only if its parent gets it.
    RectTransform::Of(*label).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectTransform::Of(*label).anchoredPosition({0, 0});
    Touch(Type::TouchDown, 1, 1100, 150);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down"}));
}

TEST_F(PointerRoutingTest, TheMouseActsAsOneTouch) {
    input->Push(InputEvent::Mouse(Type::MouseDown, 0, {900, 150}));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    input->Push(InputEvent::Mouse(Type::MouseMove, 0, {910, 140}));
    Frames(1);
    // From (900, 150) to (910, 140) is a step of (10, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    input->Push(InputEvent::Mouse(Type::MouseUp, 0, {910, 140}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Aim:Down", "Aim:Up", "Aim:Click"}));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerRoutingTest, ANonInteractableButtonIsPressedButNotClicked) {
    auto* button = fire->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Only the button's own onClick is held back; the logger on the same object still gets its
    // click call.
    button->interactable(false);
    Touch(Type::TouchDown, 1, 1100, 150);
    Touch(Type::TouchUp, 1, 1100, 150);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down", "Fire:Up", "Fire:Click"}));
    button->interactable(true);
    Touch(Type::TouchDown, 1, 1100, 150);
    Touch(Type::TouchUp, 1, 1100, 150);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, AFingerHeldAcrossASceneLoadDoesNotPressTheNewScene) {
    SceneManager::RegisterScene("UiNext", [this](Scene&) {
        Canvas* next = MakeCanvas();
        MakeElement(next, "Next", 1100, 150, 200, 200)->AddComponent<PointerLog>(&log);
    });
    Touch(Type::TouchDown, 1, 1100, 150);
    Frames(1);
    runtime.LoadSceneNow("UiNext");
    // Next lies exactly where Fire was, so a release matched by position alone would reach it. The
    // second frame gives a late call time to show.
    Touch(Type::TouchUp, 1, 1100, 150);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Fire:Down"}));
}

}  // namespace
