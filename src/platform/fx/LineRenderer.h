#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

// A line through its points, drawn while enabled; points are in world space, or in the
// object's own space when useWorldSpace is off.
class LineRenderer : public Component {
public:
    // The enabled ones on active objects, in the order they were enabled, for drawing.
    static ComponentRegistry<LineRenderer>& Enabled() {
        static ComponentRegistry<LineRenderer> enabled;
        return enabled;
    }
    void OnEnable() override { Enabled().Add(this); }
    void OnDisable() override { Enabled().Remove(this); }

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones; negative counts are taken as 0.
    void positionCount(int count);
    // An index outside the points is a warning.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The point in world space, for drawing.
    Vector3 WorldPosition(int index) const;

private:
    std::vector<Vector3> positions_{Vector3{}, Vector3{0.0f, 0.0f, 1.0f}};
};

}  // namespace engine
