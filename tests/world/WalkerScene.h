#pragma once

#include <functional>
#include <string>

#include "AttackScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/AttractPointPrefab.h"
#include "scenes/ZombieLayers.h"
#include "world/AttractPointWalker.h"
#include "world/ZombieGoalUpdater.h"

// The attack arena with the walkers' goal (tag "ZombieTarget") pointing at the avatar.
class WalkerScene : public AttackScene {
protected:
    void Walk(const std::function<void()>& zombies, bool withGoal = true) {
        AttractPointPrefab::Register();
        Arena([zombies, withGoal] {
            if (withGoal) {
                engine::GameObject* goal = engine::GameObject::Create("ZombieTarget");
                goal->tag(ZombieGoalUpdater::kTag);
                goal->AddComponent<ZombieGoalUpdater>();
            }
            zombies();
        });
    }

    // A walker without a ragdoll: a root with the manager, and hips that hold still at that
    // point, facing `yaw` degrees; the point walks at 1 unit a second and turns at 90 degrees.
    template <class Walker>
    static Walker* Bare(engine::Vector3 hips, float yaw = 0.0f) {
        engine::GameObject* root = engine::GameObject::Create("Zombi");
        root->tag(Zombie_Manager_Script::kRootTag);
        root->transform().position({hips.x, 0.0f, hips.z});
        root->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        engine::GameObject* body = engine::GameObject::Create("Hips");
        body->transform().SetParent(&root->transform(), false);
        body->transform().localPosition({0.0f, hips.y, 0.0f});
        body->layer(kBareLimbLayer);
        body->AddComponent<engine::BoxCollider>()->size({0.3f, 0.3f, 0.3f});
        auto* rigid = body->AddComponent<engine::Rigidbody>();
        rigid->isKinematic(true);
        auto* manager = root->AddComponent<Zombie_Manager_Script>();
        manager->zombieHips = rigid;
        // Two of the walkers read a goal of their own.
        root->AddComponent<ZombieGoalUpdater>();
        auto* walker = root->AddComponent<Walker>();
        walker->hipsRigidBody = rigid;
        walker->hipManipulator = rigid;
        walker->hipAttractPointTemplate = engine::Prefab(AttractPointPrefab::kName);
        walker->speedOfMovement = 1.0f;
        walker->rotationSpeed = 90.0f;
        walker->standingGoCriteria = 1000.0f;
        walker->rayIgnoreZombie = engine::LayerMask(~engine::LayerMask::Bit(kBareLimbLayer));
        return walker;
    }

    // A box across the way at that point.
    static engine::GameObject* Wall(const std::string& tag, engine::Vector3 at, bool trigger = false) {
        engine::GameObject* wall = engine::GameObject::Create(tag + " wall");
        if (!tag.empty()) wall->tag(tag);
        wall->transform().position(at);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size({3.0f, 3.0f, 0.5f});
        box->isTrigger(trigger);
        return wall;
    }

    static float Yaw(const AttractPointWalker& walker) {
        const engine::Vector3 ahead = walker.hipAttractPoint->transform().forward();
        return engine::Mathf::Atan2(ahead.x, ahead.z) * engine::Mathf::Rad2Deg;
    }
    static engine::Vector3 PointAt(const AttractPointWalker& walker) {
        return walker.hipAttractPoint->transform().position();
    }

    static constexpr int kBareLimbLayer = ZombieLayers::kZombieBody;
};
