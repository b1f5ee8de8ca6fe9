#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

// The zombie's eyes, set in the scene; no behaviour.
class ZombieEyes_Look : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> leftEye;
    engine::Handle<engine::GameObject> rightEye;
    engine::Handle<engine::Transform> walkingScriptChaser;
};
