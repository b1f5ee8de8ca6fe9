/*
 * Checks that cubes sharing a mesh are drawn together while each keeps its own colour, place and
 * visibility. The tests set up flat light and a camera ten units back, render a frame, then
 * compare pixels with the material colours. Changes made between frames must show in the next
 * render, so stale per-object data would appear as a cube in its old place or colour.
 */
#include "OffscreenFixture.h"

using namespace engine;

namespace {

// All five differ, so colours handed to the wrong cube would be noticed.
constexpr Color kColors[5] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.9f, 0.1f}, {0.1f, 0.1f, 0.9f},
                              {0.9f, 0.9f, 0.1f}, {0.1f, 0.9f, 0.9f}};

class InstancedDrawTest : public OffscreenFixture {
protected:
    // Five cubes in a row across the view, each with a material of its own colour.
    static std::vector<GameObject*> RowOfCubes(const Color (&colors)[5]) {
        std::vector<GameObject*> cubes;
        // The cubes stand at x = -3.2, -1.6, 0, 1.6 and 3.2, with index 2 in the middle.
        for (int i = 0; i < 5; ++i) cubes.push_back(MakeCube({(i - 2) * 1.6f, 0, 0}, colors[i]));
        return cubes;
    }
    // Where cube i shows across the frame, 0..1.
    static float ColumnOf(int cube) { return 0.5f + (cube - 2) * 0.107f; }
};

TEST_F(InstancedDrawTest, SurfacesSharingAMeshAreOneDrawYetEachShowsItsOwnColour) {
    FlatLight();
    MakeCamera({0, 0, -10}, Vector3::zero());
    RowOfCubes(kColors);
    Frame();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(FramePixel(ColumnOf(i), 0.5f), kColors[i])) << "cube " << i << " " << FramePixel(ColumnOf(i), 0.5f);
    // Different materials must not split the batch; one draw per cube would give 5.
    EXPECT_EQ(renderer_->frameStats().drawCalls(), 1);
}

TEST_F(InstancedDrawTest, AMovedSurfaceIsDrawnWhereItIsNowAndADisabledOneNotAtAll) {
    FlatLight();
    MakeCamera({0, 0, -10}, Vector3::zero());
    std::vector<GameObject*> cubes = RowOfCubes(kColors);
    Frame();
    // Cube 0 goes above the middle one, so its old column must turn black and its colour appear at
    // height 0.75.
    cubes[0]->transform().position({0, 2.5f, 0});
    cubes[4]->GetComponent<MeshRenderer>()->enabled(false);
    // Hiding by inactive object and by disabled renderer are separate routes, and both must take
    // the cube out of the draw.
    cubes[3]->SetActive(false);
    Frame();
    EXPECT_TRUE(Near(FramePixel(ColumnOf(0), 0.5f), Color::black())) << FramePixel(ColumnOf(0), 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.75f), kColors[0])) << FramePixel(0.5f, 0.75f);
    EXPECT_TRUE(Near(FramePixel(ColumnOf(3), 0.5f), Color::black())) << FramePixel(ColumnOf(3), 0.5f);
    EXPECT_TRUE(Near(FramePixel(ColumnOf(4), 0.5f), Color::black())) << FramePixel(ColumnOf(4), 0.5f);
    cubes[4]->GetComponent<MeshRenderer>()->enabled(true);
    // The pointer in the list must not be used after this.
    Object::Destroy(cubes[2]);
    Frame();
    Frame();
    EXPECT_TRUE(Near(FramePixel(ColumnOf(4), 0.5f), kColors[4])) << FramePixel(ColumnOf(4), 0.5f);
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::black())) << FramePixel(0.5f, 0.5f);
}

TEST_F(InstancedDrawTest, AChildFollowsItsMovedParent) {
    FlatLight();
    MakeCamera({0, 0, -10}, Vector3::zero());
    GameObject* parent = GameObject::Create("Parent");
    GameObject* cube = MakeCube(Vector3::zero(), Color::green());
    cube->transform().SetParent(&parent->transform(), false);
    Frame();
    ASSERT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::green())) << FramePixel(0.5f, 0.5f);
    // 3.2 is the x of cube 4 in the usual row, so ColumnOf(4) tells where the child should appear.
    parent->transform().position({3.2f, 0, 0});
    Frame();
    EXPECT_TRUE(Near(FramePixel(0.5f, 0.5f), Color::black())) << FramePixel(0.5f, 0.5f);
    EXPECT_TRUE(Near(FramePixel(ColumnOf(4), 0.5f), Color::green())) << FramePixel(ColumnOf(4), 0.5f);
}

TEST_F(InstancedDrawTest, SeeThroughSurfacesBlendFarthestFirstWhateverTheirOrderOfCreation) {
    FlatLight();
    MakeCamera({0, 0, -10}, Vector3::zero());
    MakeCube({0, 0, -2}, Color{1.0f, 0.0f, 0.0f, 0.5f});  // near, made first
    MakeCube({0, 0, 2}, Color{0.0f, 0.0f, 1.0f, 0.5f});   // far
    Frame();
    // The near red goes over the far blue: more red than blue shows.
    const Color seen = FramePixel(0.5f, 0.5f);
    // Over black, blue first gives 0.5 blue, then red at half alpha leaves 0.5 red and 0.25 blue.
    // Drawing in order of creation would swap these two values and fail.
    EXPECT_GT(seen.r, seen.b + 0.1f) << seen;
}

}  // namespace
