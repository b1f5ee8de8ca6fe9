#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleSystem.h"

using namespace engine;

namespace {

// Counts the objects its particles strike.
class HitCounter : public Behaviour {
public:
    void OnParticleCollision(GameObject& other) override { struck.push_back(other.name()); }
    std::vector<std::string> struck;
};

// Everything below y = 0 is the floor, left of x = 0 its west half.
class FloorProbe : public ParticleCollisionProbe {
public:
    FloorProbe(GameObject* west, GameObject* east) : west_(west), east_(east) {}
    bool SegmentHit(Vector3, Vector3 to, int, ParticleHit& hit) override {
        if (to.y >= 0.0f) return false;
        hit.object = to.x < 0.0f ? west_.get() : east_.get();
        return true;
    }

private:
    Handle<GameObject> west_;
    Handle<GameObject> east_;
};

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake) {
        GameObject* o = GameObject::Create("Effect");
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
    Frames(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, EmitThrowsAtOnceAlongTheObjectsForwardAxis) {
    ParticleSystem* ps = MakeSystem(false);
    ps->shape.angle = 0.0f;
    ps->main.startSpeed = 10.0f;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->gameObject().SetActive(true);
    ps->transform().rotation(Quaternion::Euler(0, 90, 0));  // facing +X
    ps->Emit(1);
    EXPECT_EQ(ps->particleCount(), 1);
    Frames(6, 0.02);
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 1.2f, 1e-3f);
}

TEST_F(ParticleSystemTest, EmissionByRateLoopsAndStopLetsParticlesPlayOut) {
    ParticleSystem* ps = MakeSystem(true);
    ps->main.loop = true;
    ps->main.startLifetime = 10.0f;
    ps->emission.rateOverTime = 50.0f;
    ps->gameObject().SetActive(true);
    Frames(50, 0.02);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Stop();
    Frames(10, 0.02);
    EXPECT_EQ(ps->particleCount(), 50);
    EXPECT_FALSE(ps->isEmitting());
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EachStruckObjectIsToldOncePerStep) {
    runtime.GetSubsystem<FxSystem>()->SetCollisionProbe(
        std::make_unique<FloorProbe>(GameObject::Create("West"), GameObject::Create("East")));
    ParticleSystem* ps = MakeSystem(false);
    auto* counter = ps->gameObject().AddComponent<HitCounter>();
    ps->collision.enabled = true;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->transform().position({1, 0.1f, 0});
    ps->gameObject().SetActive(true);
    ps->Emit(3);  // three particles fall together onto the east half
    ps->transform().position({-1, 0.1f, 0});
    ps->Emit(1);
    Frames(30);
    EXPECT_EQ(counter->struck, (std::vector<std::string>{"East", "West"}));
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenPlayWithTheirParent) {
    ParticleSystem* parent = MakeSystem(false);
    ParticleSystem* child = MakeSystem(false);
    child->transform().SetParent(&parent->transform(), false);
    child->emission.SetBurst(0, {0.0f, 4});
    parent->gameObject().SetActive(true);
    child->gameObject().SetActive(true);
    parent->Play();
    Frames(1);
    EXPECT_EQ(child->particleCount(), 4);
}

}  // namespace
