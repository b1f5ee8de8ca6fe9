/*
 * Keeps the trail's points by age and distance. It is registered from Awake to OnDestroy, not by
 * enabling, and Step ages points before its enabled check.
 */
#include "platform/fx/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/fx/FxSystem.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3{};
}

void TrailRenderer::Step(double now) {
    double oldest = now - static_cast<double>(time);
    std::erase_if(points_, [oldest](const Point& p) { return p.born < oldest; });
    if (!isActiveAndEnabled() || !emitting) return;
    Vector3 here = transform().position();
    // Measured from the newest point kept, so small moves add up; with no points left, one is
    // added even at rest.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Awake() {
    if (FxSystem* fx = FxSystem::Current()) fx->Register(this);
}

void TrailRenderer::OnDestroy() {
    if (FxSystem* fx = FxSystem::Current()) fx->Unregister(this);
}

}  // namespace engine
