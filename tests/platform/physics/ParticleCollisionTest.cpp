/*
 * Checks what falling particles hit in a scene of colliders: solid ones stop them, triggers and
 * masked-out layers do not, and a collider counts at its current position. Spray builds an emitter
 * with a hit counter on the same object and releases a fixed number of particles. The tests then
 * run frames and compare the names the counter gathered.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "../fx/ParticleHitCounter.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

// Particles against the scene's colliders, through the probe physics installs.
class ParticleCollisionTest : public EngineFixture {
protected:
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->layer(layer);
        o->transform().position(position);
        o->AddComponent<BoxCollider>()->size(size);
        return o;
    }

    // A still spray straight down from a point, in world space.
    ParticleHitCounter* Spray(Vector3 at, int count, int collidesWith = ~0) {
        GameObject* o = GameObject::Create("Spray");
        // Inactive while it is put together, so the components come alive at SetActive(true) with
        // their settings and position already in place.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.simulationSpace = ParticleSimulationSpace::World;
        // With no starting speed and no emission over time, the particles come from the Emit call
        // alone and gravity is what moves them.
        ps->main.startSpeed = 0.0f;
        ps->main.startLifetime = 3.0f;
        ps->main.gravityModifier = 1.0f;
        ps->emission.rateOverTime = 0.0f;
        ps->collision.enabled = true;
        ps->collision.collidesWith = collidesWith;
        auto* struck = o->AddComponent<ParticleHitCounter>();
        o->transform().position(at);
        o->SetActive(true);
        ps->Emit(count);
        system = ps;
        return struck;
    }

    // The system of the latest Spray. Each call overwrites it, so a test with two sprays must copy
    // the first pointer before making the second.
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleCollisionTest, ParticlesStopOnTheFirstSolidColliderBelowThem) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
    GameObject* zone = Box("Zone", {3, 2, 0}, {2, 1, 2});
    zone->GetComponent<BoxCollider>()->isTrigger(true);
    // Five particles land here, but one name is expected in the list.
    ParticleHitCounter* onFloor = Spray({0, 2, 0}, 5);
    ParticleSystem* first = system;
    // From y = 3 these cross the zone, which spans 1.5 to 2.5, and then meet the crate's top at y
    // = 1.
    ParticleHitCounter* onCrate = Spray({3, 3, 0}, 5);
    Frames(60);
    EXPECT_EQ(onFloor->struck, std::vector<std::string>{"Floor"});
    // Through the trigger, onto the crate, never down to the floor under it.
    EXPECT_EQ(onCrate->struck, std::vector<std::string>{"Crate"});
    EXPECT_EQ(first->particleCount(), 0);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleCollisionTest, TheLayerMaskLetsParticlesPassAndBodiesAreStruckWhereTheyAreNow) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Glass", {0, 1, 0}, {4, 0.1f, 4}, 8);
    // A limb moved by code after the last step: particles meet it where it is now.
    GameObject* limb = GameObject::Create("Limb");
    limb->AddComponent<CapsuleCollider>()->radius(0.3f);
    limb->AddComponent<Rigidbody>()->isKinematic(true);
    // This frame lets physics take in the limb at the origin. The move that follows has no step
    // before the sprays are made.
    Frames(1);
    limb->transform().position({-5, 1, 0});
    // The mask has all bits set but bit 8, the layer of the glass that lies across this spray's
    // path.
    ParticleHitCounter* passing = Spray({0, 3, 0}, 3, ~(1 << 8));
    ParticleHitCounter* onLimb = Spray({-5, 3, 0}, 3);
    Frames(60);
    EXPECT_EQ(passing->struck, std::vector<std::string>{"Floor"});
    // The floor reaches from x = -10 to 10, so a limb still seen at the origin would put "Floor"
    // in this list instead.
    EXPECT_EQ(onLimb->struck, std::vector<std::string>{"Limb"});
}

}  // namespace
