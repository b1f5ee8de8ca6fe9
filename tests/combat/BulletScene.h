#pragma once

#include <string>

#include "combat/Bullet_Properties.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "combat/PlayParticlesDirtOrBlood.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GameObjectPoolPrefab.h"
#include "world/GearHealth.h"
#include "world/Zombie_Manager_Script.h"

// A shooting range for the bullet tests: the scene's pool with a few holes, and targets straight
// down +z from where the shots leave, at the height of the muzzle.
struct BulletScene {
    static constexpr float kMuzzleHeight = 1.0f;
    static constexpr float kTargetDistance = 10.0f;

    engine::Handle<GameObjectPool_Instantiator> pool;

    // The avatar's body as rays see it, standing at the origin: the target of the enemies' bullets.
    static void GiveBody(engine::GameObject& avatar) {
        auto* capsule = avatar.AddComponent<engine::CapsuleCollider>();
        capsule->height(1.8f);
        capsule->radius(0.3f);
    }
    // A pooled bullet set that far down +z, flying back at the origin (along -z); null stays null.
    static engine::GameObject* TowardOrigin(engine::GameObject* bullet, float distance) {
        if (bullet != nullptr)
            bullet->transform().SetPositionAndRotation({0.0f, 0.0f, distance},
                                                       engine::Quaternion::LookRotation(engine::Vector3::back()));
        return bullet;
    }

    // Inside a scene builder.
    void BuildPool(int holeAmount) {
        GameObjectPoolPrefab::Register();
        engine::GameObject* object = engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
        pool = object->GetComponent<GameObjectPool_Instantiator>();
        pool->holeAmount = holeAmount;
    }

    // A box with that tag across the line of fire, at that distance.
    static engine::GameObject* Target(const std::string& tag, float distance = kTargetDistance,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* box = engine::GameObject::Create(tag + " target");
        if (parent != nullptr) box->transform().SetParent(parent, false);
        box->tag(tag);
        box->transform().position({0.0f, kMuzzleHeight, distance});
        box->AddComponent<engine::BoxCollider>()->size({1.0f, 1.0f, 0.5f});
        return box;
    }

    // A zombie root "Zombi" with its manager, and one part of it tagged `partTag` in the line of fire.
    static Zombie_Manager_Script* Zombie(const std::string& partTag, float distance = kTargetDistance,
                                        engine::GameObject** part = nullptr) {
        engine::GameObject* root = engine::GameObject::Create("Zombi");
        root->tag("Zombi");
        root->transform().position({0.0f, 0.0f, distance});
        auto* manager = root->AddComponent<Zombie_Manager_Script>();
        engine::GameObject* made = Target(partTag, distance, &root->transform());
        if (part != nullptr) *part = made;
        return manager;
    }

    // A shot from the muzzle along +z.
    static engine::GameObject* Fire(float speed, int damage, int penetration, float range = 1000.0f,
                                    float stoppingPow = 1.0f) {
        engine::GameObject* bullet = GameObjectPool_Instantiator::GetBullet(speed, range, stoppingPow, damage, penetration);
        if (bullet != nullptr) bullet->transform().SetPositionAndRotation({0.0f, kMuzzleHeight, 0.0f}, {});
        return bullet;
    }

    engine::GameObject* Hole(int index) const { return pool->bulletHoles[static_cast<std::size_t>(index)].get(); }
    static bool DecalShown(engine::GameObject& hole) {
        return hole.GetComponentInChildren<engine::MeshRenderer>(true)->enabled();
    }
    static bool Bled(engine::GameObject& hole) { return hole.GetComponent<PlayParticlesDirtOrBlood>()->blood->isPlaying(); }
    static bool Dusted(engine::GameObject& hole) { return hole.GetComponent<PlayParticlesDirtOrBlood>()->dirt->isPlaying(); }
};
