#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles with per-vertex position, normal and texture coordinate. A triangle's
// Cross(b - a, c - a) points out of the surface.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }
    // The one shared mesh of each primitive; its size matches the usual primitives:
    // unit cube, sphere of diameter 1, capsule and cylinder 2 high and 1 across along Y,
    // plane of 10 x 10 facing up, quad of 1 x 1 facing -Z.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // The shared primitive with half its slices and stacks (the same mesh for a cube, plane
    // or quad): what the renderer draws in its place when it is a few pixels across.
    static std::shared_ptr<Mesh> FarPrimitive(PrimitiveType type);
    // A new mesh of that shape, owned by the caller.
    static std::shared_ptr<Mesh> BuildPrimitive(PrimitiveType type);

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(std::vector<Vector3> value);
    const std::vector<Vector3>& normals() const { return normals_; }
    void normals(std::vector<Vector3> value) { normals_ = std::move(value); ++version_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    void uv(std::vector<Vector2> value) { uv_ = std::move(value); ++version_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Indices outside the vertices are refused (the mesh keeps its old triangles).
    bool triangles(std::vector<int> value);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void RecalculateNormals();
    void RecalculateBounds();
    Bounds bounds() const { return bounds_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    Mesh();

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
