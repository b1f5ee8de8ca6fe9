/*
 * Checks where UI elements land on the screen from their anchors, pivots, offsets and canvas
 * scale, and that they follow a resize or a moved transform. Screen positions are in pixels with y
 * pointing up, and a rect is given as its lower-left corner and size. The last test goes one step
 * further and checks the order and content of the list handed to the renderer.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "UITestScene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

class LayoutTest : public EngineFixture {};

TEST_F(LayoutTest, AnchorsResolveToScreenPixelsThroughTheReferenceResolution) {
    Screen::SetSize(1920, 1080);
    GameObject* root = GameObject::Create("Hud");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};  // a 1.5 scale on this screen
    GameObject* bar = GameObject::Create("HealthBar");
    bar->transform().SetParent(&root->transform(), false);
    auto& rect = RectTransform::Of(*bar);
    rect.SetAnchors({1, 1}, {1, 1});  // the top-right corner
    rect.pivot({1, 1});
    rect.sizeDelta({200, 20});
    rect.anchoredPosition({-10, -10});
    Frames(1);
    // The offset of -10 becomes -15 pixels and 200 by 20 becomes 300 by 30. The pivot is the
    // top-right corner, so the bar hangs left and down from (1905, 1065), with its lower-left
    // corner at (1605, 1035).
    EXPECT_EQ(rect.screenRect(), (Rect{1920 - 15 - 300, 1080 - 15 - 30, 300, 30}));
}

TEST_F(LayoutTest, ElementsBuiltWithTheirSceneSitWhereTheyWereAnchored) {
    GameObject* fire = nullptr;
    SceneManager::RegisterScene("LayoutBuilt", [&](Scene&) {
        // The canvas gets no calls until the builder returns.
        Canvas* canvas = MakeCanvas();
        fire = MakeElement(canvas, "Fire", 1100, 150, 200, 100);
    });
    runtime.LoadSceneNow("LayoutBuilt");
    // The rect is right without a frame having run since the load. A centre of (1100, 150) and a
    // size of 200 by 100 put the corner at (1000, 100).
    EXPECT_EQ(RectTransform::Of(*fire).screenRect(), (Rect{1000, 100, 200, 100}));
}

TEST_F(LayoutTest, AStretchedElementAndItsOffsetsFollowAScreenResize) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = GameObject::Create("DamagePanel");
    panel->transform().SetParent(&canvas->transform(), false);
    auto& stretched = RectTransform::Of(*panel);
    stretched.SetAnchors({0, 0}, {1, 1});
    // With anchors on opposite corners the size is what is added to the parent's, so zero means
    // exactly as large as the canvas.
    stretched.sizeDelta({0, 0});
    GameObject* button = MakeElement(canvas, "Fire", 1180, 100, 100, 100);
    RectTransform::Of(*button).SetAnchors({1, 0}, {1, 0});
    // Read after the anchors change, because the offset is measured from them, here from the
    // bottom-right corner. A resize must keep it, so the button moves with the right edge while
    // its height of 100 stays.
    Vector2 offset = RectTransform::Of(*button).anchoredPosition();
    Frames(1);
    Screen::SetSize(1600, 900);
    Frames(1);
    EXPECT_EQ(stretched.screenRect(), (Rect{0, 0, 1600, 900}));
    EXPECT_EQ(RectTransform::Of(*button).anchoredPosition(), offset);
    EXPECT_EQ(RectTransform::Of(*button).screenRect().center(), Vector2(1600 + offset.x, 100));
}

TEST_F(LayoutTest, MovingAnElementsTransformMovesItOnTheScreen) {
    Canvas* canvas = MakeCanvas();
    GameObject* fire = MakeElement(canvas, "Fire", 100, 100, 40, 40);
    fire->transform().position({700, 300, 0});
    // No frame runs in between, so the rect has to reflect the new position at once.
    EXPECT_EQ(RectTransform::Of(*fire).screenRect().center(), Vector2(700, 300));
}

TEST_F(LayoutTest, TheDrawListHoldsWhatTheRendererNeedsInOrder) {
    Canvas* back = MakeCanvas();
    back->sortingOrder(1);
    Canvas* front = MakeCanvas();
    front->sortingOrder(5);
    MakeElement(front, "Front", 50, 50, 10, 10)->GetComponent<Image>()->color(Color::red());
    GameObject* label = MakeElement(back, "Label", 60, 60, 10, 10);
    Object::Destroy(label->GetComponent<Image>());
    // The frame lets the Image go before the Text is added, so the label gives one item to the
    // list.
    Frames(1);
    label->AddComponent<Text>()->text("Lazy Mode");
    GameObject* world = GameObject::Create("SkillBoxLabel");
    auto* worldCanvas = world->AddComponent<Canvas>();
    worldCanvas->renderMode(RenderMode::WorldSpace);
    world->transform().position({0, 2, 5});
    world->transform().localScale({0.01f, 0.01f, 0.01f});
    RectTransform::Of(*world).sizeDelta({200, 100});
    world->AddComponent<Image>();
    Frames(1);
    std::vector<UIDrawItem> items;
    runtime.GetSubsystem<UISystem>()->CollectDrawList(items);
    // World space comes first, then the canvases by rising sortingOrder, although the world canvas
    // was made last and the front element before the label.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].screenSpace);
    // Corner 2 is the top right. At a scale of 0.01 the canvas is 2 by 1 units around (0, 2), so
    // that corner is at (1, 2.5).
    EXPECT_NEAR(items[0].worldCorners[2].x, 1.0f, 1e-4f);
    EXPECT_NEAR(items[0].worldCorners[2].y, 2.5f, 1e-4f);
    EXPECT_EQ(dynamic_cast<const Text*>(items[1].graphic)->text(), "Lazy Mode");
    EXPECT_EQ(items[2].color, Color::red());
    EXPECT_EQ(items[2].screenRect, (Rect{45, 45, 10, 10}));
}

}  // namespace
