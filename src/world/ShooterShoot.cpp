/*
 * Fires one pooled bullet per call: it picks a point near the player, turns the muzzle towards it
 * and gives the bullet the muzzle's pose.
 */
#include "world/ShooterShoot.h"

#include "combat/GameObjectPool_Instantiator.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void ShooterShoot::Shoot() {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    if (avatar == nullptr || !bulletSpawn) {
        // Static, so one warning serves all shooters together.
        static bool warned = false;
        if (!warned) engine::Log::Warning("ShooterShoot: no player or no muzzle; the shooter holds its fire");
        warned = true;
        return;
    }
    const engine::Vector3 player = avatar->GetPosition();
    // A player at x = 2 is aimed at between 1.5 and 2.5; z is taken exactly.
    const engine::Vector3 aim{engine::Random::Range(player.x - kSpreadX, player.x + kSpreadX),
                              engine::Random::Range(player.y - kSpreadY, player.y + kSpreadY), player.z};
    bulletSpawn->LookAt(aim);
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetZombieBullet();
    if (bullet == nullptr) return;
    // Posed before activation, so an inactive bullet does not become active at its old place.
    bullet->transform().SetPositionAndRotation(bulletSpawn->position(), bulletSpawn->rotation());
    if (!bullet->activeSelf()) bullet->SetActive(true);
}
