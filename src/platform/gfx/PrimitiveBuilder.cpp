/*
 * Generates the primitive shapes as vertex and index arrays and hands them to a Mesh. Build picks
 * a shape and composes it from flat grids (Face), rings turned about Y (Lathe) and discs (Cap);
 * these add their corners through Vertex and their faces through Triangle, which settles the
 * winding. Each part numbers its vertices from the current end of the arrays, so parts can be
 * added one after another. Store then moves the arrays out, which leaves a builder good for one
 * mesh.
 */
#include "platform/gfx/PrimitiveBuilder.h"

namespace engine {

namespace {
// Sphere splits the stacks evenly between its two halves, so the count should stay even when
// halved: 12 gives 6 per half, and the far shape's 6 gives 3.
constexpr int kSlices = 16;
constexpr int kStacks = 12;
}  // namespace

void PrimitiveBuilder::Build(PrimitiveType type, Mesh& mesh) { Build(type, mesh, kSlices, kStacks); }

void PrimitiveBuilder::BuildFar(PrimitiveType type, Mesh& mesh) { Build(type, mesh, kSlices / 2, kStacks / 2); }

void PrimitiveBuilder::Build(PrimitiveType type, Mesh& mesh, int slices, int stacks) {
    PrimitiveBuilder b;
    switch (type) {
        case PrimitiveType::Cube: b.Box(); break;
        case PrimitiveType::Sphere: b.Sphere(0.5f, 0.0f, stacks, slices); break;
        case PrimitiveType::Capsule: b.Sphere(0.5f, 0.5f, stacks, slices); break;
        case PrimitiveType::Cylinder:
            // The side has level normals and the caps vertical ones, so they share no vertices and
            // the rim is shaded as a sharp edge.
            b.Lathe({{-1.0f, 0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 1.0f, 0.0f, 1.0f}}, slices);
            b.Cap(1.0f, 0.5f, true, slices);
            b.Cap(-1.0f, 0.5f, false, slices);
            break;
        case PrimitiveType::Plane: b.Face(Vector3::up(), Vector3::forward(), {10, 0, 10}, {}, 1); break;
        case PrimitiveType::Quad: b.Face(Vector3::back(), Vector3::up(), {1, 1, 0}, {}, 1); break;
    }
    b.Store(mesh);
    // Indexed by the enum's value, so the order must match PrimitiveType.
    static const char* const names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    mesh.name(names[static_cast<int>(type)]);
}

void PrimitiveBuilder::Box() {
    const Vector3 one = Vector3::one();
    // Each face has four vertices of its own with one flat normal. The up direction passed must be
    // perpendicular to the normal, or the cross product in Face would shrink the face.
    Face(Vector3::right(), Vector3::up(), one, Vector3::right() * 0.5f, 1);
    Face(Vector3::left(), Vector3::up(), one, Vector3::left() * 0.5f, 1);
    Face(Vector3::forward(), Vector3::up(), one, Vector3::forward() * 0.5f, 1);
    Face(Vector3::back(), Vector3::up(), one, Vector3::back() * 0.5f, 1);
    Face(Vector3::up(), Vector3::forward(), one, Vector3::up() * 0.5f, 1);
    Face(Vector3::down(), Vector3::back(), one, Vector3::down() * 0.5f, 1);
}

void PrimitiveBuilder::Face(Vector3 normal, Vector3 up, Vector3 size, Vector3 centre, int segments) {
    // Seen from outside, right x up points into the surface in a left-handed frame.
    const Vector3 right = Vector3::Cross(normal, up);
    // The dot product picks the extent along each axis of the face, so the component along the
    // normal is unused. Abs is needed because right can point down an axis, as -X does for the
    // forward face.
    const float width = Mathf::Abs(Vector3::Dot(right, size));
    const float height = Mathf::Abs(Vector3::Dot(up, size));
    const int first = static_cast<int>(positions_.size());
    for (int row = 0; row <= segments; ++row) {
        for (int col = 0; col <= segments; ++col) {
            const float s = static_cast<float>(col) / segments;
            const float t = static_cast<float>(row) / segments;
            Vertex(centre + right * ((s - 0.5f) * width) + up * ((t - 0.5f) * height), normal, {s, t});
        }
    }
    const int stride = segments + 1;
    for (int row = 0; row < segments; ++row) {
        for (int col = 0; col < segments; ++col) {
            const int a = first + row * stride + col;
            // With one segment the corners are 0 and 1 below, 2 and 3 above, and the cell becomes
            // triangles 0, 2, 3 and 0, 3, 1.
            Triangle(a, a + stride, a + stride + 1);
            Triangle(a, a + stride + 1, a + 1);
        }
    }
}

void PrimitiveBuilder::Lathe(const std::vector<Ring>& rings, int slices) {
    const int first = static_cast<int>(positions_.size());
    for (const Ring& ring : rings) {
        // One vertex more than there are slices: the last lies where the first does but has u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= slices; ++j) {
            const float u = static_cast<float>(j) / slices;
            const float angle = u * 2.0f * Mathf::PI;
            const float sx = Mathf::Sin(angle);
            const float cz = Mathf::Cos(angle);
            Vertex({sx * ring.radius, ring.y, cz * ring.radius},
                   Vector3{sx * ring.normalRadial, ring.normalUp, cz * ring.normalRadial}.normalized(), {u, ring.v});
        }
    }
    const int stride = slices + 1;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int j = 0; j < slices; ++j) {
            const int a = first + static_cast<int>(i) * stride + j;
            // A ring of radius 0 is a single point, so the triangle with its edge on that ring
            // would have no area and is left out.
            if (rings[i].radius > 0.0f) Triangle(a, a + stride, a + 1);
            if (rings[i + 1].radius > 0.0f) Triangle(a + 1, a + stride, a + stride + 1);
        }
    }
}

void PrimitiveBuilder::Cap(float y, float radius, bool top, int slices) {
    const Vector3 normal = top ? Vector3::up() : Vector3::down();
    const int centre = Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int j = 0; j <= slices; ++j) {
        const float angle = static_cast<float>(j) / slices * 2.0f * Mathf::PI;
        const float sx = Mathf::Sin(angle);
        const float cz = Mathf::Cos(angle);
        Vertex({sx * radius, y, cz * radius}, normal, {0.5f + sx * 0.5f, 0.5f + cz * 0.5f});
    }
    // Relies on the rim vertices directly following the centre. Both caps pass the same order;
    // Triangle keeps it for the top and swaps it for the bottom.
    for (int j = 0; j < slices; ++j) Triangle(centre, centre + 1 + j, centre + 2 + j);
}

void PrimitiveBuilder::Sphere(float radius, float halfStretch, int stacks, int slices) {
    // A sphere; with a stretch its two halves move apart into a capsule.
    std::vector<Ring> rings;
    const float total = 2.0f * (radius + halfStretch);
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? -halfStretch : halfStretch;
        for (int i = 0; i <= stacks / 2; ++i) {
            // The first half runs from -90 degrees to the equator, the second from there to +90.
            // With 12 stacks each half has 7 rings; a capsule keeps both equators, and the gap
            // between them becomes its straight side.
            const float latitude = (static_cast<float>(half * (stacks / 2) + i) / stacks - 0.5f) * Mathf::PI;
            const float y = Mathf::Sin(latitude) * radius + offset;
            const float r = Mathf::Cos(latitude) * radius;
            // The cosine at a pole is not exactly zero in floats; snapping it lets Lathe recognise
            // the pole by its radius.
            rings.push_back({y, r < 1e-6f ? 0.0f : r, Mathf::Cos(latitude), Mathf::Sin(latitude),
                             (y + total * 0.5f) / total});
        }
        // Without a stretch both equators coincide, so one is dropped: 13 rings instead of 14.
        if (halfStretch == 0.0f && half == 0) rings.pop_back();
    }
    Lathe(rings, slices);
}

void PrimitiveBuilder::Triangle(int a, int b, int c) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    const auto ic = static_cast<std::size_t>(c);
    const Vector3 face = Vector3::Cross(positions_[ib] - positions_[ia], positions_[ic] - positions_[ia]);
    const Vector3 along = normals_[ia] + normals_[ib] + normals_[ic];
    indices_.push_back(a);
    // The summed normals stand for the outward side; a face pointing against them has its last two
    // corners swapped.
    if (Vector3::Dot(face, along) >= 0.0f) {
        indices_.push_back(b);
        indices_.push_back(c);
    } else {
        indices_.push_back(c);
        indices_.push_back(b);
    }
}

int PrimitiveBuilder::Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    return static_cast<int>(positions_.size()) - 1;
}

void PrimitiveBuilder::Store(Mesh& mesh) {
    // Vertices go first because Mesh refuses triangles whose indices lie outside the vertices it
    // holds.
    mesh.vertices(std::move(positions_));
    mesh.normals(std::move(normals_));
    mesh.uv(std::move(uvs_));
    mesh.triangles(std::move(indices_));
}

}  // namespace engine
