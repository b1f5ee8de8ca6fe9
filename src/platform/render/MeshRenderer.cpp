/*
 * Keeps the list of enabled mesh renderers and caches the matrices and bounding sphere each one
 * needs for drawing. Enabling starts the watch on the transform, and a move only sets a flag. The
 * next world() call then recomputes everything if that flag, the mesh id or the mesh version calls
 * for it.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

ComponentRegistry<MeshRenderer>& MeshRenderer::Enabled() {
    static ComponentRegistry<MeshRenderer> enabled;
    return enabled;
}

MeshFilter* MeshRenderer::filter() {
    if (filter_.IsNull()) filter_ = Handle<MeshFilter>(GetComponent<MeshFilter>());
    return filter_.get();
}

const MeshRenderer::WorldCache& MeshRenderer::world(const Mesh& mesh) {
    const Transform& t = transform();
    if (!poseChanged_ && mesh.id() == world_.meshId && mesh.version() == world_.meshVersion) return world_;
    poseChanged_ = false;
    world_.meshId = mesh.id();
    world_.meshVersion = mesh.version();
    world_.model = t.localToWorldMatrix();
    world_.normalMatrix = world_.model.inverse().transpose();
    const Bounds b = mesh.bounds();
    world_.centre = world_.model.MultiplyPoint3x4(b.center);
    const Vector3 scale = t.lossyScale();
    const float biggest = std::max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
    // The largest scale keeps the sphere around the whole mesh under uneven scaling: extents (1,
    // 2, 2) have length 3, so scale (1, 2, 1) gives 6.
    world_.radius = b.extents.magnitude() * biggest;
    return world_;
}

void MeshRenderer::OnEnable() {
    Enabled().Add(this);
    transform().Watch(*this);
}
void MeshRenderer::OnDisable() { Enabled().Remove(this); }

}  // namespace engine
