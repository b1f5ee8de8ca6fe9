/*
 * Drives particle systems through frames and checks emission, lifetime, collisions and play state.
 * MakeSystem hands out a system on an inactive object, so a test sets it up first and activates it
 * afterwards; particles then come from a burst, a rate or Emit, and Frames moves time on.
 * FloorProbe is handed to FxSystem to answer collision queries: it notes the gathered box, then
 * judges each segment and counts the ends that lie outside that box.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "ParticleHitCounter.h"

using namespace engine;

namespace {

// Everything below y = 0 is the floor, left of x = 0 its west half. Segments are
// checked against the last gathered box, as a probe may look no further.
class FloorProbe : public ParticleCollisionProbe {
public:
    FloorProbe(GameObject* west, GameObject* east) : west_(west), east_(east) {}
    void Gather(Vector3 boxMin, Vector3 boxMax, int) override {
        ++gathers;
        low = boxMin;
        high = boxMax;
    }
    bool SegmentHit(Vector3 from, Vector3 to, ParticleHit& hit) override {
        // Min(end, low) differs from low as soon as one coordinate of the end is below the box,
        // and Max does the same for the upper side. With low at (0, 0, 0), an end at (-1, 2, 0)
        // gives (-1, 0, 0) and is counted; an end on the border is not.
        for (Vector3 end : {from, to})
            outside += Vector3::Min(end, low) != low || Vector3::Max(end, high) != high ? 1 : 0;
        // Just the segment's end decides, and y = 0 itself is still above the floor.
        if (to.y >= 0.0f) return false;
        hit.object = to.x < 0.0f ? west_.get() : east_.get();
        return true;
    }
    int gathers = 0;
    int outside = 0;
    Vector3 low;
    Vector3 high;

private:
    Handle<GameObject> west_;
    Handle<GameObject> east_;
};

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake) {
        GameObject* o = GameObject::Create("Effect");
        // Switched off before the component is added, so that the settings below and the test's
        // own are in place before activation, when playOnAwake matters.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.loop = false;
        ps->main.duration = 1.0f;
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, ABurstAtTimeZeroComesOutOnPlayAndTheSystemEnds) {
    ParticleSystem* ps = MakeSystem(false);
    ps->emission.SetBurst(0, {0.0f, 12});
    ps->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    Frames(30);  // half a second: the particles are spent
    EXPECT_EQ(ps->particleCount(), 0);
    // The particles are spent after 0.5 s, but the duration is 1 s. At 60 frames a second, 1 + 30
    // + 40 = 71 frames make about 1.18 s, which is past it.
    Frames(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, EmitThrowsAtOnceAlongTheObjectsForwardAxis) {
    ParticleSystem* ps = MakeSystem(false);
    // No spread, so the whole speed goes along the forward axis and x alone shows the distance.
    ps->shape.angle = 0.0f;
    ps->main.startSpeed = 10.0f;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->gameObject().SetActive(true);
    ps->transform().rotation(Quaternion::Euler(0, 90, 0));  // facing +X
    ps->Emit(1);
    EXPECT_EQ(ps->particleCount(), 1);
    Frames(6, 0.02);
    // Six frames of 0.02 s at speed 10 give 10 * 0.12 = 1.2.
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 1.2f, 1e-3f);
}

TEST_F(ParticleSystemTest, EmissionByRateLoopsAndStopLetsParticlesPlayOut) {
    ParticleSystem* ps = MakeSystem(true);
    ps->main.loop = true;
    // Longer than the 1.2 s this test runs, so no particle dies of age and the count shows
    // emission alone: 50 frames of 0.02 s at 50 a second make 50.
    ps->main.startLifetime = 10.0f;
    ps->emission.rateOverTime = 50.0f;
    ps->gameObject().SetActive(true);
    Frames(50, 0.02);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Stop();
    Frames(10, 0.02);
    EXPECT_EQ(ps->particleCount(), 50);
    EXPECT_FALSE(ps->isEmitting());
    // Stop left the living particles alone; switching the object off drops them at once.
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EachStruckObjectIsToldOncePerStep) {
    runtime.GetSubsystem<FxSystem>()->SetCollisionProbe(
        std::make_unique<FloorProbe>(GameObject::Create("West"), GameObject::Create("East")));
    ParticleSystem* ps = MakeSystem(false);
    auto* counter = ps->gameObject().AddComponent<ParticleHitCounter>();
    ps->collision.enabled = true;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->transform().position({1, 0.1f, 0});
    ps->gameObject().SetActive(true);
    ps->Emit(3);  // three particles fall together onto the east half
    // In world space the three particles already out stay at x = 1 when the object moves, so only
    // the next one falls on the west half.
    ps->transform().position({-1, 0.1f, 0});
    ps->Emit(1);
    Frames(30);
    // Three hits on East make a single entry, since they fall from the same height and land in the
    // same step.
    EXPECT_EQ(counter->struck, (std::vector<std::string>{"East", "West"}));
    EXPECT_EQ(ps->particleCount(), 0);
}

// One query per system per step, whose box holds every particle's path, also when the
// system simulates in its own space under a turned, scaled parent.
TEST_F(ParticleSystemTest, OneGatherPerStepHoldsEveryParticlesPath) {
    auto owned = std::make_unique<FloorProbe>(GameObject::Create("West"), GameObject::Create("East"));
    // Taken before the move, because the test still reads the counters after giving up ownership.
    FloorProbe* probe = owned.get();
    runtime.GetSubsystem<FxSystem>()->SetCollisionProbe(std::move(owned));
    ParticleSystem* ps = MakeSystem(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().position({3, 4, 0});
    holder->transform().rotation(Quaternion::Euler(0, 90, 30));
    holder->transform().localScale({2, 2, 2});
    ps->transform().SetParent(&holder->transform(), false);
    ps->collision.enabled = true;
    // Outlasts the 20 frames, so there are living particles to gather for in each step.
    ps->main.startLifetime = 5.0f;
    ps->main.startSpeed = 3.0f;
    ps->main.gravityModifier = 1.0f;
    ps->shape.radius = 0.5f;
    ps->gameObject().SetActive(true);
    ps->Emit(40);
    Frames(20);
    EXPECT_EQ(probe->gathers, 20);
    EXPECT_EQ(probe->outside, 0);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenPlayWithTheirParent) {
    ParticleSystem* parent = MakeSystem(false);
    ParticleSystem* child = MakeSystem(false);
    child->transform().SetParent(&parent->transform(), false);
    child->emission.SetBurst(0, {0.0f, 4});
    parent->gameObject().SetActive(true);
    child->gameObject().SetActive(true);
    // Neither system plays on awake, so the child's burst can come only from this call on the
    // parent.
    parent->Play();
    Frames(1);
    EXPECT_EQ(child->particleCount(), 4);
}

}  // namespace
