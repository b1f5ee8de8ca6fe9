#pragma once

#include "platform/core/Handle.h"
#include "world/ZombieType.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

// The parts of one built zombie that kind-specific parts hang on (attacks, the shooter's gun,
// the bomber's bomb).
struct ZombieParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* hips = nullptr;
    engine::GameObject* chest = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* leftHand = nullptr;
    engine::GameObject* rightHand = nullptr;
    engine::GameObject* leftFoot = nullptr;
    engine::GameObject* rightFoot = nullptr;
    engine::GameObject* hipManipulator = nullptr;
    engine::GameObject* pathFinder = nullptr;
};

// Every spawned zombie: a ragdoll of jointed capsules hung from a driven hip manipulator,
// with a path finder, feet that step and hands that reach, the manager and the walker on the
// root "Zombi", the head collider "ZombieHead" and body colliders "ZombieBody", and the supply box
// a head-shot kill may drop. One prefab per
// kind, registered under ZombieKinds' names; the root stands at the feet.
class ZombiePrefab {
public:
    static constexpr const char* kHelmetTag = "ZHelmet";
    static constexpr const char* kVestTag = "ZVest";
    static constexpr float kHipsHeight = 1.0f;  // a walker's; kinds scale it
    static constexpr float kHeadHeight = 1.8f;

    static void Register();
    static engine::GameObject* Build(ZombieType type);
    // Where that kind's hips and head hang above its root.
    static float HipsHeight(ZombieType type);
    static float HeadHeight(ZombieType type);
};
