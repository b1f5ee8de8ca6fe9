/*
 * Turns trigger contact with the player into calls to Shoot. Awake finds the gun among the parents
 * and the manager on the root object; enter and stay share Sight and one deadline, differing only
 * in the pause.
 */
#include "world/ShooterPlayerDetection.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "world/Zombie_Manager_Script.h"

void ShooterPlayerDetection::Awake() {
    shootHim = GetComponentInParent<ShooterShoot>();
    manager_ = transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
}

void ShooterPlayerDetection::OnTriggerEnter(engine::Collider& other) { Sight(other, kFirstPause); }
void ShooterPlayerDetection::OnTriggerStay(engine::Collider& other) { Sight(other, kPause); }

void ShooterPlayerDetection::Sight(engine::Collider& other, float pause) {
    if (other.gameObject().tag() != ThePlayerGameObject::kTag) return;
    if (engine::Time::time() <= nextShoot) return;
    if (manager_ && manager_->alreadyDown) return;
    // Leaving does not reset this, so stepping out and back in draws no extra shots.
    nextShoot = engine::Time::time() + pause;
    if (shootHim) shootHim->Shoot();
}
