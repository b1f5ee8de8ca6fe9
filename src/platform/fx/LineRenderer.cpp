/*
 * Stores the line's points and turns them into world space on request; SetPosition and GetPosition
 * check the index, and WorldPosition builds on GetPosition.
 */
#include "platform/fx/LineRenderer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

void LineRenderer::positionCount(int count) { positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer on " + gameObject().name() + ": no point " + std::to_string(index));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    // An index outside the points arrives here as the origin, so in local mode it comes out as the
    // object's own position.
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace engine
