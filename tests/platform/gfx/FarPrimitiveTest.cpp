/*
 * Checks the mesh that each primitive shape offers for use at a distance. The case says whether
 * the shape should get a coarser one: a round shape must come back with at most half the triangles
 * in the same bounds, a flat one must come back as the very mesh used up close.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Mesh.h"

using namespace engine;

namespace {

struct FarCase {
    const char* name;
    PrimitiveType type;
    bool coarser;
};

class FarPrimitiveTest : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarPrimitiveTest, KeepsTheShapesSizeWithFewerTrianglesWhereTheShapeIsRound) {
    const FarCase c = GetParam();
    const auto near = Mesh::Primitive(c.type);
    const auto far = Mesh::FarPrimitive(c.type);
    ASSERT_FALSE(far->triangles().empty());
    EXPECT_EQ(Mesh::FarPrimitive(c.type), far) << "shared, like the primitive itself";
    if (!c.coarser) {
        EXPECT_EQ(far, near);
        return;
    }
    // Compared as a ratio, so it holds whether the list counts triangles or their indices.
    EXPECT_LE(far->triangles().size() * 2, near->triangles().size());
    // Fewer corners around a curve can miss its widest point on an axis, so size and centre are
    // compared axis by axis.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far->bounds().extents[axis], near->bounds().extents[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(far->bounds().center[axis], near->bounds().center[axis], 1e-4f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FarPrimitiveTest,
                         ::testing::Values(FarCase{"Sphere", PrimitiveType::Sphere, true},
                                           FarCase{"Capsule", PrimitiveType::Capsule, true},
                                           FarCase{"Cylinder", PrimitiveType::Cylinder, true},
                                           FarCase{"Cube", PrimitiveType::Cube, false},
                                           FarCase{"Plane", PrimitiveType::Plane, false}),
                         [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

}  // namespace
