/*
 * Bursts once and goes through the colliders within its radius, dealing out damage and pushes.
 * Touching the player leads to the same one-time gate as a call from outside. A collider counts
 * only if its own object has a rigidbody; it is then tried as player, as prop and last as zombie
 * part.
 */
#include "combat/ExplodeTheZomberBomb.h"

#include "combat/BlastEffect.h"
#include "combat/BlastRules.h"
#include "combat/PropHealthScript.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "world/Walking_13.h"
#include "world/Zombie_Manager_Script.h"

void ExplodeTheZomberBomb::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other != nullptr && other->CompareTag(ThePlayerGameObject::kTag)) ExplodeZBomb();
}

// Shots and the base may ask again and again; the bomb goes off once.
void ExplodeTheZomberBomb::ExplodeZBomb() {
    if (exploded) return;
    exploded = true;
    Blast();
}

// The distance is cut to whole units and taken from 50: 3.7 gives 47, while 0.9 gives 0, as does
// 50 or more.
int ExplodeTheZomberBomb::PlayerDamage(float distance) {
    const int d = static_cast<int>(distance);
    if (d < 1 || kPlayerDamageAtZero - d <= 0) return 0;
    return kPlayerDamageAtZero - d;
}

void ExplodeTheZomberBomb::Blast() {
    ++blasts;
    BlastEffect::Release(particleExplosion);
    const engine::Vector3 at = transform().position();
    for (const engine::Handle<engine::Collider>& collider : BlastRules::Overlap(at, radius)) {
        if (!collider) continue;
        engine::GameObject& part = collider->gameObject();
        engine::Rigidbody* body = part.GetComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        HurtPlayer(part);
        if (auto* prop = part.GetComponentInChildren<PropHealthScript>(true)) prop->DamageProp(kPropDamage);
        if (!BlastRules::IsPushedProp(part)) continue;
        BlastRules::Push(body, power, at, radius, BlastRules::kUpward);
        Zombie_Manager_Script* zombie = BlastRules::StandingZombie(part);
        if (auto* walker = part.GetComponentInParent<Walking_13>(); walker != nullptr && zombie != nullptr) {
            // A standing zombie's part gets this second push on top of the one above; the hip body
            // is pushed separately with its own upward value.
            BlastRules::Push(body, power, at, radius, BlastRules::kUpward);
            BlastRules::Push(walker->hipMnplComponRigidBody.get(), power, at, radius, BlastRules::kHipUpward);
            zombie->ReduceHealth(kZombieDamage);
        }
    }
    engine::Object::Destroy(&gameObject(), kRemoval);
}

void ExplodeTheZomberBomb::HurtPlayer(engine::GameObject& part) {
    auto* player = part.GetComponentInParent<ThePlayerGameObject>();
    if (player == nullptr || playerDamageTaken) return;
    // Several colliders can belong to one player, so the first one found settles the hit, even
    // when the distance gives no damage.
    playerDamageTaken = true;
    const int damage = PlayerDamage(engine::Vector3::Distance(transform().position(), player->GetPosition()));
    if (damage > 0) player->TakeDamage(damage);
}
