/*
 * Defines a box collider by a local centre and full edge lengths, which Shape turns into scaled
 * half extents.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    Vector3 size() const { return size_; }
    void size(Vector3 value);

    ColliderShape Shape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
