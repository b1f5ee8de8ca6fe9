/*
 * Builds a zombie from two physics bodies, hips and head, held together by a joint. Both are
 * siblings under the root, so the joint and not the hierarchy ties the head to the hips. The
 * manager and the walker on the root share the same hips body and head force, so a change made
 * through one is seen by the other.
 */
#include "scenes/JointedZombiePrefab.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "world/GearHealth.h"
#include "world/Walking_13.h"
#include "world/Zombie_Manager_Script.h"

namespace {

// Places the part in its parent's space: the false argument keeps the local values as they are
// instead of preserving a world position.
engine::GameObject* Part(const char* name, const char* tag, engine::Transform& parent, engine::Vector3 at) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->tag(tag);
    part->transform().SetParent(&parent, false);
    part->transform().localPosition(at);
    return part;
}

engine::Rigidbody* Body(engine::GameObject& part, float mass) {
    auto* body = part.AddComponent<engine::Rigidbody>();
    body->mass(mass);
    return body;
}

// Makes a piece of armour with its own collider, body and health, separate from the wearer's. The
// body is kinematic, so it follows the wearer's transform and neither falls nor gets pushed.
engine::GameObject* Gear(const char* name, const char* tag, engine::Transform& wearer, engine::Vector3 size) {
    engine::GameObject* gear = Part(name, tag, wearer, {0.0f, 0.1f, 0.0f});
    gear->AddComponent<engine::BoxCollider>()->size(size);
    engine::Rigidbody* body = Body(*gear, 1.0f);
    body->isKinematic(true);
    body->useGravity(false);
    gear->AddComponent<GearHealth>();
    // Switched off last, once it is complete, so putting it on takes just an activation.
    gear->SetActive(false);
    return gear;
}

}  // namespace

void JointedZombiePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* JointedZombiePrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->tag(Zombie_Manager_Script::kRootTag);

    // Child 0: the hips, which stand for the zombie's position.
    engine::GameObject* hips = Part("Hips", Zombie_Manager_Script::kBodyTag, root->transform(), {0.0f, kHipsHeight, 0.0f});
    // Centred at height 1.0, the box spans 0.4 to 1.6. The head's sphere spans 1.6 to 2.0, so the
    // two meet without overlapping.
    hips->AddComponent<engine::BoxCollider>()->size({0.6f, 1.2f, 0.4f});
    engine::Rigidbody* hipsBody = Body(*hips, 40.0f);
    // Keeps the hips from tipping over; they can still move.
    hipsBody->constraints(engine::RigidbodyConstraints::FreezeRotation);

    engine::GameObject* head =
        Part("Head", Zombie_Manager_Script::kHeadTag, root->transform(), {0.0f, kHeadHeight, 0.0f});
    head->AddComponent<engine::SphereCollider>()->radius(0.2f);
    Body(*head, 5.0f);
    head->AddComponent<engine::CharacterJoint>()->connectedBody(hipsBody);
    auto* lift = head->AddComponent<engine::ConstantForce>();
    // Equals the head's weight, 5 x 9.81 = 49.05 newtons upwards, so the head floats. Change the
    // head's mass and this must change with it.
    lift->force({0.0f, 5.0f * 9.81f, 0.0f});

    auto* manager = root->AddComponent<Zombie_Manager_Script>();
    manager->zombieHips = hipsBody;
    manager->zombieHead = lift;
    // Both pieces are a little wider than what they cover: the helmet 0.45 against a head 0.4
    // across, the vest 0.65 against hips of 0.6.
    manager->helmet = Gear("Helmet", kHelmetTag, head->transform(), {0.45f, 0.2f, 0.45f});
    manager->vest = Gear("Vest", kVestTag, hips->transform(), {0.65f, 0.8f, 0.45f});

    auto* walker = root->AddComponent<Walking_13>();
    walker->pathFinder = hips;
    walker->hipMnplComponRigidBody = hipsBody;
    walker->csForce = lift;
    return root;
}
