/*
 * Hands out a mesh of this object's own: an empty one if none is set, a copy if it was shared,
 * then the same one again.
 */
#include "platform/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) mesh_ = Mesh::Create();
    else if (!ownsMesh_) {
        auto copy = Mesh::Create();
        copy->name(mesh_->name() + " Instance");
        copy->vertices(mesh_->vertices());
        copy->normals(mesh_->normals());
        copy->uv(mesh_->uv());
        copy->triangles(mesh_->triangles());
        mesh_ = copy;
    }
    ownsMesh_ = true;
    return mesh_;
}

}  // namespace engine
