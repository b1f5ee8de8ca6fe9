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
        if (playerPlacer) PutOnTop(other);
    } else if (root.CompareTag(kClimberRootTag)) {
        hitpoints -= kWearPerClimber;
    }
}

// The avatar goes up by its own placement, which keeps it on the centre the view turns about.
void TowerClimbPlayer::PutOnTop(engine::Collider& climber) {
    const engine::Vector3 top = playerPlacer->position();
    if (auto* avatar = climber.GetComponent<ThePlayerGameObject>()) avatar->SetPOsition(top);
    else climber.transform().position(top);
}
