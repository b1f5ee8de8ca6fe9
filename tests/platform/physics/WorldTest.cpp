#include "PhysicsFixture.h"

#include <cstdint>
#include <cstring>

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

class WorldTest : public PhysicsFixture {};

TEST_F(WorldTest, BodiesFallOnGravityAndRestOnTheFloor) {
    Floor();
    Rigidbody* ball = Ball("Ball", {0, 3, 0}, 0.5f, true);
    Steps(10);
    EXPECT_NEAR(ball->velocity().y, -9.81f * 0.2f, 0.05f);
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(WorldTest, ABodyUnderATransformThatCodeMovesFollowsIt) {
    GameObject* holder = GameObject::Create("Holder");
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->transform().SetParent(&holder->transform());
    body->velocity({1, 0, 0});
    Steps(5);
    EXPECT_NEAR(body->transform().position().x, 0.1f, 1e-3f);
    holder->transform().position({0, 0, 20});
    Steps(1);
    // It went with its parent and kept its own motion.
    ExpectNear(body->transform().position(), {0.12f, 0, 20});
    ExpectNear(body->velocity(), {1, 0, 0});
}

// The step's own writes leave the body's pose unread; a parent moved before anything reads
// it must still reach the body (and the solid it holds).
TEST_F(WorldTest, AParentMovedRightAfterAStepCarriesItsBodyAlong) {
    GameObject* holder = GameObject::Create("Holder");
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->transform().SetParent(&holder->transform());
    body->velocity({1, 0, 0});
    Steps(5);
    holder->transform().position({0, 0, 20});
    Steps(1);
    holder->transform().position({0, 0, 40});
    EXPECT_EQ(Physics::OverlapSphere({0.12f, 0, 40}, 0.1f).size(), 1u);  // a query syncs first
    Steps(1);
    ExpectNear(body->transform().position(), {0.14f, 0, 40});
}

// Bodies nested under turned and scaled parents, as ragdoll limbs are: each falls freely
// in the world whatever the transforms above it.
TEST_F(WorldTest, NestedBodiesFallFreelyUnderTurnedAndScaledParents) {
    GameObject* root = GameObject::Create("Root");
    root->transform().position({1, 10, 2});
    root->transform().rotation(Quaternion::Euler(0, 45, 30));
    Rigidbody* hips = Ball("Hips", {1, 10, 2}, 0.2f, true);
    hips->transform().SetParent(&root->transform());
    Rigidbody* chest = Ball("Chest", {1, 11, 2}, 0.2f, true);
    chest->transform().SetParent(&hips->transform());
    GameObject* scaled = GameObject::Create("Scaled");
    scaled->transform().SetParent(&chest->transform());
    scaled->transform().localScale({2, 2, 2});
    Rigidbody* head = Ball("Head", {1, 12, 2}, 0.1f, true);
    head->transform().SetParent(&scaled->transform());
    Steps(25);
    // The step adds g dt to the speed, then moves: after n steps g dt² n (n + 1) / 2.
    float drop = 9.81f * 0.02f * 0.02f * 25.0f * 26.0f / 2.0f;
    const float tolerance = 0.002f;
    ExpectNear(hips->transform().position(), {1, 10 - drop, 2}, tolerance);
    ExpectNear(chest->transform().position(), {1, 11 - drop, 2}, tolerance);
    ExpectNear(head->transform().position(), {1, 12 - drop, 2}, tolerance);
}

TEST_F(WorldTest, ATriggerOnAChildOfABodyMovesWithTheBody) {
    Rigidbody* body = Ball("Body", {0, 0, 0});
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->transform().SetParent(&body->transform());
    sensor->transform().localPosition({0, 0, 1});
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->isTrigger(true);
    body->velocity({0, 0, 10});
    Steps(10);
    auto found = Physics::OverlapSphere({0, 0, 3}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].get(), sphere);
    EXPECT_EQ(sphere->attachedRigidbody(), body);
}

TEST_F(WorldTest, AKinematicBodyMovedByMovePositionPushesADynamicOne) {
    Rigidbody* pusher = Ball("Pusher", {0, 0, 0});
    pusher->isKinematic(true);
    Rigidbody* ball = Ball("Ball", {1.05f, 0, 0});
    for (int i = 1; i <= 20; ++i) {
        pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_GT(ball->transform().position().x, 1.6f);
    EXPECT_GT(ball->velocity().x, 1.0f);
}

TEST_F(WorldTest, EverySceneGetsAFreshWorld) {
    SceneManager::RegisterScene("physics-a", [this](Scene&) { Ball("Ball", {0, 0, 0}); });
    ASSERT_TRUE(runtime.LoadSceneNow("physics-a"));
    PhysicsWorld* first = PhysicsWorld::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 1u);
    ASSERT_TRUE(runtime.LoadSceneNow("physics-a"));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 1u);
    Steps(2);
}

// Bodies, colliders and joints going in every order, with steps between and without:
// under the address sanitizer this shows no dangling Bullet object.
TEST_F(WorldTest, RemovingBodiesCollidersAndJointsInAnyOrderIsSafe) {
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    Floor();
    for (const auto& order : orders) {
        for (bool stepBetween : {false, true}) {
            Rigidbody* a = Ball("A", {0, 2, 0}, 0.3f, true);
            Rigidbody* b = Ball("B", {0, 3, 0}, 0.3f, true);
            auto* joint = b->gameObject().AddComponent<CharacterJoint>();
            joint->connectedBody(a);
            b->gameObject().AddComponent<ConstantForce>()->force({0, 1, 0});
            Steps(2);
            GameObject* first = &a->gameObject();
            GameObject* second = &b->gameObject();
            Object* parts[3] = {a, b->GetComponent<Collider>(), joint};
            for (int k : order) {
                Object::Destroy(parts[k]);
                if (stepBetween) Steps(1);
            }
            Steps(2);
            // The same objects switched off and on again, then gone.
            second->SetActive(false);
            Steps(1);
            second->SetActive(true);
            Object::Destroy(first);
            Object::Destroy(second);
            Steps(2);
        }
    }
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 5.0f).size(), 1u);
}

// Shapes and attachments changing under a body that is moving: each change is seen by
// the next query, and nothing is left pointing at a shape that was replaced.
TEST_F(WorldTest, CollidersChangeShapeBodyAndKindWhileTheWorldSteps) {
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->velocity({0, 0.5f, 0});
    GameObject* arm = GameObject::Create("Arm");
    arm->transform().SetParent(&body->transform());
    arm->transform().localPosition({3, 0, 0});
    auto* sphere = arm->AddComponent<SphereCollider>();
    Steps(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody.get(), body);

    sphere->radius(2.0f);
    ASSERT_TRUE(Physics::Raycast({4.8f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), sphere);
    Steps(1);
    sphere->isTrigger(true);
    EXPECT_FALSE(
        Physics::Raycast({4.8f, 10, 0}, {0, -1, 0}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    sphere->isTrigger(false);
    Steps(1);

    // The body goes; the arm's collider stays where it is, now static.
    Object::Destroy(body);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    float height = arm->transform().position().y;
    Steps(5);
    EXPECT_FLOAT_EQ(arm->transform().position().y, height);

    // A body added under it takes it back.
    Rigidbody* again = arm->AddComponent<Rigidbody>();
    again->useGravity(false);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody.get(), again);
}

// A small pile of ragdoll-like bodies, stepped twice in fresh worlds.
std::uint64_t PileHash(Runtime& runtime) {
    SceneManager::RegisterScene("physics-pile", [](Scene&) {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().position({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size({40, 1, 40});
        for (int i = 0; i < 6; ++i) {
            Rigidbody* previous = nullptr;
            for (int k = 0; k < 4; ++k) {
                GameObject* part = GameObject::Create("Part");
                part->transform().position({0.3f * static_cast<float>(i), 2.0f + static_cast<float>(i) + 0.5f * k,
                                            0.1f * static_cast<float>(k)});
                part->transform().rotation(Quaternion::Euler(10.0f * k, 20.0f * i, 0));
                part->AddComponent<CapsuleCollider>()->height(0.5f);
                part->GetComponent<CapsuleCollider>()->radius(0.12f);
                auto* body = part->AddComponent<Rigidbody>();
                if (previous != nullptr) part->AddComponent<CharacterJoint>()->connectedBody(previous);
                previous = body;
            }
        }
    });
    runtime.LoadSceneNow("physics-pile");
    for (int i = 0; i < 120; ++i) runtime.RunFrame(0.02);
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto& object : runtime.scene().objects()) {
        Vector3 p = object->transform().position();
        Quaternion q = object->transform().rotation();
        float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        unsigned char bytes[sizeof values];
        std::memcpy(bytes, values, sizeof values);
        for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

TEST_F(WorldTest, TheSameSceneSteppedTwiceInFreshWorldsEndsInTheSamePoses) {
    std::uint64_t first = PileHash(runtime);
    std::uint64_t second = PileHash(runtime);
    EXPECT_EQ(first, second);
    // And the pile did fall and move.
    EXPECT_LT(GameObject::Find("Part")->transform().position().y, 2.0f);
}

// What one run's scenes set (zombie layers kept apart, a pause's stopped simulation) would make
// a second run in the same process step differently from the first.
TEST_F(WorldTest, ANewRunStartsFromTheDefaultPhysicsSettings) {
    Physics::IgnoreLayerCollision(8, 9);
    Physics::gravity({0, -1, 0});
    Physics::autoSimulation(false);
    Physics::queriesHitTriggers(false);
    Physics::defaultSolverIterations(2);
    Runtime next;
    next.AddSubsystem(std::make_unique<PhysicsSystem>());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_TRUE(Physics::autoSimulation());
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_EQ(Physics::defaultSolverIterations(), 6);
}

}  // namespace
