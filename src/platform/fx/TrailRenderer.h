#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

// A ribbon left behind the moving object: a point each time it has moved minVertexDistance,
// each fading out after `time` seconds of game time. Its points are what the renderer draws
// (oldest first), only while it is enabled. Old points fade even while it is hidden, so a
// pooled bullet shown again does not draw a streak from where it was before.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.05f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Whether new points are added while it is enabled.
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    const std::vector<Point>& points() const { return points_; }

    // Drops faded points and, while enabled and emitting, follows the object (effects subsystem).
    void Step(double now);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
