#pragma once

#include <functional>

#include "ZombieScene.h"
#include "combat/BulletScene.h"
#include "data/SceneNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

// A fight for the attack tests: the avatar at the origin with a body that is touched and a
// collider that rays see, held where it stands; the pool with the game's zombie bullets.
class AttackScene : public ZombieScene {
protected:
    void Arena(const std::function<void()>& zombies) {
        Fight(SceneNames::kHardCore, [this, zombies] {
            range.BuildPool(3);
            ZombieScene::avatar.Build();
            engine::GameObject& body = ZombieScene::avatar.avatar->gameObject();
            auto* capsule = body.AddComponent<engine::CapsuleCollider>();
            capsule->height(1.8f);
            // Wider than a person, so the shooter's spread of half a unit never misses it.
            capsule->radius(0.55f);
            ZombieScene::avatar.body->constraints(engine::RigidbodyConstraints::FreezeAll);
            zombies();
        });
    }
    // Runs physics steps of 0.02 s, one a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f), 0.02); }
    engine::GameObject& Avatar() { return ZombieScene::avatar.avatar->gameObject(); }

    BulletScene range;
};
