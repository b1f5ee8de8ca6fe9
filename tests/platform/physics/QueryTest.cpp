/*
 * Checks ray, sphere cast and overlap queries against small scenes with known distances. Most
 * tests place boxes and balls along the Z axis and cast from near the origin, so each expected
 * distance is a centre minus a half size or radius. Many query without stepping first: new and
 * moved colliders must be visible at once.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class QueryTest : public PhysicsFixture {};

TEST_F(QueryTest, RayGivesPointNormalDistanceColliderObjectAndBody) {
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    Rigidbody* ball = Ball("Ball", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The ball's centre is at 5 and its radius is 0.5, so the ray meets it at 4.5, well before the
    // wall's face at 9.5.
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.gameObject(), &ball->gameObject());
    EXPECT_EQ(hit.rigidbody.get(), ball);
    EXPECT_EQ(hit.collider.get(), ball->GetComponent<Collider>());

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::DefaultRaycastLayers));
    Object::Destroy(&ball->gameObject());
    // Destruction is deferred, so a step has to pass before the ball is gone.
    Steps(1);
    // The kept hit reads null once its collider is gone.
    EXPECT_EQ(hit.gameObject(), nullptr);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // The wall's face is at 9.5, just out of reach of 9.0. A ray of no length finds nothing
    // either.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0.0f));
}

// The bullet's ray starts where the bullet is: a collider around that point is not hit,
// the next one along is.
TEST_F(QueryTest, ARayThatStartsInsideAColliderDoesNotReportIt) {
    Box("AroundBox", {0, 0, 0}, {2, 2, 2});
    Ball("AroundBall", {0, 0, 0.5f}, 1.5f);
    GameObject* capsule = GameObject::Create("AroundCapsule");
    capsule->AddComponent<CapsuleCollider>()->direction(2);
    Box("Ahead", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0.5f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ahead");
    // The box ahead begins at z = 4 and the ray at 0.5. The distance counts from the ray's start,
    // not from where it leaves the colliders around it.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // The list form leaves out the surrounding colliders as well, so one hit remains.
    auto all = Physics::RaycastAll({0, 0, 0.5f}, {0, 0, 1});
    ASSERT_EQ(all.size(), 1u);
    // Backwards out of all three: nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0.5f}, {0, 0, -1}));
}

struct TriggerCase {
    const char* what;
    bool globalHits;
    QueryTriggerInteraction interaction;
    const char* expected;
};

TEST_F(QueryTest, TriggersCountInQueriesOnlyWhenAskedOrByTheGlobalSetting) {
    GameObject* zone = Box("Zone", {0, 0, 3}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger(true);
    Box("Wall", {0, 0, 8}, {2, 2, 2});
    // An explicit choice beats the global setting: "ignored" runs with the global on and still
    // reaches the wall, while "collide" runs with it off and stops at the zone.
    const TriggerCase cases[] = {
        {"global on", true, QueryTriggerInteraction::UseGlobal, "Zone"},
        {"global off", false, QueryTriggerInteraction::UseGlobal, "Wall"},
        {"ignored", true, QueryTriggerInteraction::Ignore, "Wall"},
        {"collide", false, QueryTriggerInteraction::Collide, "Zone"},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::queriesHitTriggers(c.globalHits);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers, c.interaction));
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
        auto inside = Physics::OverlapSphere({0, 0, 3}, 0.5f, Physics::AllLayers, c.interaction);
        // The sphere lies wholly inside the zone and far from the wall, so the count shows whether
        // the trigger was seen: one or none.
        EXPECT_EQ(inside.size(), std::string(c.expected) == "Zone" ? 1u : 0u);
    }
}

TEST_F(QueryTest, LayerMasksChooseWhatQueriesSee) {
    GameObject* near = Box("Near", {0, 0, 3}, {2, 2, 2});
    near->layer(8);
    GameObject* far = Box("Far", {0, 0, 8}, {2, 2, 2});
    far->layer(9);
    RaycastHit hit;
    // The near box stands in the way, but its layer is not in the mask, so the ray goes on to the
    // far one.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::Of({9})));
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Of({10})));
    // The ignore-raycast layer is out of the default mask.
    near->layer(2);
    far->layer(2);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Naming the layer outright still finds both boxes; its complement finds neither.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 10.0f, LayerMask::Of({2})).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 10.0f, ~LayerMask::Of({2})).size(), 0u);
}

TEST_F(QueryTest, RaycastAllGivesEveryColliderNearestFirst) {
    // Created out of order along the ray, so a list in order of creation would fail the checks
    // below.
    Box("C", {0, 0, 9}, {1, 1, 1});
    Box("A", {0, 0, 3}, {1, 1, 1});
    Box("B", {0, 0, 6}, {1, 1, 1});
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "A");
    EXPECT_EQ(hits[1].gameObject()->name(), "B");
    EXPECT_EQ(hits[2].gameObject()->name(), "C");
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
}

TEST_F(QueryTest, SphereCastSkipsWhatItStartsInAndReportsHowFarTheSphereWent) {
    Box("Start", {0, 0, 0}, {1, 1, 1});
    Box("Wall", {0, 0, 10}, {10, 10, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 2.0f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    // The distance is how far the sphere's centre travelled: the wall's face at 9.5 less the
    // radius of 2. The hit point lies on the face itself.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-2f);
    // Passes beside a thin post that a ray along the same line would miss as well.
    Box("Post", {1.5f, 0, 5}, {0.2f, 0.2f, 0.2f});
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 2.0f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Post");
    // The post's near edge is at x = 1.4, z = 4.9. A sphere of radius 2 touches it when its centre
    // is about 1.43 short of that, near z = 3.47, so a cast of 3 ends too soon.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 2.0f, {0, 0, 1}, hit, 3.0f));
}

TEST_F(QueryTest, OverlapSphereFindsCollidersByTheirNearestPointInTheOrderTheyJoined) {
    Box("Big", {10, 0, 0}, {16, 2, 2});
    Ball("Near", {3, 0, 0});
    Ball("Far", {6, 0, 0});
    auto found = Physics::OverlapSphere({0, 0, 0}, 4.0f);
    // Near's surface begins at 2.5, within the radius of 4, and Far's at 5.5, beyond it.
    ASSERT_EQ(found.size(), 2u);
    // The box's centre is 10 away but its nearest face is 2 away.
    EXPECT_EQ(found[0]->gameObject().name(), "Big");
    EXPECT_EQ(found[1]->gameObject().name(), "Near");
    std::vector<Handle<Collider>> kept;
    // The return value is the number found; a radius of 7 takes in Far too.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 7.0f, kept), 3);
}

TEST_F(QueryTest, QueriesSeeCollidersWhereCodeMovedThemThisFrame) {
    GameObject* wall = Box("Wall", {0, 0, 5}, {2, 2, 2});
    Steps(1);
    wall->transform().position({0, 0, 50});
    // No step has run since the move. If the query used the old place, it would hit at 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
    Rigidbody* ball = Ball("Ball", {0, 0, 10});
    ball->velocity({0, 0, 10});
    Steps(10);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    // Compared with the ball's own transform, so the check holds whatever exact distance ten steps
    // carried it. Gravity is off, which keeps it on the ray's line.
    EXPECT_NEAR(hit.distance, ball->transform().position().z - 0.5f, 1e-3f);
}

}  // namespace
