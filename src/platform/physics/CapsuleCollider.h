#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A cylinder with half-sphere caps; height counts the caps.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    // 0 along X, 1 along Y, 2 along Z.
    int direction() const { return direction_; }
    void direction(int value);

    ColliderShape Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
