/*
 * A collider that keeps an unscaled centre and radius and derives its scaled sphere on request
 * through Shape().
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);

    ColliderShape Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
