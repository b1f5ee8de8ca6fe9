#pragma once

#include <cstdint>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws the object's MeshFilter mesh with its first material. It watches its transform, so
// what it derives from the pose is computed again only after a move.
class MeshRenderer : public Renderer, private Transform::Watcher {
public:
    // What the drawer derives from the object's pose and mesh, kept until either changes.
    struct WorldCache {
        std::uint64_t meshId = 0;
        std::uint64_t meshVersion = 0;
        Matrix4x4 model;
        // The inverse transpose of the model matrix, which carries normals.
        Matrix4x4 normalMatrix;
        // The mesh's bounding sphere in the world.
        Vector3 centre;
        float radius = 0.0f;
    };

    // The mesh renderers enabled on active objects, in the order they were enabled.
    static ComponentRegistry<MeshRenderer>& Enabled();

    // The object's mesh filter, looked up once and again only after it is gone.
    MeshFilter* filter();
    // The cache brought up to date for the mesh of the filter.
    const WorldCache& world(const Mesh& mesh);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TransformMoved() override { poseChanged_ = true; }

    Handle<MeshFilter> filter_;
    bool poseChanged_ = true;
    WorldCache world_;
};

}  // namespace engine
