#pragma once

#include <vector>

#include "platform/gfx/Mesh.h"

namespace engine {

// Builds the vertices and triangles of the primitive shapes.
class PrimitiveBuilder {
public:
    static void Build(PrimitiveType type, Mesh& mesh);
    // The same shape with half the slices and stacks (round shapes only), for surfaces seen
    // a few pixels across.
    static void BuildFar(PrimitiveType type, Mesh& mesh);

private:
    // One ring of a shape turned about Y: its height, radius and outward normal in the
    // (radial, up) plane.
    struct Ring {
        float y;
        float radius;
        float normalRadial;
        float normalUp;
        float v;
    };

    PrimitiveBuilder() = default;
    static void Build(PrimitiveType type, Mesh& mesh, int slices, int stacks);
    void Box();
    void Face(Vector3 normal, Vector3 up, Vector3 size, Vector3 centre, int segments);
    void Lathe(const std::vector<Ring>& rings, int slices);
    void Cap(float y, float radius, bool top, int slices);
    void Sphere(float radius, float halfStretch, int stacks, int slices);
    // Appends a triangle turned so that it faces along its vertices' normals.
    void Triangle(int a, int b, int c);
    int Vertex(Vector3 position, Vector3 normal, Vector2 uv);
    void Store(Mesh& mesh);

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<int> indices_;
};

}  // namespace engine
