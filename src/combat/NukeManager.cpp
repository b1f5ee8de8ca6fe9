/*
 * Moves the cloud through its states by polling whether it is active. While hidden it is held at
 * height 0, so each showing starts from the ground.
 */
#include "combat/NukeManager.h"

#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"

// A fight starts with no nuke fired, whatever an earlier fight did.
void NukeManager::Start() {
    Utility_MasterClass::nukeActivated = false;
    if (nukeDoughnutUp) nukeDoughnutUp->SetActive(false);
}

void NukeManager::Update() {
    if (!nukeDoughnutUp) return;
    engine::Transform& cloud = nukeDoughnutUp->transform();
    const engine::Vector3 at = cloud.position();
    if (!nukeDoughnutUp->activeSelf()) {
        cloud.position({at.x, 0.0f, at.z});
        return;
    }
    const float now = engine::Time::time();
    // Lerp covers part of the remaining way each frame and only nears nukeHeight, so with 55 the
    // rise ends at 54.
    if (at.y < nukeHeight - 1.0f) {
        exploded = true;
        cloud.position(engine::Vector3::Lerp(at, {at.x, nukeHeight, at.z}, speedUp * engine::Time::deltaTime()));
    } else if (nukeTimerToRestart < now && exploded) {
        // The flag means the hang is not timed yet: this frame sets the timer, a later one hides
        // the cloud.
        exploded = false;
        nukeTimerToRestart = now + kHangTime;
    } else if (nukeTimerToRestart < now) {
        nukeDoughnutUp->SetActive(false);
    }
}
