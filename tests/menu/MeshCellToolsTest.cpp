/*
 * Tests two mesh tools: one gives the whole mesh the texture coordinate of a single grid cell, the
 * other logs and keeps the x and y of the mesh's vertices. Build() puts one cube mesh on two
 * objects, adds the cell tool to the first and runs a frame so that it starts. Later cells arrive
 * through static data: Waiting() writes a column and a row, and SetEmUvis() takes them over. The
 * log lists inherited from the fixture show what a call did, or that it did nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevToolsFixture.h"
#include "menu/ReadUVsFromObject.h"
#include "menu/SetUvis.h"
#include "platform/gfx/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/CaseName.h"

namespace {

using engine::Vector2;

// Two objects drawn with one mesh, the first carrying the cell tool: column 5, row 2 of an
// 8 x 8 grid.
class MeshCellToolsTest : public DevToolsFixture {
protected:
    void Build(float pixelSize = 8.0f) {
        mesh = engine::Mesh::BuildPrimitive(engine::PrimitiveType::Cube);
        LoadScene("MeshCell", [this, pixelSize] {
            engine::GameObject* cube = engine::GameObject::Create("Cell Cube");
            cube->AddComponent<engine::MeshFilter>(mesh);
            auto* tool = cube->AddComponent<SetUvis>();
            // The tool divides by this: column 5 with size 8 gives 5 / 8 = 0.625.
            tool->pixelSize = pixelSize;
            tool->tileXU = 5.0f;
            tool->tileYV = 2.0f;
            cell = tool;
            engine::GameObject::Create("Twin")->AddComponent<engine::MeshFilter>(mesh);
        });
        // The first frame starts the tool, which applies the cell set above.
        Frames(1);
    }
    // True when every vertex of the mesh has that texture coordinate.
    bool EveryVertexAt(Vector2 uv) const {
        // The count is compared first, since a mesh without coordinates would otherwise pass the
        // loop with nothing checked.
        if (mesh->uv().size() != static_cast<std::size_t>(mesh->vertexCount())) return false;
        // Exact comparison works because eighths have an exact float value.
        for (const Vector2& each : mesh->uv())
            if (each.x != uv.x || each.y != uv.y) return false;
        return true;
    }
    // The values go into class-wide data, not into the tool, and wait there until SetEmUvis() is
    // called.
    static void Waiting(int x, int y) {
        ColorCOordinates_Static_Data::xUvi = x;
        ColorCOordinates_Static_Data::yUvi = y;
    }

    std::shared_ptr<engine::Mesh> mesh;
    engine::Handle<SetUvis> cell;
};

TEST_F(MeshCellToolsTest, AtStartTheWholeSharedMeshShowsTheSceneCell) {
    Build();
    // 5 / 8 and 2 / 8: the twin, drawn with the same mesh, shows it too.
    EXPECT_TRUE(EveryVertexAt({0.625f, 0.25f}));
    // A cube has 24 vertices, four for each of its six faces, as faces do not share corners.
    EXPECT_EQ(cell->uvis.size(), 24u);
}

TEST_F(MeshCellToolsTest, AWaitingCellIsAppliedOnceAndTheSecondCallDoesNothing) {
    Build();
    Waiting(3, 7);
    ColorCOordinates_Static_Data::executedOnce = true;
    // Lines logged during the build are dropped so that the exact list below holds this call
    // alone.
    infos.clear();
    cell->SetEmUvis();
    // 3 / 8 = 0.375 and 7 / 8 = 0.875.
    EXPECT_TRUE(EveryVertexAt({0.375f, 0.875f}));
    EXPECT_EQ(infos, (std::vector<std::string>{"Object Static X= 3", "Object Static Y= 7", "ObjectUVis X= 3",
                                               "ObjectUVis Y= 7"}));
    // 100 in either field means that no cell is waiting, so taking a cell also clears it.
    EXPECT_EQ(ColorCOordinates_Static_Data::xUvi, 100);
    EXPECT_EQ(ColorCOordinates_Static_Data::yUvi, 100);
    EXPECT_FALSE(ColorCOordinates_Static_Data::executedOnce);

    // An unchanged version shows that the mesh was not written at all, not even with the same
    // values.
    const std::uint64_t version = mesh->version();
    cell->SetEmUvis();
    EXPECT_EQ(mesh->version(), version);
    EXPECT_EQ(infos.size(), 4u);
    EXPECT_EQ(cell->tileXU, 3.0f);
}

TEST_F(MeshCellToolsTest, TheCellWaitingInAFreshGameIsTheCorner) {
    Build();
    // With no call to Waiting(), the static data's own starting values are taken: column 0 and row
    // 0 replace the scene's 5 and 2.
    cell->SetEmUvis();
    EXPECT_TRUE(EveryVertexAt({0.0f, 0.0f}));
}

struct NoCellCase {
    const char* name;
    int x;
    int y;
};

class NoCellWaiting : public MeshCellToolsTest, public ::testing::WithParamInterface<NoCellCase> {};

TEST_P(NoCellWaiting, LeavesTheMeshAndTheCellAsTheyAre) {
    Build();
    Waiting(GetParam().x, GetParam().y);
    infos.clear();
    cell->SetEmUvis();
    // One field at 100 is enough to stop the call: the scene's cell stays in the mesh, and a valid
    // number in the other field is left waiting.
    EXPECT_TRUE(EveryVertexAt({0.625f, 0.25f}));
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(ColorCOordinates_Static_Data::xUvi, GetParam().x);
    EXPECT_EQ(ColorCOordinates_Static_Data::yUvi, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Table, NoCellWaiting,
                         ::testing::Values(NoCellCase{"NoColumn", 100, 3}, NoCellCase{"NoRow", 3, 100},
                                           NoCellCase{"Neither", 100, 100}),
                         CaseName());

TEST_F(MeshCellToolsTest, WithoutACellSizeTheMeshKeepsItsCoordinatesAndSaysWhy) {
    Build(0.0f);
    // A second, untouched cube supplies the expected coordinates, since the tool has already had
    // its chance to change the first.
    const std::vector<Vector2> before = engine::Mesh::BuildPrimitive(engine::PrimitiveType::Cube)->uv();
    ASSERT_EQ(mesh->uv().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(mesh->uv()[i].x, before[i].x);
        EXPECT_EQ(mesh->uv()[i].y, before[i].y);
    }
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(MeshCellToolsTest, TheReadOutLogsTheCountAndEachVertexsXAndYAndKeepsThePairs) {
    LoadScene("MeshReadOut", [] {
        auto triangle = engine::Mesh::Create();
        // No texture coordinates are set on this mesh: the logged pairs are the x and y of these
        // positions, and z is dropped.
        triangle->vertices({{1.5f, -2.0f, 9.0f}, {0.25f, 3.0f, 0.0f}, {-7.0f, 0.5f, 1.0f}});
        engine::GameObject* shape = engine::GameObject::Create("Triangle");
        shape->AddComponent<engine::MeshFilter>(triangle);
        shape->AddComponent<ReadUVsFromObject>();
    });
    Frames(1);
    // At least four lines must exist before stepping back four from the end; earlier lines may
    // come from elsewhere.
    ASSERT_GE(infos.size(), 4u);
    const std::vector<std::string> lastLines(infos.end() - 4, infos.end());
    EXPECT_EQ(lastLines, (std::vector<std::string>{"Uv's count = 3", "Vector2( 1.5, -2)", "Vector2( 0.25, 3)",
                                                   "Vector2( -7, 0.5)"}));
    const auto* reader = engine::GameObject::Find("Triangle")->GetComponent<ReadUVsFromObject>();
    ASSERT_EQ(reader->uvis.size(), 3u);
    EXPECT_EQ(reader->uvis[2].x, -7.0f);
    EXPECT_EQ(reader->uvis[2].y, 0.5f);
}

}  // namespace
