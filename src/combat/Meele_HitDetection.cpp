/*
 * Turns the first trigger contact after each enabling into a hit on a zombie. OnEnable arms the
 * blade and OnTriggerEnter disarms it before looking at what was touched, so a wall uses up the
 * swing as well. The collider's tag separates head from body, and the zombie is looked up among
 * its parents. Both outcomes write the streak that InGameSkillsManagment_SP polls.
 */
#include "combat/Meele_HitDetection.h"

#include "combat/PlayOneShoot.h"
#include "combat/SkillLevelValues.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

void Meele_HitDetection::Start() { forceImpact = SkillLevelValues::MeleeForce(); }

void Meele_HitDetection::OnEnable() { hitAgain = false; }

// A fallen zombie still takes up the swing, but pays nothing and is not struck again.
void Meele_HitDetection::OnTriggerEnter(engine::Collider& other) {
    if (hitAgain) return;
    hitAgain = true;
    if (plyShot) plyShot->PlayOneShootClipNumberred(1);
    engine::GameObject& part = other.gameObject();
    const bool head = part.CompareTag(Zombie_Manager_Script::kHeadTag);
    if (!head && !part.CompareTag(Zombie_Manager_Script::kBodyTag)) return;
    auto* zombie = part.GetComponentInParent<Zombie_Manager_Script>();
    if (zombie == nullptr || zombie->alreadyDown) return;
    auto* body = part.GetComponent<engine::Rigidbody>();
    const engine::Vector3 at = part.transform().position();
    if (head) {
        ++ScoringManager::consecutiveHeadshots;
        if (plyShot) plyShot->PlayOneShootClipNumberred(0);
        // A head is driven straight down, wherever the blow came from.
        if (body != nullptr) body->AddForceAtPosition(engine::Vector3::down() * forceImpact * kForceScale, at);
        zombie->ZombiHeadShot();
        return;
    }
    // A body hit ends the head-shot streak.
    ScoringManager::consecutiveHeadshots = 0;
    if (plyShot) plyShot->PlayOneShootClipNumberred(1);
    const ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    // The push points away from the avatar; without one both points coincide and there is no
    // direction to push in.
    const engine::Vector3 from = avatar != nullptr ? avatar->GetPosition() : at;
    if (body != nullptr) body->AddForceAtPosition((at - from).normalized() * forceImpact * kForceScale, at);
    zombie->ReduceHealth(kBodyDamage);
}
