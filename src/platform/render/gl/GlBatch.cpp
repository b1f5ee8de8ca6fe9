/*
 * Gathers triangles in memory and draws them in one call when the texture or coverage flag
 * changes, when Begin sets another matrix, or at End. Each flush refills the same vertex buffer.
 * Blending and depth state are left to the caller, and fewer texture changes mean fewer draw
 * calls.
 */
#include "platform/render/gl/GlBatch.h"

#include <cstddef>

#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

GlBatch::GlBatch(GLuint whiteTexture)
    : program_(shaders::kBatchVertex, shaders::kBatchFragment), white_(whiteTexture), texture_(whiteTexture) {
    matrixLocation_ = program_.Location("uMatrix");
    coverageLocation_ = program_.Location("uCoverage");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The vertex array remembers the buffer and these offsets, so they are set once: position,
    // texture coordinate and colour as attributes 0, 1 and 2.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GlBatch::Begin(const Matrix4x4& matrix) {
    // Waiting triangles belong to the previous matrix and must be drawn before it is replaced.
    Flush();
    program_.Use();
    // GL_TRUE transposes on upload, because the matrix is stored row by row.
    glUniformMatrix4fv(matrixLocation_, 1, GL_TRUE, &matrix.m[0][0]);
    glUniform1i(coverageLocation_, coverage_ ? 1 : 0);
}

void GlBatch::SetTexture(GLuint texture, bool coverage) {
    if (texture == texture_ && coverage == coverage_) return;
    // Waiting triangles were added for the old texture, so they go out first.
    Flush();
    texture_ = texture;
    coverage_ = coverage;
}

void GlBatch::Quad(const Vector3 c[4], const Vector2 uv[4], Color color) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {c[i].x, c[i].y, c[i].z, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a};
    // Both triangles share the diagonal from corner 0 to corner 2, so corners given crosswise
    // would fold the quad.
    Triangle(v[0], v[1], v[2]);
    Triangle(v[0], v[2], v[3]);
}

void GlBatch::Rect(float x0, float y0, float x1, float y1, Color color, float u0, float v0, float u1, float v1) {
    const Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Quad(corners, uv, color);
}

void GlBatch::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void GlBatch::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    glUniform1i(coverageLocation_, coverage_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    DrawCalls::Count();
    glBindVertexArray(0);
    // Clearing keeps the list's memory for the next batch.
    vertices_.clear();
}

}  // namespace engine
