#include "PhysicsFixture.h"

#include "platform/physics/Collision.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Writes the enters it hears as "who:Call:other".
class EnterLog : public Behaviour {
public:
    EnterLog(Lines* lines, std::string who) : lines_(lines), who_(std::move(who)) {}
    void OnCollisionEnter(const Collision& c) override { lines_->push_back(who_ + ":CollisionEnter:" + c.gameObject()->name()); }
    void OnTriggerEnter(Collider& other) override { lines_->push_back(who_ + ":TriggerEnter:" + other.gameObject().name()); }

private:
    Lines* lines_;
    std::string who_;
};

// Bodies leave the world as they are switched off and join again as they are switched on,
// as pooled bullets do every shot; and a destroyed body's place is taken by the next one.
class ReturningBodyTest : public PhysicsFixture {
protected:
    // What a ray along +Z at height y strikes first, or null.
    Collider* StruckAt(float y, int mask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        if (!Physics::Raycast({0, y, -5}, {0, 0, 1}, hit, 20.0f, mask)) return nullptr;
        return hit.collider.get();
    }

    Lines lines;
};

constexpr int kShotLayer = 8;

TEST_F(ReturningBodyTest, ABodySwitchedOffAndOnKeepsItsColliderLayerMassAndContacts) {
    GameObject* wall = Box("Wall", {0, 0, 3}, {1, 1, 1});
    Rigidbody* shot = Ball("Shot", {0, 0, 0}, 0.25f);
    shot->mass(4.0f);
    shot->gameObject().layer(kShotLayer);
    shot->gameObject().AddComponent<EnterLog>(&lines, "Shot");
    Steps(1);
    shot->gameObject().SetActive(false);
    Steps(1);
    EXPECT_EQ(StruckAt(0.2f), wall->GetComponent<BoxCollider>());
    shot->transform().position({0, 0, 1.5f});
    shot->gameObject().SetActive(true);

    // The ball of radius 0.25 is back: a ray 0.2 off its centre strikes it, one 0.3 off passes.
    EXPECT_EQ(StruckAt(0.2f), shot->GetComponent<SphereCollider>());
    EXPECT_EQ(StruckAt(0.3f), wall->GetComponent<BoxCollider>());
    EXPECT_EQ(StruckAt(0.2f, ~LayerMask::Bit(kShotLayer)), wall->GetComponent<BoxCollider>());
    shot->AddForce({0, 0, 8}, ForceMode::Impulse);
    Steps(1);
    ExpectNear(shot->velocity(), {0, 0, 2});
    Steps(30);
    EXPECT_EQ(lines, (Lines{"Shot:CollisionEnter:Wall"}));
}

TEST_F(ReturningBodyTest, WhatChangedWhileSwitchedOffTakesEffectOnReturn) {
    Rigidbody* shot = Ball("Shot", {0, 0, 0}, 0.25f);
    shot->mass(4.0f);
    Steps(1);
    shot->gameObject().SetActive(false);
    shot->GetComponent<SphereCollider>()->radius(0.5f);
    shot->gameObject().layer(kShotLayer);
    shot->mass(2.0f);
    shot->gameObject().SetActive(true);
    EXPECT_EQ(StruckAt(0.4f), shot->GetComponent<SphereCollider>());
    EXPECT_EQ(StruckAt(0.4f, ~LayerMask::Bit(kShotLayer)), nullptr);
    shot->AddForce({0, 0, 8}, ForceMode::Impulse);
    Steps(1);
    ExpectNear(shot->velocity(), {0, 0, 4});
}

TEST_F(ReturningBodyTest, NothingOfADestroyedBodyReachesTheNextOneToJoin) {
    GameObject* zone = Box("Zone", {1, 0, 5}, {0.5f, 1, 1});
    zone->GetComponent<BoxCollider>()->isTrigger(true);
    Rigidbody* old = Ball("Old", {0, 0, 0}, 1.0f);
    old->isKinematic(true);
    old->mass(5.0f);
    old->gameObject().layer(kShotLayer);
    old->gameObject().AddComponent<EnterLog>(&lines, "Old");
    Steps(2);
    Object::Destroy(&old->gameObject());
    Steps(1);

    Rigidbody* next = Ball("Next", {0, 0, 5}, 0.25f);
    next->gameObject().AddComponent<EnterLog>(&lines, "Next");
    Steps(1);
    // Where the old body stood there is nothing; the new one is on its own layer with its own size.
    EXPECT_EQ(StruckAt(0.0f), next->GetComponent<SphereCollider>());
    EXPECT_EQ(StruckAt(0.3f), nullptr);
    EXPECT_EQ(StruckAt(0.0f, LayerMask::Bit(0)), next->GetComponent<SphereCollider>());
    // Dynamic, of mass 1: an impulse of 1 gives it 1 m/s, which carries it into the zone.
    next->AddForce({1, 0, 0}, ForceMode::Impulse);
    Steps(1);
    ExpectNear(next->velocity(), {1, 0, 0});
    Steps(40);
    EXPECT_EQ(lines, (Lines{"Next:TriggerEnter:Zone"}));
}

// A joint whose connected body is destroyed goes with it, and does not tie itself to the
// body that joins after.
TEST_F(ReturningBodyTest, AJointToADestroyedBodyHoldsNoBodyThatJoinsLater) {
    Rigidbody* anchor = Ball("Anchor", {0, 0, 0}, 0.25f);
    Rigidbody* tied = Ball("Tied", {2, 0, 0}, 0.25f);
    anchor->gameObject().AddComponent<FixedJoint>()->connectedBody(tied);
    Steps(2);
    Object::Destroy(&tied->gameObject());
    Steps(1);
    Rigidbody* free = Ball("Free", {0, 0, 6}, 0.25f);
    Steps(1);
    free->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    Steps(10);
    ExpectNear(free->velocity(), {0, 0, 1});
    ExpectNear(anchor->velocity(), {0, 0, 0});
}

}  // namespace
