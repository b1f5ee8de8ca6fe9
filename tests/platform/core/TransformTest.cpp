#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {

class TransformTest : public ::testing::Test {
protected:
    // Poses are checked to a tenth of a millimetre.
    static void ExpectNear(Vector3 actual, Vector3 expected) { support::ExpectNear(actual, expected, 1e-4f); }

    Runtime runtime;
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& child = GameObject::Create("child")->transform();
    void SetUp() override {
        parent.position({10, 0, 0});
        parent.rotation(Quaternion::Euler(0, 90, 0));
        parent.localScale({2, 2, 2});
    }
};

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    child.position({10, 0, 2});
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {10, 0, 2});
    ExpectNear(child.localPosition(), {-1, 0, 0});

    Transform& other = GameObject::Create("other")->transform();
    other.localPosition({1, 0, 0});
    other.SetParent(&parent, false);
    ExpectNear(other.localPosition(), {1, 0, 0});
    ExpectNear(other.position(), {10, 0, -2});
}

TEST_F(TransformTest, PointsAndDirectionsGoBothWays) {
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent.forward(), {1, 0, 0});
    ExpectNear(parent.right(), {0, 0, -1});
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
    parent.Translate({0, 0, 1});
    ExpectNear(parent.position(), {11, 0, 0});
    parent.Translate({0, 0, 1}, Space::World);
    ExpectNear(parent.position(), {11, 0, 1});
    parent.Rotate({0, 90, 0});
    EXPECT_NEAR(parent.eulerAngles().y, 180.0f, 1e-3f);
    Transform& t = GameObject::Create("t")->transform();
    t.rotation(Quaternion::Euler(90, 0, 0));
    t.Rotate({0, 90, 0}, Space::World);
    ExpectNear(t.up(), Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * Vector3::up()));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.position({0, 0, 0});
    child.LookAt(Vector3{0, 5, 5});
    ExpectNear(child.forward(), Vector3{0, 1, 1}.normalized());
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindWalksPaths) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    a.SetParent(&parent);
    b.SetParent(&parent);
    child.SetParent(&a);
    EXPECT_EQ(parent.GetChild(0), &a);
    EXPECT_EQ(parent.Find("a/child"), &child);
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    // A parent cannot go under its own descendant.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
}

// Physics mirrors poses by these stamps: a move anywhere up the chain shows in the
// child's chain stamp, a read does not, and a new parent raises the hierarchy version.
TEST_F(TransformTest, ChainStampsRiseOnWritesUpTheChainAndNotOnReads) {
    child.SetParent(&parent);
    std::uint64_t seen = Transform::CurrentStamp();
    (void)child.position();
    (void)parent.rotation();
    EXPECT_LE(child.ChainStamp(), seen);

    parent.localPosition({1, 2, 3});
    EXPECT_GT(child.ChainStamp(), seen);
    seen = Transform::CurrentStamp();
    child.Rotate({0, 10, 0});
    EXPECT_GT(child.ChainStamp(), seen);
    EXPECT_LE(parent.ChainStamp(), seen);

    std::uint64_t version = Transform::HierarchyVersion();
    child.SetParent(nullptr);
    EXPECT_GT(Transform::HierarchyVersion(), version);
    version = Transform::HierarchyVersion();
    Transform& held = GameObject::Create("held")->transform();
    held.SetParent(&parent);
    Object::Destroy(&held.gameObject());  // leaves its parent at once
    EXPECT_GT(Transform::HierarchyVersion(), version);
}

}  // namespace
