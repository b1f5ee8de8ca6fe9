#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"

// Kept for the older generator, which calls it at the end of its run; turning the scene to the
// player was never needed, so every operation does nothing.
class RotateSceneToMatchPlayer : public engine::Behaviour {
public:
    static inline engine::Quaternion playerRotation;  // not used

    engine::Handle<engine::GameObject> player;     // not used
    engine::Handle<engine::GameObject> pointHere;  // not used
    std::string activeScene;                       // not used

    RotateSceneToMatchPlayer* InstanceRotation() { return this; }
    void RotateScene() {}
};
