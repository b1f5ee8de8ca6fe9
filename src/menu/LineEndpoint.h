#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class LineRenderer;
}
class MenuRaycasterSelect;

// A laser line from the view to the point the gaze last met, drawn while no weapon is held.
class LineEndpoint : public engine::Behaviour {
public:
    engine::Handle<engine::LineRenderer> laserPointerLine;
    engine::Handle<MenuRaycasterSelect> raycasterHit;
    engine::Handle<engine::GameObject> weaponHolder;

    void Update() override;
};
