/*
 * Each frame, hides the laser line while the weapon holder is active and otherwise moves its far
 * end to the gaze's hit point; without a holder the line is drawn.
 */
#include "menu/LineEndpoint.h"

#include "menu/MenuRaycasterSelect.h"
#include "platform/fx/LineRenderer.h"

void LineEndpoint::Update() {
    engine::LineRenderer* line = laserPointerLine.get();
    if (line == nullptr) return;
    engine::GameObject* holder = weaponHolder.get();
    const bool draw = holder == nullptr || !holder->activeSelf();
    if (line->enabled() != draw) line->enabled(draw);
    MenuRaycasterSelect* gaze = raycasterHit.get();
    if (!draw || gaze == nullptr || line->positionCount() < 2) return;
    // The hit point is turned into the line's own space, so the line has to read its positions as
    // local.
    line->SetPosition(1, line->transform().InverseTransformPoint(gaze->pointedObject.point));
}
