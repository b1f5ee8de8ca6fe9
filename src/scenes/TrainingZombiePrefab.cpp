/*
 * Assembles a jointed zombie from separate rigid bodies under one root and wires them to the
 * manager and the walker. Part makes each body, Look gives it a mesh, and Joint ties it to the
 * hips; Leg and Arm combine these and return what the walker needs, a body for a foot and a
 * transform for a hand. The hips come first, both because they must be child 0 and because the
 * other parts are jointed to their body. Positions are measured from the root, with the soles at
 * height 0.
 */
#include "scenes/TrainingZombiePrefab.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitive.h"
#include "scenes/AttractPointPrefab.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/ZombieAttackRig.h"
#include "scenes/ZombieLayers.h"
#include "world/Walking_11.h"
#include "world/ZombieAttack.h"
#include "world/Zombie_Manager_Script.h"

namespace {

// The layer of zombie limbs, which the walker's own sphere casts leave out.
constexpr int kLimbLayer = ZombieLayers::kZombieBody;
constexpr engine::Color kSkin{0.55f, 0.62f, 0.5f, 1.0f};
constexpr engine::Color kShirt{0.45f, 0.08f, 0.08f, 1.0f};
constexpr engine::Color kTrousers{0.22f, 0.22f, 0.3f, 1.0f};

// Makes a limb body directly under the root. The parts are siblings rather than nested, so only
// their joints hold them together. The caller adds the collider.
engine::GameObject* Part(const char* name, const char* tag, engine::Transform& root, engine::Vector3 at, float mass) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->tag(tag);
    part->layer(kLimbLayer);
    part->transform().SetParent(&root, false);
    part->transform().localPosition(at);
    part->AddComponent<engine::Rigidbody>()->mass(mass);
    return part;
}

// The mesh that shows a part, on a child so the part's collider keeps its own size.
void Look(engine::GameObject& part, engine::PrimitiveType type, engine::Vector3 scale, engine::Color color,
          engine::Vector3 euler = {}) {
    engine::GameObject* look = engine::CreatePrimitive(type, part.name() + "Look", color);
    look->layer(kLimbLayer);
    // Passing false keeps the local pose, so the mesh sits centred on its part wherever the part
    // stands.
    look->transform().SetParent(&part.transform(), false);
    look->transform().localScale(scale);
    look->transform().localEulerAngles(euler);
}

// The anchor is in the part's own space. The joint is returned so that a caller can adjust it
// further, as Arm does with its break force.
engine::CharacterJoint* Joint(engine::GameObject& part, engine::Rigidbody& to, engine::Vector3 anchor) {
    auto* joint = part.AddComponent<engine::CharacterJoint>();
    joint->connectedBody(&to);
    joint->anchor(anchor);
    return joint;
}

// A leg hangs from the hips' lower corner; the walker pulls its middle to the foot targets.
engine::Rigidbody* Leg(const char* name, engine::Transform& root, engine::Rigidbody& hips, float side) {
    constexpr float kLength = 0.8f, kRadius = 0.08f;
    // The centre is at half the length, 0.4, so the leg reaches from the ground up to 0.8, where
    // the hips' box ends.
    engine::GameObject* leg = Part(name, Zombie_Manager_Script::kBodyTag, root, {side, kLength / 2.0f, 0.0f}, 3.0f);
    auto* shape = leg->AddComponent<engine::CapsuleCollider>();
    shape->height(kLength);
    shape->radius(kRadius);
    // The mesh scale follows the collider: half the length for the height and twice the radius for
    // the width, here 0.16, 0.4 and 0.16.
    Look(*leg, engine::PrimitiveType::Capsule, {2 * kRadius, kLength / 2.0f, 2 * kRadius}, kTrousers);
    // The anchor is the top end of the leg, 0.4 above its centre, so the leg swings from the hips.
    Joint(*leg, hips, {0.0f, kLength / 2.0f, 0.0f});
    auto* body = leg->GetComponent<engine::Rigidbody>();
    body->drag(1.0f);
    return body;
}

// An arm held out ahead from the shoulder, weightless so it stays up; its hand is the far end.
engine::Transform* Arm(const char* name, const char* hand, engine::Transform& root, engine::Rigidbody& hips,
                       float side) {
    constexpr float kLength = 0.6f, kRadius = 0.06f;
    // The centre is 0.3 ahead of the root, so the arm runs from z = 0 at the shoulder to z = 0.6
    // at the hand.
    engine::GameObject* arm = Part(name, Zombie_Manager_Script::kBodyTag, root, {side, 1.5f, kLength / 2.0f}, 2.0f);
    auto* shape = arm->AddComponent<engine::CapsuleCollider>();
    shape->height(kLength);
    shape->radius(kRadius);
    // Direction 2 is the z axis, which lays the capsule along the outstretched arm.
    shape->direction(2);
    // The capsule mesh stands along y, so it is turned 90 degrees about x to match the collider's
    // z direction.
    Look(*arm, engine::PrimitiveType::Capsule, {2 * kRadius, kLength / 2.0f, 2 * kRadius}, kSkin, {90.0f, 0.0f, 0.0f});
    auto* body = arm->GetComponent<engine::Rigidbody>();
    body->useGravity(false);
    body->angularDrag(2.0f);
    // Anchored at the rear end, the shoulder. Only the arms get a break force here; the head and
    // legs keep the joint's default.
    Joint(*arm, hips, {0.0f, 0.0f, -kLength / 2.0f})->breakForce(TrainingZombiePrefab::kArmBreakForce);
    ZombieAttackRig::Bite(*arm);
    engine::GameObject* end = engine::GameObject::Create(hand);
    end->transform().SetParent(&arm->transform(), false);
    // The hand is a bare transform parented to the arm, so it goes with the arm when the shoulder
    // joint breaks.
    end->transform().localPosition({0.0f, 0.0f, kLength / 2.0f});
    return &end->transform();
}

}  // namespace

void TrainingZombiePrefab::Register() {
    // Build refers to the attract point by its registered name, so registering the zombie brings
    // that prefab along.
    AttractPointPrefab::Register();
    engine::Prefab::Register(kName, &Build);
}

engine::GameObject* TrainingZombiePrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->tag(Zombie_Manager_Script::kRootTag);
    engine::Transform& tree = root->transform();

    // Child 0: the hips, which stand for the zombie's position.
    engine::GameObject* hips = Part("Hips", Zombie_Manager_Script::kBodyTag, tree, {0.0f, kHipsHeight, 0.0f}, kHipsMass);
    // Centred at 1.2 and 0.8 tall, the box spans heights 0.8 to 1.6. The legs' tops and the head's
    // anchor are placed to meet those ends, so a change of size or height here has to be matched
    // there.
    hips->AddComponent<engine::BoxCollider>()->size({0.45f, 0.8f, 0.26f});
    Look(*hips, engine::PrimitiveType::Cube, {0.45f, 0.8f, 0.26f}, kShirt);
    auto* hipsBody = hips->GetComponent<engine::Rigidbody>();
    hipsBody->drag(kHipsDrag);
    // Upright while it walks: the walker turns it; the death sequence lets it fall.
    hipsBody->constraints(engine::RigidbodyConstraints::FreezeRotation);

    engine::GameObject* head = Part(ZombieAttack::kHeadName, Zombie_Manager_Script::kHeadTag, tree,
                                    {0.0f, kHipsHeight + 0.6f, 0.05f}, 3.0f);
    head->AddComponent<engine::SphereCollider>()->radius(0.16f);
    Look(*head, engine::PrimitiveType::Sphere, {0.32f, 0.34f, 0.32f}, kSkin);
    // The head's centre is at 1.8, so an anchor 0.2 below it lands at 1.6, the top of the hips.
    Joint(*head, *hipsBody, {0.0f, -0.2f, 0.0f});
    auto* lift = head->AddComponent<engine::ConstantForce>();
    // The 3 is the head's mass passed to Part above, giving 29.43 upward to cancel its weight. The
    // two numbers must change together.
    lift->force({0.0f, 3.0f * 9.81f, 0.0f});
    ZombieAttackRig::Bite(*head);

    auto* manager = root->AddComponent<Zombie_Manager_Script>();
    manager->zt = ZombieType::MenuZombie;
    manager->damageInfliction = kDamage;
    manager->zombieHips = hipsBody;
    manager->zombieHead = lift;

    auto* walker = root->AddComponent<Walking_11>();
    // One body fills both roles: the hips the walker reads and the hips it manipulates are the
    // same.
    walker->hipsRigidBody = hipsBody;
    walker->hipManipulator = hipsBody;
    walker->hipStabilizerForce = kHipStabilizerForce;
    walker->hipAttractPointTemplate = engine::Prefab(AttractPointPrefab::kName);
    walker->leftHand = Arm("LeftArm", "LeftHand", tree, *hipsBody, -0.3f);
    walker->rightHand = Arm("RightArm", "RightHand", tree, *hipsBody, 0.3f);
    // The spacing comes from the attract point's constant, so the legs stay matched to it if it
    // changes. The minus sign puts the left leg on the negative x side, like the left arm.
    walker->leftFoot = Leg("LeftLeg", tree, *hipsBody, -AttractPointPrefab::kFootSpacing);
    walker->rightFoot = Leg("RightLeg", tree, *hipsBody, AttractPointPrefab::kFootSpacing);
    walker->stepForce = kStepForce;
    walker->speedOfMovement = kSpeedOfMovement;
    walker->rotationSpeed = kRotationSpeed;
    walker->standingGoCriteria = kStandingGoCriteria;
    // The casts look past zombie limbs, what rays ignore, held weapons and radar blips.
    walker->rayIgnoreZombie = engine::LayerMask(engine::Physics::DefaultRaycastLayers & ~engine::LayerMask::Bit(kLimbLayer) &
                                                ~engine::LayerMask::Bit(PlayerRigPrefab::kWeaponLayer) &
                                                ~engine::LayerMask::Bit(PlayerRigPrefab::kBlipLayer));
    return root;
}
