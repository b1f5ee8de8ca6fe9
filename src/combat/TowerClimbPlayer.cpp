/*
 * Lifts the player to the top on contact and wears the tower down as climbers enter.
 * OnTriggerEnter lowers the count; Update notices when it runs out and schedules removal of the
 * whole root object.
 */
#include "combat/TowerClimbPlayer.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

// The removal is asked for once, not again every frame.
void TowerClimbPlayer::Update() {
    if (hitpoints > 0 || removalScheduled_) return;
    removalScheduled_ = true;
    engine::Object::Destroy(&transform().root()->gameObject(), kRemoval);
}

void TowerClimbPlayer::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& root = other.transform().root()->gameObject();
    if (root.CompareTag(ThePlayerGameObject::kTag)) {
        if (playerPlacer) other.transform().position(playerPlacer->position());
    } else if (root.CompareTag(kClimberRootTag)) {
        // Seven entries leave 40 of the default 600, so the eighth uses it up.
        hitpoints -= kWearPerClimber;
    }
}
