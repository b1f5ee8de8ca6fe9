/*
 * Holds the process-wide physics settings and turns the public query calls into calls on
 * PhysicsQueries. A ray or sweep first passes through QueryWorld, which rejects empty requests and
 * syncs the running world. Its direction is then normalised, its length capped, and its layer mask
 * and trigger choice packed into a QueryFilter. Settings live outside the world, so they can be
 * read and changed while none is running. Changes to gravity or the layer matrix also call
 * RefreshAll on the current world, if there is one.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Rays longer than this are cut to it: the levels are far smaller, and a finite end
// keeps Bullet's precision.
constexpr float kLongestQuery = 10000.0f;

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool autoSimulation = true;
    int solverIterations = 6;
    std::array<int, 32> collisionMasks;

    // The array has no initialiser of its own, so it is filled here: with all 32 bits set in each
    // row, every layer touches every other.
    Settings() { collisionMasks.fill(~0); }
};

// Built on first use and kept until the process ends, so settings carry over from one world to the
// next.
Settings& Current() {
    static Settings settings;
    return settings;
}

// Guards both the index into the 32-entry matrix and the shift in LayerMask::Bit.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// The world ready for a query, or null when there is nothing to ask.
PhysicsWorld* QueryWorld(Vector3 direction, float maxDistance) {
    // A zero direction can't be normalised into a ray, and a length of zero or less covers
    // nothing. Callers take null as a miss.
    if (maxDistance <= 0.0f || direction.sqrMagnitude() == 0.0f) return nullptr;
    PhysicsWorld* world = PhysicsWorld::Current();
    // Synced before each query, since the world may not have been stepped since objects last
    // changed.
    if (world != nullptr) world->SyncForQueries();
    return world;
}

QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    // UseGlobal is resolved at the moment of the query, so a change to queriesHitTriggers needs no
    // refresh of the world.
    bool hit = triggers == QueryTriggerInteraction::UseGlobal ? Current().queriesHitTriggers
                                                               : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

// The default length is infinite, and the end point is origin + direction * distance: with
// direction (1, 0, 0), infinity times 0 would make y and z NaN. Capped, the end is 10000 units
// away.
float Reach(float maxDistance) { return Mathf::Min(maxDistance, kLongestQuery); }

}  // namespace

Vector3 Physics::gravity() { return Current().gravity; }

void Physics::gravity(Vector3 value) {
    Current().gravity = value;
    // The new value is stored first, so anything the refresh reads back through gravity() is
    // already current.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RefreshAll();
}

bool Physics::queriesHitTriggers() { return Current().queriesHitTriggers; }
void Physics::queriesHitTriggers(bool value) { Current().queriesHitTriggers = value; }
int Physics::defaultSolverIterations() { return Current().solverIterations; }
// Raised to at least 1: a value of 0 or -3 is kept as 1.
void Physics::defaultSolverIterations(int value) { Current().solverIterations = value < 1 ? 1 : value; }
bool Physics::autoSimulation() { return Current().autoSimulation; }
void Physics::autoSimulation(bool value) { Current().autoSimulation = value; }

void Physics::Simulate(float step) {
    // Does not look at autoSimulation, so a manual step works with the setting on or off.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Step(step);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    // Both rows change together, which keeps the matrix symmetric. Ignoring layers 2 and 5 clears
    // bit 5 in row 2 and bit 2 in row 5.
    auto& masks = Current().collisionMasks;
    if (ignore) {
        masks[layer1] &= ~LayerMask::Bit(layer2);
        masks[layer2] &= ~LayerMask::Bit(layer1);
    } else {
        masks[layer1] |= LayerMask::Bit(layer2);
        masks[layer2] |= LayerMask::Bit(layer1);
    }
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RefreshAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    // One row is enough, because IgnoreLayerCollision writes both. Invalid layers were answered
    // above as not ignored.
    return (Current().collisionMasks[layer1] & LayerMask::Bit(layer2)) == 0;
}

// An invalid layer gets an empty mask, so it touches nothing.
int Physics::CollisionMask(int layer) { return ValidLayer(layer) ? Current().collisionMasks[layer] : 0; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = QueryWorld(direction, maxDistance);
    return world != nullptr && PhysicsQueries::Raycast(*world, origin, direction.normalized(), Reach(maxDistance),
                                                       Filter(layerMask, triggers), nullptr);
}

// The hit is written only when something is found; on a miss the caller's value stays as it was.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = QueryWorld(direction, maxDistance);
    return world != nullptr && PhysicsQueries::Raycast(*world, origin, direction.normalized(), Reach(maxDistance),
                                                       Filter(layerMask, triggers), &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = QueryWorld(direction, maxDistance))
        PhysicsQueries::RaycastAll(*world, origin, direction.normalized(), Reach(maxDistance),
                                   Filter(layerMask, triggers), hits);
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    // Without a positive radius there is no sphere to sweep, so the query becomes a plain ray.
    if (radius <= 0.0f) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    PhysicsWorld* world = QueryWorld(direction, maxDistance);
    return world != nullptr && PhysicsQueries::SphereCast(*world, origin, radius, direction.normalized(),
                                                          Reach(maxDistance), Filter(layerMask, triggers), hit);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                     QueryTriggerInteraction triggers) {
    std::vector<Handle<Collider>> found;
    OverlapSphereNonAlloc(position, radius, found, layerMask, triggers);
    return found;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Handle<Collider>>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the early returns, so a caller reusing its list never sees results of an
    // earlier query.
    results.clear();
    // A radius of 0 is allowed and asks for the colliders at the point itself. There is no
    // direction or length here, so QueryWorld is bypassed and the sync is done below.
    if (radius < 0.0f) return 0;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return 0;
    world->SyncForQueries();
    PhysicsQueries::OverlapSphere(*world, position, radius, Filter(layerMask, triggers), results);
    return static_cast<int>(results.size());
}

void Physics::ResetSettings() {
    // Replaces every setting at once, the layer matrix included, before the running world
    // refreshes from them.
    Current() = Settings();
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RefreshAll();
}

}  // namespace engine
