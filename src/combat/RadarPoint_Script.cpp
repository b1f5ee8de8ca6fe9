/*
 * Copies a zombie's ground position to the blip each frame and destroys the blip's object once
 * there is no zombie to follow.
 */
#include "combat/RadarPoint_Script.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world/Zombie_Manager_Script.h"

void RadarPoint_Script::Update() {
    Zombie_Manager_Script* zombie = targetToFollow ? targetToFollow->GetComponent<Zombie_Manager_Script>() : nullptr;
    if (zombie == nullptr) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    temp = zombie->GetX_Z_Coordinates();
    // temp.y holds a z: a zombie at x 3, z 8 gives (3, 50, 8).
    transform().position({temp.x, kBlipHeight, temp.y});
}

void RadarPoint_Script::MakeRadarPointTarget(engine::GameObject* target) {
    if (target == nullptr || target->GetComponent<Zombie_Manager_Script>() == nullptr) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    targetToFollow = target;
}
