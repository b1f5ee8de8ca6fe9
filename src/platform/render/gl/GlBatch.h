#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

// Collects flat coloured and textured triangles and draws them in as few calls as it can:
// text, panels, images, sprites, lines, trails and particles.
class GlBatch {
public:
    struct Vertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };

    explicit GlBatch(GLuint whiteTexture);
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    bool ok() const { return program_.ok(); }
    const std::string& error() const { return program_.error(); }

    // Everything until End goes through this matrix (pixels or the camera's view).
    void Begin(const Matrix4x4& matrix);
    // Coverage textures (glyph atlases) give alpha only.
    void SetTexture(GLuint texture, bool coverage = false);
    void UseWhite() { SetTexture(white_, false); }
    // Corners in order around the quad; uv matches them.
    void Quad(const Vector3 corners[4], const Vector2 uv[4], Color color);
    // An axis-aligned rectangle in the plane z = 0, uv from (u0, v0) at (x0, y0).
    void Rect(float x0, float y0, float x1, float y1, Color color, float u0 = 0, float v0 = 0, float u1 = 1,
              float v1 = 1);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void Flush();
    void End() { Flush(); }

private:
    GlProgram program_;
    GLint matrixLocation_ = -1;
    GLint coverageLocation_ = -1;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLuint white_ = 0;
    GLuint texture_ = 0;
    bool coverage_ = false;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
