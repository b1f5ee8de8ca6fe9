#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy of parents and ordered children.
// World values are cached: a write marks the transform and everything under it stale,
// and the next read recomputes from the nearest fresh parent down, so a read of a pose
// that did not move costs the same at any depth. The world pose and the world matrix are
// kept apart, so moving a root object never builds a matrix nobody reads, and a write that
// finds its subtree marked already does not walk it again.
class Transform : public Component {
public:
    // Told when the world pose of a watched transform may have changed: every write to it,
    // and the first write to a parent (or a new parent) since the watcher was linked in,
    // last called Rearm or the watched pose or matrix was last read. Several may watch one
    // transform; each watcher is linked in by Watch and out by Unwatch (or when the
    // transform goes), no allocation. TransformMoved must not read transforms: it only
    // takes note.
    class Watcher {
    public:
        virtual void TransformMoved() = 0;
        // Clears the note of the last move: the next write to a parent is heard again.
        void Rearm() { Transform::Rearm(*this); }

        Watcher() = default;
        Watcher(const Watcher&) = delete;
        Watcher& operator=(const Watcher&) = delete;

    protected:
        ~Watcher() { Transform::Unwatch(*this); }

    private:
        friend class Transform;
        Transform* watched_ = nullptr;
        Watcher* next_ = nullptr;
    };
    Transform() = default;
    ~Transform() override;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    void Watch(Watcher& watcher);
    static void Unwatch(Watcher& watcher);

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 value) { localPosition_ = value; Touch(); }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion value) { localRotation_ = value.normalized(); Touch(); }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 value) { localScale_ = value; Touch(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); Touch(); }

    Vector3 position() const { return Pose().position; }
    void position(Vector3 world);
    Quaternion rotation() const { return Pose().rotation; }
    void rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 degrees) { rotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const { return Pose().scale; }
    void SetPositionAndRotation(Vector3 p, Quaternion q) { position(p); rotation(q); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void forward(Vector3 direction) { rotation(Quaternion::LookRotation(direction)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void right(Vector3 direction) { rotation(Quaternion::FromToRotation(Vector3::right(), direction)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void up(Vector3 direction) { rotation(Quaternion::FromToRotation(Vector3::up(), direction)); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    Matrix4x4 localToWorldMatrix() const { return Matrix(); }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 InverseTransformVector(Vector3 world) const { return worldToLocalMatrix().MultiplyVector(world); }

    Transform* parent() const { return parent_; }
    void parent(Transform* value) { SetParent(value, true); }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Grows whenever a transform changes parent.
    static std::uint64_t HierarchyVersion();

private:
    friend class GameObject;
    // The world pose, computed from the parent's pose and matrix.
    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
    };

    const World& Pose() const { return poseStale_ ? RefreshPose() : world_; }
    const World& RefreshPose() const;
    const Matrix4x4& Matrix() const { return matrixStale_ ? RefreshMatrix() : matrix_; }
    const Matrix4x4& RefreshMatrix() const;
    static void Rearm(Watcher& watcher);
    void RemoveChild(Transform* child);
    void Touch();
    void MarkMoved();
    void TellWatchers();
    void TouchHierarchy();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable World world_;
    mutable Matrix4x4 matrix_;
    mutable bool poseStale_ = true;
    mutable bool matrixStale_ = true;
    // This transform and all below it are stale, and every watcher among them has been told
    // since it last re-armed; a write that finds this set needs to walk nothing below.
    mutable bool marked_ = false;
    Watcher* watchers_ = nullptr;
};

}  // namespace engine
