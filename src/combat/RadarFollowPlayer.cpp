#include "combat/RadarFollowPlayer.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Transform.h"

void RadarFollowPlayer::Update() {
    ThePlayerGameObject* player = ThePlayerGameObject::Instance.get();
    engine::Transform* rig = transform().parent();
    if (player == nullptr || rig == nullptr) return;
    cameraOnTopOfThePlayer = player->GetPosition();
    // The rig keeps its own height: taken from this child, any height of the child's own would
    // lift the rig a little further every frame.
    const float height = rig->position().y;
    rig->position({cameraOnTopOfThePlayer.x, height, cameraOnTopOfThePlayer.z});
    rig->rotation(player->GetRotation());
}
