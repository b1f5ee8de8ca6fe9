#include "world/ZombieAttack.h"

#include <algorithm>

#include "combat/PropHealthScript.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "world/Zombie_Manager_Script.h"

// The manager on the root has added the tier by now: creation runs parents first.
void ZombieAttack::Awake() {
    head_ = gameObject().name() == kHeadName;
    if (auto* manager = GetComponentInParent<Zombie_Manager_Script>()) damageInfliction = manager->damageInfliction;
    manager_ = transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
}

void ZombieAttack::Update() {
    if (!head_ || engine::Time::time() <= playGrowlTime) return;
    Play(growlingSounds);
    playGrowlTime = engine::Time::time() + kGrowlPause;
}

void ZombieAttack::OnCollisionEnter(const engine::Collision& collision) { Strike(collision, PropReach::Own); }
void ZombieAttack::OnCollisionStay(const engine::Collision& collision) { Strike(collision, PropReach::WithChildren); }

void ZombieAttack::Strike(const engine::Collision& collision, PropReach reach) {
    if (engine::Time::time() <= nextDamageDeal) return;
    if (!manager_ || manager_->alreadyDown) return;
    engine::Collider* other = collision.collider.get();
    if (other == nullptr) return;
    // A blow never heals, whatever the scene set.
    const int damage = std::max(0, damageInfliction);
    if (other->gameObject().tag() == ThePlayerGameObject::kTag) {
        if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) avatar->TakeDamage(damage);
        nextDamageDeal = engine::Time::time() + kBitePause;
        Play(attackingSounds);
    }
    // No wait of its own: a part pressed on a prop breaks it a little in every physics step.
    engine::GameObject& struck = other->gameObject();
    PropHealthScript* prop = reach == PropReach::Own ? struck.GetComponent<PropHealthScript>()
                                                     : struck.GetComponentInChildren<PropHealthScript>();
    if (prop != nullptr) prop->DamageProp(damage);
}

void ZombieAttack::Play(const std::vector<engine::AudioClipPtr>& clips) {
    if (!speaker || clips.empty()) return;
    speaker->PlayOneShot(engine::Random::AnyOf(clips), 1.0f);
}
