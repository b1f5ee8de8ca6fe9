/*
 * Steers a rigidbody each frame by what its trigger holds. The enter and exit callbacks keep a
 * list of colliders that Update reads: an empty list pulls toward the player, anything in it
 * switches to pushing away from tagged props. A collider without the prop tag thus stops the pull
 * without adding a push.
 */
#include "world/Pathfinder_TriggerManager.h"

#include <algorithm>

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void Pathfinder_TriggerManager::Awake() {
    coliders.reserve(8);
    pathFinder = GetComponent<engine::Rigidbody>();
}

void Pathfinder_TriggerManager::OnTriggerEnter(engine::Collider& other) {
    const engine::Handle<engine::Collider> entering(&other);
    // Kept free of duplicates, so a collider reported twice still pushes once per frame.
    if (std::find(coliders.begin(), coliders.end(), entering) == coliders.end()) coliders.push_back(entering);
}

void Pathfinder_TriggerManager::OnTriggerExit(engine::Collider& other) {
    const engine::Handle<engine::Collider> leaving(&other);
    std::erase(coliders, leaving);
}

void Pathfinder_TriggerManager::Update() {
    if (!pathFinder) return;
    if (coliders.empty()) PullTowardPlayer();
    else PushAwayFromProps();
}

void Pathfinder_TriggerManager::PullTowardPlayer() {
    if (!ThePlayerGameObject::Instance) return;
    const engine::Vector3 toPlayer = ThePlayerGameObject::Instance->GetPosition() - transform().position();
    pathFinder->AddForce(toPlayer * engine::Time::deltaTime() * forceStrength);
    // Caps the speed on this branch only; PushAwayFromProps sets no limit.
    pathFinder->velocity(engine::Vector3::ClampMagnitude(pathFinder->velocity(), kMaxFreeSpeed));
}

// Walked by index: a destroyed entry is taken out without skipping the one after it.
void Pathfinder_TriggerManager::PushAwayFromProps() {
    std::size_t i = 0;
    while (i < coliders.size()) {
        engine::Collider* inside = coliders[i].get();
        // An object destroyed inside the trigger may never report its exit. Left in, its dead
        // handle would keep the list from emptying and the pull from resuming.
        if (inside == nullptr) {
            coliders.erase(coliders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (inside->gameObject().tag() != kPropTag) continue;
        // Every frame for every prop and zombie: debug level, so a fight's log stays readable.
        engine::Log::Debug("Adding force to pathfinder  ", inside->gameObject().name());
        const engine::Vector3 away = transform().position() - inside->transform().position();
        if (away.magnitude() < kPropReach) pathFinder->AddForce(away * engine::Time::deltaTime() * forceStrength);
    }
}
