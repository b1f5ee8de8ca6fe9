/*
 * Keeps local values as the truth and derives world values from them on demand. A write marks the
 * subtree stale and tells watchers, and a later read recomputes through the parents and clears the
 * marks it passes. Parent and child links are changed together in SetParent, which then marks the
 * moved subtree and raises a global version.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// One counter serves all transforms, so a change tells that some hierarchy changed, not which one.
std::uint64_t g_hierarchyVersion = 0;
}  // namespace

std::uint64_t Transform::HierarchyVersion() { return g_hierarchyVersion; }

// Each Unwatch takes the head off the list, so the loop ends and no watcher keeps a pointer to
// this transform.
Transform::~Transform() {
    while (watchers_ != nullptr) Unwatch(*watchers_);
}

void Transform::Watch(Watcher& watcher) {
    if (watcher.watched_ == this) return;
    // A watcher has a single next link, so it must leave its old list before joining this one.
    Unwatch(watcher);
    watcher.watched_ = this;
    watcher.next_ = watchers_;
    watchers_ = &watcher;
    Rearm(watcher);  // it has heard nothing yet
}

void Transform::Unwatch(Watcher& watcher) {
    Transform* t = watcher.watched_;
    if (t == nullptr) return;
    // Walking the links rather than the watchers lets the head and a middle entry be removed the
    // same way.
    for (Watcher** link = &t->watchers_; *link != nullptr; link = &(*link)->next_) {
        if (*link != &watcher) continue;
        *link = watcher.next_;
        break;
    }
    watcher.watched_ = nullptr;
    watcher.next_ = nullptr;
}

// A marked transform's parents may be marked too, and they vouch for this watcher having
// heard: the marks come off up the chain, as far as they go.
void Transform::Rearm(Watcher& watcher) {
    // Only the marks go, not the stale flags, so no old cached value is revived. With A over B
    // over C all marked, rearming on C clears all three, and the next write to A walks down to C
    // again. An unmarked transform has no marked parent, so the loop can stop there.
    for (Transform* t = watcher.watched_; t != nullptr && t->marked_; t = t->parent_) t->marked_ = false;
}

// The transform's own watchers hear every write; what lies below is walked only when it is
// not marked already.
void Transform::Touch() {
    if (marked_) TellWatchers();
    else MarkMoved();
}

void Transform::MarkMoved() {
    // A marked child ends the walk here, so a write costs only the part of the subtree that was
    // read or rearmed since the last one.
    if (marked_) return;
    poseStale_ = true;
    matrixStale_ = true;
    TellWatchers();
    for (Transform* child : children_) child->MarkMoved();
    // Every read below would have made this fresh again, so both marks standing means all
    // below still stands stale.
    marked_ = poseStale_ && matrixStale_;
}

void Transform::TellWatchers() {
    // The next link is read after the call, so a watcher must not unlink itself inside
    // TransformMoved.
    for (Watcher* w = watchers_; w != nullptr; w = w->next_) w->TransformMoved();
}

void Transform::TouchHierarchy() {
    Touch();
    ++g_hierarchyVersion;
}

// Computed exactly as a walk up the parents would, so cached and fresh values agree to the
// bit. A fresh pose or matrix needs the parent's matrix fresh, so marks only ever stand on a
// whole subtree.
const Transform::World& Transform::RefreshPose() const {
    if (parent_ == nullptr) {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    } else {
        const World& up = parent_->Pose();
        world_.position = parent_->Matrix().MultiplyPoint3x4(localPosition_);
        world_.rotation = up.rotation * localRotation_;
        // Scale multiplies per axis and ignores rotation: a parent at (2, 1, 1) and a local (3, 1,
        // 1) give (6, 1, 1).
        world_.scale = Vector3::Scale(up.scale, localScale_);
    }
    poseStale_ = false;
    // The matrix may still be stale, but the mark must go: otherwise the next write to a parent
    // would stop short and leave this pose looking fresh.
    marked_ = false;
    return world_;
}

const Matrix4x4& Transform::RefreshMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    matrix_ = parent_ != nullptr ? parent_->Matrix() * local : local;
    matrixStale_ = false;
    marked_ = false;
    return matrix_;
}

void Transform::position(Vector3 world) {
    // Undoes the parent's whole matrix: under an unrotated parent at x = 10 with scale 2, world x
    // = 14 becomes local x = 2.
    localPosition_ = parent_ != nullptr ? parent_->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
    Touch();
}

void Transform::rotation(Quaternion world) {
    Quaternion q = world.normalized();
    localRotation_ = parent_ != nullptr ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
    Touch();
}

void Transform::Translate(Vector3 delta, Space space) {
    // TransformDirection rotates without scaling, so a Self move covers the same world distance
    // under a scaled parent.
    position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) localRotation(localRotation_ * q);
    else rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) localRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned, then the transform itself: half a turn about Y around
    // the origin takes (1, 0, 0) to (-1, 0, 0).
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 direction = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (direction.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle in the parent links would make every walk up or down the hierarchy endless.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Cannot parent " + name() + " under its own descendant");
        return;
    }
    // Its destruction has gathered its children already; a new one would be left under a freed parent.
    if (newParent != nullptr && newParent->gameObject().dying_) {
        Log::Error("Cannot parent " + name() + " under " + newParent->name() + ": it is being destroyed");
        return;
    }
    // The world pose must be read before the links change; afterwards it would be computed from
    // the new parent.
    Vector3 p = position();
    Quaternion q = rotation();
    Vector3 s = lossyScale();
    if (parent_ != nullptr) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    TouchHierarchy();
    if (worldPositionStays) {
        position(p);
        rotation(q);
        Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3; where the parent's scale is 0,
        // the world value is kept to avoid dividing by zero.
        localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
        Touch();
    }
    gameObject().RefreshActiveState();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child index out of range on " + name());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child;
        // When the rest of the path isn't found under this child, the search goes on, as a later
        // sibling may have the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform itself, so a transform counts as its own child.
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions with this transform already taken out: moving A to 2 in A, B, C
    // leaves B, C and inserts A at the end. A larger index is clamped to the end, which
    // SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// SetParent never refuses a null parent, so each pass removes one child and the loop ends.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
