#include <gtest/gtest.h>

#include <string>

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

// Physics mirrors poses through watchers: a move anywhere up the chain tells the
// child's watcher, a read does not, and a new parent raises the hierarchy version.
struct CountingWatcher : Transform::Watcher {
    void TransformMoved() override { ++moves; }
    int moves = 0;
};

TEST_F(TransformTest, WatchersHearWritesUpTheChainAndNotReads) {
    child.SetParent(&parent);
    CountingWatcher onChild;
    CountingWatcher onParent;
    child.Watch(onChild);
    parent.Watch(onParent);
    (void)child.position();
    (void)parent.rotation();
    EXPECT_EQ(onChild.moves, 0);

    parent.localPosition({1, 2, 3});
    EXPECT_EQ(onChild.moves, 1);
    child.Rotate({0, 10, 0});
    EXPECT_EQ(onChild.moves, 2);
    EXPECT_EQ(onParent.moves, 1);
    Transform::Unwatch(onChild);
    parent.localPosition({3, 2, 1});
    EXPECT_EQ(onChild.moves, 2);

    std::uint64_t version = Transform::HierarchyVersion();
    child.SetParent(nullptr);
    EXPECT_GT(Transform::HierarchyVersion(), version);
    version = Transform::HierarchyVersion();
    Transform& held = GameObject::Create("held")->transform();
    held.SetParent(&parent);
    Object::Destroy(&held.gameObject());  // leaves its parent at once
    EXPECT_GT(Transform::HierarchyVersion(), version);
}

TEST_F(TransformTest, AWatcherOutlivingItsTransformIsLetGo) {
    CountingWatcher watcher;
    {
        Transform& gone = GameObject::Create("gone")->transform();
        gone.Watch(watcher);
        Object::Destroy(&gone.gameObject());
    }
    runtime.RunFrame(0.02);  // the object is freed at the end of the frame
    Transform& other = GameObject::Create("other")->transform();
    other.Watch(watcher);  // would follow a freed link if the old one were kept
    other.localPosition({1, 0, 0});
    EXPECT_EQ(watcher.moves, 1);
}

// A watcher that took note of a move hears nothing more until it re-arms, however often the
// parent moves; once re-armed it hears the next move, even one that finds the chain stale.
TEST_F(TransformTest, AWatcherHearsAParentMoveAgainOnceReArmed) {
    child.SetParent(&parent);
    Transform& grandchild = GameObject::Create("grandchild")->transform();
    grandchild.SetParent(&child);
    CountingWatcher onGrandchild;
    grandchild.Watch(onGrandchild);
    parent.localPosition({1, 2, 3});
    parent.localPosition({2, 2, 3});
    EXPECT_EQ(onGrandchild.moves, 1);
    onGrandchild.Rearm();  // no read since: the chain stays stale
    parent.localPosition({3, 2, 3});
    EXPECT_EQ(onGrandchild.moves, 2);
    grandchild.localPosition({0, 1, 0});  // its own writes are always heard
    EXPECT_EQ(onGrandchild.moves, 3);
    onGrandchild.Rearm();
    child.Rotate({0, 10, 0});
    EXPECT_EQ(onGrandchild.moves, 4);

    // A watcher linked in under a stale chain hears the next move too.
    CountingWatcher late;
    grandchild.Watch(late);
    parent.localScale({1, 1, 1});
    EXPECT_EQ(late.moves, 1);
    // And a subtree moved under a stale parent is heard when the new parent moves.
    Transform& other = GameObject::Create("other")->transform();
    other.localPosition({5, 0, 0});
    onGrandchild.Rearm();
    int before = onGrandchild.moves;
    child.SetParent(&other, false);
    EXPECT_EQ(onGrandchild.moves, before + 1);
    onGrandchild.Rearm();
    other.localPosition({6, 0, 0});
    EXPECT_EQ(onGrandchild.moves, before + 2);
    Vector3 expected = Vector3{6, 0, 0} + child.localPosition() +
                       child.localRotation() * Vector3::Scale(child.localScale(), grandchild.localPosition());
    ExpectNear(grandchild.position(), expected);
}

// Every kind of change reaches a cached pose five levels down.
struct ChainChange {
    const char* name;
    void (*apply)(Transform& root, Transform& middle, Transform& other);
};

class CachedPoseTest : public TransformTest, public ::testing::WithParamInterface<ChainChange> {
protected:
    // The parent, then five limbs below it, each with the same local pose.
    std::vector<Transform*> Chain(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::one()) {
        std::vector<Transform*> chain{&parent};
        for (int level = 0; level < 5; ++level) {
            Transform& t = GameObject::Create("limb")->transform();
            t.SetParent(chain.back(), false);
            t.localPosition(position);
            t.localRotation(rotation);
            t.localScale(scale);
            chain.push_back(&t);
        }
        return chain;
    }
    // What a change may move the middle limb under.
    Transform& Other() {
        Transform& other = GameObject::Create("other")->transform();
        other.position({-4, 1, 2});
        other.rotation(Quaternion::Euler(30, 0, 0));
        return other;
    }
};

// The world pose computed afresh from the local values, up the chain.
Matrix4x4 WalkedMatrix(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() != nullptr ? WalkedMatrix(*t.parent()) * local : local;
}

Quaternion WalkedRotation(const Transform& t) {
    return t.parent() != nullptr ? WalkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

Vector3 WalkedScale(const Transform& t) {
    return t.parent() != nullptr ? Vector3::Scale(WalkedScale(*t.parent()), t.localScale()) : t.localScale();
}

TEST_P(CachedPoseTest, ADeepReadFollowsTheChange) {
    std::vector<Transform*> chain = Chain({0.5f, 0.25f, 0}, Quaternion::Euler(0, 0, 20));
    Transform& leaf = *chain.back();
    Transform& other = Other();
    (void)leaf.position();  // the cache is filled before the change
    GetParam().apply(parent, *chain[2], other);
    ExpectNear(leaf.position(), WalkedMatrix(leaf).GetPosition());
    ExpectNear(leaf.forward(), WalkedMatrix(leaf).MultiplyVector(Vector3::forward()).normalized());
    ExpectNear(leaf.lossyScale(), Vector3::Scale(leaf.parent()->lossyScale(), leaf.localScale()));
    ExpectNear(leaf.TransformPoint({1, 1, 1}), WalkedMatrix(leaf).MultiplyPoint3x4({1, 1, 1}));
}

// The cached values are the very bits a walk up the parents gives, whatever was read before.
TEST_P(CachedPoseTest, ACachedReadIsTheWalkToTheBit) {
    std::vector<Transform*> chain = Chain({0.5f, 0.25f, 0.125f}, Quaternion::Euler(10, 5, 20), {1.0f, 1.5f, 0.75f});
    Transform& other = Other();
    (void)chain.back()->position();
    (void)chain[3]->localToWorldMatrix();
    GetParam().apply(parent, *chain[2], other);
    (void)chain[4]->rotation();  // a pose read part way down, before the leaf's
    for (std::size_t level = 0; level < chain.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Transform* t = chain[level];
        Matrix4x4 walked = WalkedMatrix(*t);
        Matrix4x4 cached = t->localToWorldMatrix();
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) EXPECT_EQ(cached.m[row][col], walked.m[row][col]);
        Vector3 position = t->parent() != nullptr ? WalkedMatrix(*t->parent()).MultiplyPoint3x4(t->localPosition())
                                                  : t->localPosition();
        Quaternion rotation = WalkedRotation(*t);
        Vector3 scale = WalkedScale(*t);
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        Vector3 s = t->lossyScale();
        EXPECT_EQ(p.x, position.x);
        EXPECT_EQ(p.y, position.y);
        EXPECT_EQ(p.z, position.z);
        EXPECT_EQ(q.x, rotation.x);
        EXPECT_EQ(q.y, rotation.y);
        EXPECT_EQ(q.z, rotation.z);
        EXPECT_EQ(q.w, rotation.w);
        EXPECT_EQ(s.x, scale.x);
        EXPECT_EQ(s.y, scale.y);
        EXPECT_EQ(s.z, scale.z);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CachedPoseTest,
    ::testing::Values(
        ChainChange{"RootLocalPosition", [](Transform& r, Transform&, Transform&) { r.localPosition({1, 5, 1}); }},
        ChainChange{"RootRotation", [](Transform& r, Transform&, Transform&) { r.rotation(Quaternion::Euler(0, 45, 10)); }},
        ChainChange{"RootScale", [](Transform& r, Transform&, Transform&) { r.localScale({1, 3, 1}); }},
        ChainChange{"MiddleWorldPosition", [](Transform&, Transform& m, Transform&) { m.position({0, 9, 0}); }},
        ChainChange{"MiddleRotate", [](Transform&, Transform& m, Transform&) { m.Rotate({0, 30, 0}); }},
        ChainChange{"MiddleReparentedKeepingLocal",
                    [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }},
        ChainChange{"MiddleReparentedKeepingWorld",
                    [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, true); o.Translate({2, 0, 0}); }},
        ChainChange{"MiddleDestroyedLeavesItsParent",
                    [](Transform&, Transform& m, Transform&) {
                        Object::Destroy(&m.gameObject());
                        m.localPosition({7, 0, 0});
                    }}),
    [](const ::testing::TestParamInfo<ChainChange>& info) { return std::string(info.param.name); });

}  // namespace
