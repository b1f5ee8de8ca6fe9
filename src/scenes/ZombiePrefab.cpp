#include "scenes/ZombiePrefab.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Primitive.h"
#include "scenes/SupplyBoxPrefab.h"
#include "scenes/ZombieKindParts.h"
#include "scenes/ZombieKinds.h"
#include "scenes/ZombieLayers.h"
#include "world/AttractZombieHands.h"
#include "world/DestroyProps.h"
#include "world/GearHealth.h"
#include "world/Pathfinder_TriggerManager.h"
#include "world/StepBox_Logic.h"
#include "world/StepTrigger_ZOmbie.h"
#include "world/Walking_13.h"
#include "world/Zombie_Manager_Script.h"

// The tuned values, for a walker (kinds scale sizes, not forces), at 60 frames and 50 steps a
// second:
//
// | value                       | walker | why                                                     |
// |-----------------------------|--------|---------------------------------------------------------|
// | limb masses (kg)            | hips 10, chest 8, head 3, upper arm 1.5, hand 1.5, thigh 3, shin 2.5 | about a person's 30 kg of ragdoll; the 150 N head lift carries head and chest (108 N) and keeps the torso up |
// | hip manipulator             | 5 kg, no gravity, height and turning frozen | the drive sets its speed every frame; the frozen height is what holds the body up, like a puppet's string |
// | manipulator to hips         | locked on all six axes | the hips go where the manipulator goes and face where it faces |
// | limb joints                 | twist -20..30, swing 30 (knees and elbows 10 swing) | loose enough to hang and fall, tight enough not to fold |
// | limb drag / angular drag    | 0.2 / 2, hands 6 / 2 | the limp body settles and sleeps in about 3 s            |
// | torqueForce                 | 4      | turns about 90 degrees in half a second                 |
// | liftStepForce / stepDOwnForce | 45 / 30 N | a stride visible at 2 to 5 units a second             |
// | step trigger radius         | 0.2 + maxSpeed x 0.1 = 1.2 | one swap of the feet each 1.2 units       |
// | path finder                 | 1 kg, no gravity, drag 2, sphere 0.35, sight 3, spring 60 to the manipulator | runs just ahead, feels props first |
// | forceStrength / side-step force | 30 / 25 N | pulls it ahead at most 1 unit a second; side-steps it a body's width in a second |
// | drive while side-stepping  | half at the player, half along the side-step | the body slides along a crate and round its edge in about 2 s; straight at the player it would stay pressed against it |
// | hand attractors             | 0.55 ahead at shoulder height, limit 300 | the arms reach out ahead |
// | sleep                       | engine thresholds 0.1 m/s, 0.15 rad/s for 2 s | each fallen body is an island of its own (limbs of different zombies never touch) |
namespace {

constexpr float kLimbDrag = 0.2f;
constexpr float kLimbAngularDrag = 2.0f;
constexpr float kHandDrag = 6.0f;
constexpr float kManipulatorMass = 5.0f;
constexpr float kTorqueForce = 4.0f;
constexpr float kLiftStepForce = 45.0f;
constexpr float kStepDownForce = 30.0f;
constexpr float kStepTriggerRadius = 0.2f;
constexpr float kPathFinderAhead = 0.7f;
constexpr float kPathFinderRadius = 0.35f;
constexpr float kPathFinderSight = 3.0f;
constexpr float kPathFinderSpring = 60.0f;
constexpr float kPathFinderDrag = 2.0f;
constexpr float kForceStrength = 30.0f;
constexpr float kSideStepForce = 25.0f;
constexpr float kHandReach = 0.55f;

// One limb of the ragdoll, as a walker has it (root at the feet, facing +z).
struct Limb {
    const char* name;
    int parent;  // index of the limb it hangs from, -1 for none
    engine::Vector3 position;
    float radius;
    float height;  // 0: a sphere
    int direction;
    engine::Vector3 anchor;  // joint point, in the limb's own space
    float mass;
    float swing;
    bool skin;
};

enum LimbIndex { kHips, kChest, kHead, kArmL, kHandL, kArmR, kHandR, kThighL, kShinL, kThighR, kShinR, kLimbCount };

// clang-format off
const Limb kLimbs[kLimbCount] = {
    {"Hips",   -1,     {0.0f, 1.00f, 0.0f},    0.16f, 0.46f, 0, {0, 0, 0},         10.0f, 0.0f,  false},
    {"Chest",  kHips,  {0.0f, 1.38f, 0.0f},    0.18f, 0.50f, 1, {0, -0.19f, 0},    8.0f,  30.0f, false},
    {"Head",   kChest, {0.0f, 1.80f, 0.02f},   0.13f, 0.0f,  1, {0, -0.15f, 0},    3.0f,  30.0f, true},
    {"ArmL",   kChest, {-0.27f, 1.52f, 0.17f}, 0.06f, 0.34f, 2, {0, 0, -0.17f},    1.5f,  40.0f, false},
    {"HandL",  kArmL,  {-0.27f, 1.52f, 0.50f}, 0.055f, 0.32f, 2, {0, 0, -0.16f},   1.5f,  10.0f, true},
    {"ArmR",   kChest, {0.27f, 1.52f, 0.17f},  0.06f, 0.34f, 2, {0, 0, -0.17f},    1.5f,  40.0f, false},
    {"HandR",  kArmR,  {0.27f, 1.52f, 0.50f},  0.055f, 0.32f, 2, {0, 0, -0.16f},   1.5f,  10.0f, true},
    {"ThighL", kHips,  {-0.11f, 0.70f, 0.0f},  0.08f, 0.45f, 1, {0, 0.225f, 0},    3.0f,  30.0f, false},
    {"ShinL",  kThighL,{-0.11f, 0.25f, 0.0f},  0.07f, 0.50f, 1, {0, 0.225f, 0},    2.5f,  10.0f, false},
    {"ThighR", kHips,  {0.11f, 0.70f, 0.0f},   0.08f, 0.45f, 1, {0, 0.225f, 0},    3.0f,  30.0f, false},
    {"ShinR",  kThighR,{0.11f, 0.25f, 0.0f},   0.07f, 0.50f, 1, {0, 0.225f, 0},    2.5f,  10.0f, false},
};
// clang-format on

// A walker's point scaled to the kind: heights by height, widths by girth, lifted by hover.
engine::Vector3 Scaled(const ZombieKind& kind, engine::Vector3 p) {
    return {p.x * kind.girth, p.y * kind.height + kind.hover, p.z * kind.height};
}

engine::GameObject* Child(const char* name, engine::Transform& parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    object->transform().localPosition(at);
    return object;
}

void Look(engine::GameObject& on, engine::PrimitiveType type, engine::Vector3 size, engine::Quaternion turn,
          engine::Color color) {
    engine::GameObject* look = engine::CreatePrimitive(type, "Look", color);
    look->transform().SetParent(&on.transform(), false);
    look->transform().localRotation(turn);
    look->transform().localScale(size);
}

engine::Quaternion AlongAxis(int direction) {
    if (direction == 0) return engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    if (direction == 2) return engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    return engine::Quaternion::identity();
}

engine::Rigidbody* Body(engine::GameObject& on, float mass, float drag, float angularDrag) {
    auto* body = on.AddComponent<engine::Rigidbody>();
    body->mass(mass);
    body->drag(drag);
    body->angularDrag(angularDrag);
    return body;
}

engine::GameObject* BuildLimb(const ZombieKind& kind, const Limb& limb, engine::Transform& root) {
    const bool isHead = limb.height == 0.0f;
    engine::GameObject* part = Child(limb.name, root, Scaled(kind, limb.position));
    part->tag(isHead ? Zombie_Manager_Script::kHeadTag : Zombie_Manager_Script::kBodyTag);
    part->layer(ZombieLayers::kZombieBody);
    const float radius = limb.radius * kind.girth;
    const engine::Color color = limb.skin ? kind.skin : kind.cloth;
    if (isHead) {
        part->AddComponent<engine::SphereCollider>()->radius(radius);
        Look(*part, engine::PrimitiveType::Sphere, engine::Vector3{2.0f, 2.2f, 2.0f} * radius,
             engine::Quaternion::identity(), color);
    } else {
        const float height = limb.height * (limb.direction == 0 ? kind.girth : kind.height);
        auto* capsule = part->AddComponent<engine::CapsuleCollider>();
        capsule->radius(radius);
        capsule->height(height);
        capsule->direction(limb.direction);
        Look(*part, engine::PrimitiveType::Capsule, {2.0f * radius, 0.5f * height, 2.0f * radius},
             AlongAxis(limb.direction), color);
    }
    Body(*part, limb.mass, limb.skin && !isHead ? kHandDrag : kLimbDrag, kLimbAngularDrag);
    return part;
}

void Joint(engine::GameObject& part, const Limb& limb, const ZombieKind& kind, engine::Rigidbody& parent) {
    auto* joint = part.AddComponent<engine::CharacterJoint>();
    joint->anchor({limb.anchor.x * kind.girth, limb.anchor.y * kind.height, limb.anchor.z * kind.height});
    joint->axis(limb.direction == 1 ? engine::Vector3::right() : engine::Vector3::up());
    joint->lowTwistLimit({-20.0f});
    joint->highTwistLimit({30.0f});
    joint->swing1Limit({limb.swing});
    joint->swing2Limit({limb.swing});
    joint->connectedBody(&parent);
}

engine::GameObject* Gear(const char* name, const char* tag, engine::Transform& wearer, engine::Vector3 at,
                         engine::Vector3 size, engine::Color color) {
    engine::GameObject* gear = Child(name, wearer, at);
    gear->tag(tag);
    gear->layer(ZombieLayers::kGear);
    gear->AddComponent<engine::BoxCollider>()->size(size);
    Look(*gear, engine::PrimitiveType::Cube, size, engine::Quaternion::identity(), color);
    auto* body = Body(*gear, 1.0f, 0.0f, 0.05f);
    body->isKinematic(true);
    body->useGravity(false);
    gear->AddComponent<GearHealth>();
    gear->SetActive(false);
    return gear;
}

// The driven body: it walks at the walker's speed and holds the hips at their height.
engine::GameObject* HipManipulator(const ZombieKind& kind, engine::Transform& root, engine::Rigidbody& hips) {
    engine::GameObject* manipulator = Child("HipManipulator", root, Scaled(kind, kLimbs[kHips].position));
    manipulator->layer(ZombieLayers::kHipManipulator);
    manipulator->AddComponent<engine::SphereCollider>()->radius(0.3f * kind.girth);
    auto* body = Body(*manipulator, kManipulatorMass, 0.0f, 0.05f);
    body->useGravity(false);
    body->constraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    auto* joint = manipulator->AddComponent<engine::ConfigurableJoint>();
    joint->xMotion(engine::ConfigurableJointMotion::Locked);
    joint->yMotion(engine::ConfigurableJointMotion::Locked);
    joint->zMotion(engine::ConfigurableJointMotion::Locked);
    joint->angularXMotion(engine::ConfigurableJointMotion::Locked);
    joint->angularYMotion(engine::ConfigurableJointMotion::Locked);
    joint->angularZMotion(engine::ConfigurableJointMotion::Locked);
    joint->connectedBody(&hips);
    return manipulator;
}

// Runs just ahead of the hips on a spring, meets props first and steers round them.
engine::GameObject* PathFinder(const ZombieKind& kind, engine::Transform& root, engine::Rigidbody& manipulator) {
    engine::Vector3 at = Scaled(kind, kLimbs[kHips].position);
    at.z += kPathFinderAhead;
    engine::GameObject* finder = Child("PathFinder", root, at);
    finder->layer(ZombieLayers::kPathFinder);
    finder->AddComponent<engine::SphereCollider>()->radius(kPathFinderRadius);
    auto* body = Body(*finder, 1.0f, kPathFinderDrag, 0.05f);
    body->useGravity(false);
    body->freezeRotation(true);
    auto* spring = finder->AddComponent<engine::SpringJoint>();
    spring->spring(kPathFinderSpring);
    spring->damper(5.0f);
    spring->connectedBody(&manipulator);
    engine::GameObject* sight = Child("PathFinderSight", finder->transform(), {});
    sight->layer(ZombieLayers::kPathFinderSight);
    auto* sphere = sight->AddComponent<engine::SphereCollider>();
    sphere->radius(kPathFinderSight);
    sphere->isTrigger(true);
    auto* pull = finder->AddComponent<Pathfinder_TriggerManager>();
    pull->forceStrength = kForceStrength;
    auto* props = finder->AddComponent<DestroyProps>();
    props->force = kSideStepForce;
    return finder;
}

// The step box rides with the hips; the step trigger stays where the last step began.
StepBox_Logic* Steps(engine::Transform& root, engine::GameObject& hips, const ZombieParts& parts,
                     engine::Rigidbody& pathFinder) {
    engine::GameObject* box = Child("StepBox", hips.transform(), {});
    box->layer(ZombieLayers::kStepBox);
    auto* boxCollider = box->AddComponent<engine::BoxCollider>();
    boxCollider->size({0.1f, 0.1f, 0.1f});
    boxCollider->isTrigger(true);
    engine::GameObject* trigger = Child("StepTrigger", root, hips.transform().localPosition());
    trigger->layer(ZombieLayers::kStepTrigger);
    auto* sphere = trigger->AddComponent<engine::SphereCollider>();
    sphere->radius(kStepTriggerRadius);
    sphere->isTrigger(true);
    auto* steps = box->AddComponent<StepBox_Logic>();
    steps->stepDOwnForce = kStepDownForce;
    steps->liftStepForce = kLiftStepForce;
    steps->pathFinder = &pathFinder;
    steps->stepTrigger = trigger;
    steps->leftFoot = parts.leftFoot;
    steps->righttFoot = parts.rightFoot;
    trigger->AddComponent<StepTrigger_ZOmbie>()->stpBox = steps;
    return steps;
}

void Hands(const ZombieKind& kind, engine::GameObject& manipulator, const ZombieParts& parts) {
    const engine::Vector3 shoulder = Scaled(kind, kLimbs[kArmL].position) - Scaled(kind, kLimbs[kHips].position);
    for (engine::GameObject* hand : {parts.leftHand, parts.rightHand}) {
        const float side = hand == parts.leftHand ? shoulder.x : -shoulder.x;
        engine::GameObject* attractor =
            Child("HandAttractor", manipulator.transform(), {side, shoulder.y, shoulder.z + kHandReach * kind.height});
        attractor->AddComponent<AttractZombieHands>()->zombieHand = hand->GetComponent<engine::Rigidbody>();
    }
}

}  // namespace

void ZombiePrefab::Register() {
    for (int i = 0; i < ZombieKinds::kCount; ++i) {
        const ZombieType type = ZombieKinds::All()[i].type;
        engine::Prefab::Register(ZombieKinds::All()[i].prefabName, [type] { return Build(type); });
    }
}

float ZombiePrefab::HipsHeight(ZombieType type) { return Scaled(ZombieKinds::Of(type), kLimbs[kHips].position).y; }
float ZombiePrefab::HeadHeight(ZombieType type) { return Scaled(ZombieKinds::Of(type), kLimbs[kHead].position).y; }

engine::GameObject* ZombiePrefab::Build(ZombieType type) {
    ZombieLayers::Apply();
    const ZombieKind& kind = ZombieKinds::Of(type);
    engine::GameObject* root = engine::GameObject::Create(kind.prefabName);
    root->tag(Zombie_Manager_Script::kRootTag);

    // Limbs first: the hips are the root's child 0, which stands for the zombie's position.
    engine::GameObject* limbs[kLimbCount];
    for (int i = 0; i < kLimbCount; ++i) {
        limbs[i] = BuildLimb(kind, kLimbs[i], root->transform());
        if (kLimbs[i].parent >= 0)
            Joint(*limbs[i], kLimbs[i], kind, *limbs[kLimbs[i].parent]->GetComponent<engine::Rigidbody>());
    }
    ZombieParts parts;
    parts.root = root;
    parts.hips = limbs[kHips];
    parts.chest = limbs[kChest];
    parts.head = limbs[kHead];
    parts.leftHand = limbs[kHandL];
    parts.rightHand = limbs[kHandR];
    parts.leftFoot = limbs[kShinL];
    parts.rightFoot = limbs[kShinR];
    auto* hipsBody = parts.hips->GetComponent<engine::Rigidbody>();
    auto* lift = parts.head->AddComponent<engine::ConstantForce>();
    lift->force({0.0f, Walking_13::kHeadLift, 0.0f});

    parts.hipManipulator = HipManipulator(kind, root->transform(), *hipsBody);
    auto* manipulatorBody = parts.hipManipulator->GetComponent<engine::Rigidbody>();
    parts.pathFinder = PathFinder(kind, root->transform(), *manipulatorBody);
    StepBox_Logic* steps = Steps(root->transform(), *parts.hips, parts, *parts.pathFinder->GetComponent<engine::Rigidbody>());
    Hands(kind, *parts.hipManipulator, parts);

    auto* manager = root->AddComponent<Zombie_Manager_Script>();
    manager->zt = type;
    manager->zombieHealth = kind.health;
    manager->damageInfliction = kind.damage;
    manager->zombieHips = hipsBody;
    manager->zombieHead = lift;
    manager->supply = engine::Prefab(SupplyBoxPrefab::kName);
    const float headSize = 2.0f * kLimbs[kHead].radius * kind.girth;
    manager->helmet = Gear("Helmet", kHelmetTag, parts.head->transform(), {0.0f, 0.06f, 0.0f},
                           {headSize * 1.1f, headSize * 0.5f, headSize * 1.1f}, {0.25f, 0.27f, 0.22f});
    const float chestWidth = 2.0f * kLimbs[kChest].radius * kind.girth;
    manager->vest = Gear("Vest", kVestTag, parts.chest->transform(), {},
                         {chestWidth * 1.15f, 0.45f * kind.height, chestWidth * 0.9f}, {0.18f, 0.20f, 0.24f});

    auto* walker = root->AddComponent<Walking_13>();
    walker->hipManipulator = parts.hipManipulator;
    walker->pathFinder = parts.pathFinder;
    walker->head = parts.head;
    walker->stepBox = steps->GetComponent<engine::BoxCollider>();
    walker->torqueForce = kTorqueForce;
    walker->hipMnplComponRigidBody = manipulatorBody;
    walker->pathFinderRigidBody = parts.pathFinder->GetComponent<engine::Rigidbody>();
    walker->csForce = lift;

    ZombieKindParts::Add(type, parts);
    return root;
}
