/*
 * Draws UI elements offscreen and checks where their pixels land, both on a screen canvas and on
 * canvases standing in the world. SetUp builds the camera and one screen canvas; tests hang
 * elements on it by screen fractions, or place separate world boards, then call Frame() and read
 * the result. Solid colours are checked at single points, while text, whose glyph shapes are not
 * fixed by the tests, is checked by counting bright pixels in a region. A change made to an
 * element or scene shows up only in a frame drawn after it.
 */
#include "OffscreenFixture.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

class UiRenderTest : public OffscreenFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, as the camera and canvas below are created on top of
        // it.
        OffscreenFixture::SetUp();
        MakeCamera({0, 0, -10}, Vector3::zero());
        GameObject* root = GameObject::Create("Hud");
        canvas_ = root->AddComponent<Canvas>();
        // At constant pixel size a canvas unit does not grow with the screen, so the font sizes in
        // the tests keep the same size in pixels.
        canvas_->scaleMode = CanvasScaleMode::ConstantPixelSize;
    }

    // An element of the canvas filling the part (x0, y0)..(x1, y1) of the screen, 0..1 from the bottom left.
    GameObject* Element(const char* name, Vector2 min, Vector2 max) {
        GameObject* e = GameObject::Create(name);
        e->transform().SetParent(&canvas_->transform(), false);
        RectTransform& rect = RectTransform::Of(*e);
        // The anchors carry the whole placement. With sizeDelta and anchoredPosition at zero, the
        // rectangle is exactly the anchored part of the canvas: {0.5, 0.5} to {1, 1} is the upper
        // right quarter.
        rect.SetAnchors(min, max);
        rect.sizeDelta({0, 0});
        rect.anchoredPosition({0, 0});
        return e;
    }

    // How many pixels of the frame's part (x0, y0)..(x1, y1) are brighter than mid grey.
    int BrightPixels(float x0, float y0, float x1, float y1) {
        std::vector<std::uint8_t> rgba;
        renderer_->ReadFrame(rgba);
        int count = 0;
        // The upper bounds are left out, so regions that share an edge never count a pixel twice:
        // on a frame 100 pixels wide, 0.25 to 0.5 covers columns 25 to 49. Only the red byte of
        // each four is tested, so pure blue or green would count as dark.
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x)
                count += rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4] > 128 ? 1 : 0;
        return count;
    }

    // A solid board of 200 x 100 canvas units, scaled to world units by `scale`, facing the camera.
    static GameObject* WorldBoard(const char* name, Vector3 position, float scale, Color color) {
        GameObject* board = GameObject::Create(name);
        auto* worldCanvas = board->AddComponent<Canvas>();
        worldCanvas->renderMode(RenderMode::WorldSpace);
        RectTransform::Of(*board).sizeDelta({200, 100});
        // Placed once it is a world canvas (a screen canvas moves itself to the screen's middle).
        board->transform().position(position);
        // The scale sits on the board and the panel inherits it: at 0.02 the 200 x 100 units
        // become 4 x 2 in the world.
        board->transform().localScale({scale, scale, scale});
        GameObject* panel = GameObject::Create("Panel");
        panel->transform().SetParent(&board->transform(), false);
        RectTransform& rect = RectTransform::Of(*panel);
        rect.SetAnchors({0, 0}, {1, 1});
        // Anchored to all four corners with no extra size, the panel covers the whole board
        // whatever the board's size.
        rect.sizeDelta({0, 0});
        panel->AddComponent<Image>()->color(color);
        return board;
    }

    // Set anew by SetUp for each test, and the parent of whatever Element() creates.
    Canvas* canvas_ = nullptr;
};

// The label spans the full width, so only the alignment decides which side the glyphs take. The
// lower bound of 100 pixels shows that text was drawn, which the zero counts alone would not.
TEST_F(UiRenderTest, TextShowsInsideItsRectangleWhereItsAlignmentPutsIt) {
    Text* label = Element("Score", {0.0f, 0.25f}, {1.0f, 0.75f})->AddComponent<Text>();
    label->text("SCORE 120");
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleLeft;
    Frame();
    // Glyphs on the left half only, nothing above or below the rectangle.
    EXPECT_GT(BrightPixels(0.0f, 0.25f, 0.5f, 0.75f), 100);
    EXPECT_EQ(BrightPixels(0.0f, 0.0f, 1.0f, 0.25f), 0);
    EXPECT_EQ(BrightPixels(0.0f, 0.75f, 1.0f, 1.0f), 0);
    // Only the last tenth has to be empty, so the text may run past the middle without failing the
    // test.
    EXPECT_EQ(BrightPixels(0.9f, 0.25f, 1.0f, 0.75f), 0);
    // Realigning a label that has already been drawn must move its glyphs in the next frame.
    label->alignment = TextAnchor::MiddleRight;
    Frame();
    EXPECT_EQ(BrightPixels(0.0f, 0.25f, 0.2f, 0.75f), 0);
    EXPECT_GT(BrightPixels(0.5f, 0.25f, 1.0f, 0.75f), 100);
}

TEST_F(UiRenderTest, LongTextWrapsOntoMoreLinesInsteadOfLeavingItsRectangle) {
    Text* label = Element("Tip", {0.25f, 0.0f}, {0.75f, 1.0f})->AddComponent<Text>();
    label->text("Equip a weapon in the weapons loadout");
    label->fontSize = 12;
    Frame();
    // The label spans 0.25 to 0.75 of the width; the checks begin a hundredth outside it on either
    // side, which leaves a little room at the edges.
    EXPECT_EQ(BrightPixels(0.0f, 0.0f, 0.24f, 1.0f), 0);
    EXPECT_EQ(BrightPixels(0.76f, 0.0f, 1.0f, 1.0f), 0);
    EXPECT_GT(BrightPixels(0.25f, 0.0f, 0.75f, 1.0f), 100);
}

struct FillCase {
    const char* name;
    FillMethod method;
    // Both points lie in the middle of their half, well away from the fill's edge, so a small
    // rounding of that edge cannot change the result.
    Vector2 filled;  // a point of the screen that the half fill covers
    Vector2 empty;   // and one it leaves
};

class UiFillTest : public UiRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFillTest, AHalfFilledImageShowsHalfOfItself) {
    Image* bar = Element("Recharge", {0, 0}, {1, 1})->AddComponent<Image>();
    bar->color(Color::red());
    bar->type = ImageType::Filled;
    bar->fillMethod = GetParam().method;
    bar->fillAmount(0.5f);
    Frame();
    const Vector2 in = GetParam().filled;
    const Vector2 out = GetParam().empty;
    EXPECT_TRUE(Near(FramePixel(in.x, in.y), Color::red())) << FramePixel(in.x, in.y);
    // The unfilled half must not be drawn at all: the black background shows through it.
    EXPECT_TRUE(Near(FramePixel(out.x, out.y), Color::black())) << FramePixel(out.x, out.y);
}

INSTANTIATE_TEST_SUITE_P(Methods, UiFillTest,
                         ::testing::Values(FillCase{"Horizontal", FillMethod::Horizontal, {0.25f, 0.5f}, {0.75f, 0.5f}},
                                           FillCase{"Vertical", FillMethod::Vertical, {0.5f, 0.25f}, {0.5f, 0.75f}},
                                           // From the top, clockwise: the right half.
                                           FillCase{"Radial360", FillMethod::Radial360, {0.75f, 0.5f}, {0.25f, 0.5f}}),
                         CaseName());

TEST_F(UiRenderTest, ARawImageShowsWhatARenderTargetsCameraSees) {
    FlatLight();
    auto radar = RenderTexture::Create(32, 32);
    // The radar scene lies 200 units to the side, outside the main camera's view, so blue can
    // reach the frame only through the texture. This camera looks straight down at the cube, which
    // puts it in the middle of the image.
    Camera* above = MakeCamera({200, 10, 0}, {200, 0, 0}, "Untagged");
    above->targetTexture(radar);
    MakeCube({200, 0, 0}, Color::blue(), 4.0f);
    RawImage* screen = Element("Radar", {0.5f, 0.5f}, {1.0f, 1.0f})->AddComponent<RawImage>();
    screen->texture(radar);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.75f, 0.75f), Color::blue())) << FramePixel(0.75f, 0.75f);
    EXPECT_TRUE(Near(FramePixel(0.25f, 0.25f), Color::black())) << FramePixel(0.25f, 0.25f);
}

TEST_F(UiRenderTest, ScreenCanvasesDrawOverTheWorld) {
    FlatLight();
    MakeCube(Vector3::zero(), Color::green(), 5.0f);
    Element("Panel", {0.4f, 0.4f}, {0.6f, 0.6f})->AddComponent<Image>()->color(Color::red());
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::red())) << FramePixel(0.5f, 0.5f);
    // This point is just left of the panel, which starts at 0.4, and still on the cube, so it
    // shows that the world was drawn and the panel covers only its own part.
    EXPECT_TRUE(Near(FramePixel(0.35f, 0.5f), Color::green())) << FramePixel(0.35f, 0.5f);
}

TEST_F(UiRenderTest, AWorldCanvasShowsInTheViewBehindNearerSurfaces) {
    FlatLight();
    // 4 x 2 world units.
    WorldBoard("StatsBoard", Vector3::zero(), 0.02f, Color::red());
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::red())) << FramePixel(0.5f, 0.5f);
    // The cube stands between the camera at z -10 and the board at z 0. It must hide the board's
    // middle, where a screen canvas would have stayed on top.
    MakeCube({0, 0, -2}, Color::green(), 0.5f);
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::green())) << FramePixel(0.5f, 0.5f);
}

// Two boards one behind the other, made in either order: the nearer covers the farther where
// they overlap, and the farther shows round it.
struct OverlapCase {
    const char* name;
    bool nearerMadeFirst;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class WorldBoardOverlapTest : public UiRenderTest, public ::testing::WithParamInterface<OverlapCase> {};

// Seen from z -10, the nearer board is 4 wide at distance 10 and the farther 12 wide at distance
// 15, so the farther looks twice as wide (0.8 against 0.4 per unit of distance) and shows on both
// sides.
TEST_P(WorldBoardOverlapTest, TheNearerBoardCoversTheFartherOne) {
    FlatLight();
    const auto nearer = [this] { WorldBoard("Nearer", Vector3::zero(), 0.02f, Color::red()); };
    const auto farther = [this] { WorldBoard("Farther", {0, 0, 5}, 0.06f, Color::blue()); };
    // Both orders must give the same picture, so that depth and not creation order decides which
    // board is on top.
    if (GetParam().nearerMadeFirst) {
        nearer();
        farther();
    } else {
        farther();
        nearer();
    }
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::red())) << FramePixel(0.5f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.7f, 0.5f), Color::blue())) << FramePixel(0.7f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Orders, WorldBoardOverlapTest,
                         ::testing::Values(OverlapCase{"NearerMadeFirst", true}, OverlapCase{"FartherMadeFirst", false}),
                         CaseName());

}  // namespace
