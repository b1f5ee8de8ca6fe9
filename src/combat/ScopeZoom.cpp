/*
 * Picks a field of view by a case-sensitive first letter: with kSelector a name starting with S
 * gives 3, one starting with s changes nothing.
 */
#include "combat/ScopeZoom.h"

#include "platform/render/Camera.h"

bool ScopeZoom::Apply(engine::Camera* camera, const std::string& reticleName, const Table& table) {
    if (camera == nullptr || reticleName.empty()) return false;
    switch (reticleName.front()) {
        case 'R': camera->fieldOfView(table.r); return true;
        case 'S': camera->fieldOfView(table.s); return true;
        case 'A': camera->fieldOfView(table.a); return true;
        default: return false;
    }
}
