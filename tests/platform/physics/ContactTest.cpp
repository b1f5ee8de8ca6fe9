/*
 * Steps a small physics scene and checks which contact and trigger callbacks arrive, at whom and
 * in what order. ContactLog components on different objects append to one shared list, so the
 * order between objects can be compared as well as the calls themselves. A test usually sets up a
 * contact, clears the list, changes something between steps and then compares what the next steps
 * add.
 */
#include "PhysicsFixture.h"

#include <functional>

#include "platform/physics/Collision.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Writes every contact and trigger call as "who:Call:other".
class ContactLog : public Behaviour {
public:
    // The list is borrowed, not owned, and several logs point at the same one.
    ContactLog(Lines* lines, std::string who) : lines_(lines), who_(std::move(who)) {}
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    // Optional hook for a test that wants to act from inside the callback. Left empty, it is
    // skipped.
    std::function<void(Collider&)> onTriggerEnter;
    // Overwritten by each collision call, stay and exit included, so it holds the latest one and
    // not the first.
    Collision lastCollision;

private:
    void Note(const std::string& call, const Collision& c) {
        lastCollision = c;
        lines_->push_back(who_ + ":" + call + ":" + c.gameObject()->name());
    }
    void Note(const std::string& call, Collider& other) {
        lines_->push_back(who_ + ":" + call + ":" + other.gameObject().name());
        // The line is written before the hook runs, so it is kept even when the hook deactivates
        // or destroys the other object.
        if (call == "TriggerEnter" && onTriggerEnter) onTriggerEnter(other);
    }
    Lines* lines_;
    std::string who_;
};

class ContactTest : public PhysicsFixture {
protected:
    // A trigger zone at the origin and a kinematic probe that code moves in and out.
    void MakeZoneAndProbe() {
        // The zone is made before the probe, and the expected lines depend on that: the zone's
        // call comes first. It spans -1 to 1 on each axis, so the probe at z = -5 starts clear of
        // it, z = 0 is inside and z = 5 is out on the far side.
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->GetComponent<BoxCollider>()->isTrigger(true);
        zoneLog = zone->AddComponent<ContactLog>(&lines, "Zone");
        probe = Ball("Probe", {0, 0, -5}, 0.25f);
        // Kinematic, so it stays where MoveProbe puts it and no force or impact shifts it.
        probe->isKinematic(true);
        probeLog = probe->gameObject().AddComponent<ContactLog>(&lines, "Probe");
    }
    // This just writes the transform. The callbacks come from the next step.
    void MoveProbe(float z) { probe->transform().position({0, 0, z}); }

    Lines lines;
    GameObject* zone = nullptr;
    ContactLog* zoneLog = nullptr;
    Rigidbody* probe = nullptr;
    ContactLog* probeLog = nullptr;
};

TEST_F(ContactTest, TriggerEnterStayAndExitFollowTheOverlapStepByStep) {
    MakeZoneAndProbe();
    Steps(1);
    EXPECT_TRUE(lines.empty());
    MoveProbe(0);
    Steps(1);
    EXPECT_EQ(lines, (Lines{"Zone:TriggerEnter:Probe", "Probe:TriggerEnter:Zone"}));
    lines.clear();
    // Each further step gives one stay per side. The step that reported the enter added no stay of
    // its own.
    Steps(2);
    EXPECT_EQ(lines, (Lines{"Zone:TriggerStay:Probe", "Probe:TriggerStay:Zone", "Zone:TriggerStay:Probe",
                            "Probe:TriggerStay:Zone"}));
    lines.clear();
    MoveProbe(5);
    // The second step must add nothing: an exit is told once.
    Steps(2);
    EXPECT_EQ(lines, (Lines{"Zone:TriggerExit:Probe", "Probe:TriggerExit:Zone"}));
}

TEST_F(ContactTest, TwoStaticCollidersNeverReportToEachOther) {
    MakeZoneAndProbe();
    // The wall lies inside the zone, but neither has a Rigidbody. The zone's log would record a
    // call if the pair were reported; the probe is still far away.
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    Steps(2);
    EXPECT_TRUE(lines.empty());
}

// A side that is deactivated gets nothing more; the other side is told it left. Back
// again, it enters anew.
TEST_F(ContactTest, DeactivatingOneSideMidContactGivesTheOtherSideAnExit) {
    MakeZoneAndProbe();
    MoveProbe(0);
    Steps(2);
    lines.clear();
    probe->gameObject().SetActive(false);
    Steps(2);
    EXPECT_EQ(lines, (Lines{"Zone:TriggerExit:Probe"}));
    lines.clear();
    // The probe never left z = 0, yet this counts as a new contact: an enter on both sides, not a
    // stay.
    probe->gameObject().SetActive(true);
    Steps(1);
    EXPECT_EQ(lines, (Lines{"Zone:TriggerEnter:Probe", "Probe:TriggerEnter:Zone"}));
}

// A destroyed side reads null: the other side keeps no exit to be told about it.
TEST_F(ContactTest, DestroyingOneSideMidContactEndsTheContactSilently) {
    MakeZoneAndProbe();
    MoveProbe(0);
    Steps(2);
    lines.clear();
    Object::Destroy(&probe->gameObject());
    Steps(1);
    // The frame of the destroy still stepped with the probe in place.
    EXPECT_EQ(lines, (Lines{"Zone:TriggerStay:Probe", "Probe:TriggerStay:Zone"}));
    lines.clear();
    // Unlike deactivation, destruction leaves the zone without an exit once the probe is really
    // gone.
    Steps(2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContactTest, ACallbackMayDeactivateOrDestroyWhatItTouches) {
    MakeZoneAndProbe();
    // Placed inside the zone already, so that both balls enter in the same step and the zone's
    // hook changes the scene while calls are still being delivered.
    Rigidbody* second = Ball("Second", {0, 0, 0.5f}, 0.25f);
    second->isKinematic(true);
    second->gameObject().AddComponent<ContactLog>(&lines, "Second");
    // The two ways out differ in timing. SetActive(false) takes hold at once, so the probe misses
    // its own enter; Destroy is deferred, so Second still hears its enter after the zone's hook
    // has run.
    zoneLog->onTriggerEnter = [](Collider& other) {
        if (other.gameObject().name() == "Probe") other.gameObject().SetActive(false);
        else Object::Destroy(&other.gameObject());
    };
    MoveProbe(0);
    Steps(1);
    // The probe went inactive in the zone's first call: it hears nothing itself.
    EXPECT_EQ(lines, (Lines{"Zone:TriggerEnter:Probe", "Zone:TriggerEnter:Second", "Second:TriggerEnter:Zone"}));
    lines.clear();
    Steps(2);
    // The deactivated probe gives the zone an exit, the destroyed ball none, as in the two tests
    // before.
    EXPECT_EQ(lines, (Lines{"Zone:TriggerExit:Probe"}));
}

TEST_F(ContactTest, CollisionsTellTheOtherSideItsBodyNormalAndRelativeVelocity) {
    GameObject* floor = Floor();
    floor->AddComponent<ContactLog>(&lines, "Floor");
    Rigidbody* ball = Ball("Ball", {0, 0.6f, 0}, 0.5f);
    // The ball's underside starts 0.1 above the floor. At 3 units a second it drops 0.06 a step,
    // so it arrives within the three steps; gravity is off.
    ball->velocity({0, -3, 0});
    auto* log = ball->gameObject().AddComponent<ContactLog>(&lines, "Ball");
    Steps(3);
    // A lower bound, because stay calls may follow the two enters.
    ASSERT_GE(lines.size(), 2u);
    // Of a pair, the side created first hears first.
    EXPECT_EQ(lines[0], "Floor:CollisionEnter:Ball");
    EXPECT_EQ(lines[1], "Ball:CollisionEnter:Floor");
    const Collision& seen = log->lastCollision;
    EXPECT_EQ(seen.collider.get(), floor->GetComponent<Collider>());
    // The floor has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(seen.rigidbody.get(), nullptr);
    ASSERT_FALSE(seen.contacts.empty());
    // Away from the floor, toward the ball.
    ExpectNear(seen.contacts[0].normal, {0, 1, 0});
    EXPECT_NEAR(seen.contacts[0].point.y, 0.0f, 0.05f);
    // The floor stands still: relative to the ball it moved up at the ball's speed.
    EXPECT_GT(seen.relativeVelocity.y, 0.0f);
}

TEST_F(ContactTest, AChildColliderReportsToItsOwnObjectAndToItsBodysObject) {
    Floor();
    Rigidbody* body = Ball("Body", {0, 3, 0}, 0.3f, true);
    body->gameObject().AddComponent<ContactLog>(&lines, "Body");
    // The box starts with its underside at 1.75, below the ball's at 2.7, so the foot is what
    // lands. It has no Rigidbody of its own and is moved by the one above it.
    GameObject* foot = Box("Foot", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    foot->transform().SetParent(&body->transform());
    foot->AddComponent<ContactLog>(&lines, "Foot");
    Steps(60);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Foot:CollisionEnter:Floor");
    // The collider's own object hears first, then the object that carries the body.
    EXPECT_EQ(lines[1], "Body:CollisionEnter:Floor");
    EXPECT_EQ(foot->GetComponent<Collider>()->attachedRigidbody(), body);
}

TEST_F(ContactTest, IgnoredLayerPairsNeitherTouchNorReport) {
    GameObject* floor = Floor();
    floor->layer(8);
    floor->AddComponent<ContactLog>(&lines, "Floor");
    Rigidbody* ball = Ball("Ball", {0, 2, 0}, 0.5f, true);
    ball->gameObject().layer(9);
    // The setting is shared by all of Physics, and the fixture resets it around each test. The
    // check below asks with the layers swapped, since the pair has no order.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Steps(60);
    // The floor's underside is at -1, so a centre below that has gone right through.
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ContactTest, AColliderTurnedSolidMidContactEndsTheTriggerAndBeginsACollision) {
    MakeZoneAndProbe();
    MoveProbe(0);
    Steps(1);
    lines.clear();
    zone->GetComponent<BoxCollider>()->isTrigger(false);
    probe->isKinematic(false);
    Steps(1);
    // One step tells both halves of the change, and the new collision comes before the end of the
    // old trigger.
    EXPECT_EQ(lines, (Lines{"Zone:CollisionEnter:Probe", "Probe:CollisionEnter:Zone", "Zone:TriggerExit:Probe",
                            "Probe:TriggerExit:Zone"}));
}

TEST_F(ContactTest, InactiveOrDisabledBehavioursHearNothing) {
    MakeZoneAndProbe();
    // Disabling the log silences that one listener. The zone's collider still works, so the probe
    // hears its enter.
    zoneLog->enabled(false);
    MoveProbe(0);
    Steps(1);
    EXPECT_EQ(lines, (Lines{"Probe:TriggerEnter:Zone"}));
}

}  // namespace
