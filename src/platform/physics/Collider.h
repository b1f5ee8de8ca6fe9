#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderRecord;

// A shape that takes part in physics. Without a body on its object or a parent it is
// static; with one it moves with that body. Triggers report overlaps and push nothing.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);

    // The body this collider moves with (on its object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;
    // The point of this collider nearest to position; position itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // True when position lies inside or on this collider.
    bool Contains(Vector3 position) const;
    // Enabled on an active object in a scene with physics: it takes part in the world.
    bool inPhysicsWorld() const { return record_ != nullptr; }

    // The geometry at the object's current scale.
    virtual ColliderShape Shape() const = 0;
    // The shape's world placement: the object's rotation, at the shape's centre.
    ShapePose Pose() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    // A size or centre changed: the physics world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    ColliderRecord* record_ = nullptr;
    bool isTrigger_ = false;
};

}  // namespace engine
