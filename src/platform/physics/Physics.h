#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries against the running scene's colliders, and the settings that outlive scenes.
// A collider that contains a ray's origin, or overlaps a sweep's start, is not reported.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector3 gravity();
    static void gravity(Vector3 value);
    // Whether queries report triggers when they leave it to this setting (true by default).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);
    // Solver passes per step for the worlds of scenes loaded from now on (6, as the
    // game's bodies and joints were tuned for).
    static int defaultSolverIterations();
    static void defaultSolverIterations(int value);
    // When off, fixed steps no longer step the world; Simulate still does.
    static bool autoSimulation();
    static void autoSimulation(bool value);
    static void Simulate(float step);

    // The layer collision matrix: whether colliders on the two layers touch at all.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers a collider on this layer touches, as a mask.
    static int CollisionMask(int layer);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere, in the order they were enabled.
    static std::vector<Handle<Collider>> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                       QueryTriggerInteraction triggers =
                                                           QueryTriggerInteraction::UseGlobal);
    // The same into a list kept by the caller; gives the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Handle<Collider>>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Back to the settings a fresh process has; every new physics system starts with them.
    static void ResetSettings();
};

}  // namespace engine
