#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/gfx/Mesh.h"

namespace engine {

// The mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<Mesh> value) { mesh_ = std::move(value); ownsMesh_ = false; }
    // This object's own copy of the mesh, made on first use.
    std::shared_ptr<Mesh> mesh();
    void mesh(std::shared_ptr<Mesh> value) { sharedMesh(std::move(value)); }

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

}  // namespace engine
