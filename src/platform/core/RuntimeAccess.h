#pragma once

#include <cstdint>

#include "platform/core/Runtime.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;

// What the object model (objects, behaviours, prefabs, scene calls) needs of the runtime,
// kept out of the runtime's public face: only the engine core's own files and its tests
// include this; game code goes through Behaviour, GameObject, Prefab and SceneManager.
class RuntimeAccess {
public:
    explicit RuntimeAccess(Runtime& runtime) : runtime_(runtime) {}
    static RuntimeAccess Current() { return RuntimeAccess(Runtime::Current()); }

    CallScheduler& calls() const { return runtime_.calls_; }
    RoutineScheduler& routines() const { return runtime_.routines_; }
    SceneLoader& sceneLoader() const { return runtime_.loader_; }

    // While a scene or prefab builder runs, its new objects wait to join the scene.
    bool staging() const { return runtime_.stagingDepth_ > 0; }
    void BeginStaging() const { ++runtime_.stagingDepth_; }
    void EndStaging() const { --runtime_.stagingDepth_; }
    // A builder's tree is done: it joins the scene and gets its calls.
    void PlaceTree(GameObject* root) const { runtime_.PlaceTree(root); }
    void QueueStart(Behaviour* behaviour) const { runtime_.QueueStart(behaviour); }
    void QueueDestroy(Object* target, float delay) const { runtime_.QueueDestroy(target, delay); }
    std::int64_t NextBehaviourOrder() const { return ++runtime_.behaviourOrder_; }

private:
    Runtime& runtime_;
};

}  // namespace engine
