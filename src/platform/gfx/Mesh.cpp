/*
 * Holds a mesh's geometry and hands out primitive shapes. Replacing vertices or triangles, or
 * recalculating normals, raises version_, while id_ stays fixed for the mesh's life. Vertices go
 * in before triangles, whose indices are checked against vertexCount().
 */
#include "platform/gfx/Mesh.h"

#include <atomic>
#include <map>

#include "platform/gfx/PrimitiveBuilder.h"

namespace engine {

namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// Built on first request, then shared: a change to the returned mesh shows for everyone using that
// type. BuildPrimitive gives a separate one.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> shared;
    auto& slot = shared[type];
    if (!slot) slot = BuildPrimitive(type);
    return slot;
}

std::shared_ptr<Mesh> Mesh::FarPrimitive(PrimitiveType type) {
    // Other shapes have no far form, so they return the very mesh that Primitive shares.
    if (type != PrimitiveType::Sphere && type != PrimitiveType::Capsule && type != PrimitiveType::Cylinder)
        return Primitive(type);
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> shared;
    auto& slot = shared[type];
    if (!slot) {
        slot = Create();
        PrimitiveBuilder::BuildFar(type, *slot);
    }
    return slot;
}

std::shared_ptr<Mesh> Mesh::BuildPrimitive(PrimitiveType type) {
    auto mesh = Create();
    PrimitiveBuilder::Build(type, *mesh);
    return mesh;
}

void Mesh::vertices(std::vector<Vector3> value) {
    vertices_ = std::move(value);
    ++version_;
    RecalculateBounds();
}

bool Mesh::triangles(std::vector<int> value) {
    // Everything is checked before storing, so a refused list leaves the mesh as it was. With 4
    // vertices, {0, 1, 4} is refused.
    if (value.size() % 3 != 0) return false;
    for (int index : value)
        if (index < 0 || index >= vertexCount()) return false;
    triangles_ = std::move(value);
    ++version_;
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // Left unnormalized so larger triangles weigh more: right-angled sides of 2 and 3 give
        // length 6, sides of 1 and 1 give 1.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (auto& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex, not from zero, keeps the origin out of the box when the mesh lies
    // away from it.
    Vector3 lo = vertices_[0];
    Vector3 hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
