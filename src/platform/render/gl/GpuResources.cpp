/*
 * Keeps the OpenGL copies of meshes, textures, sprites, render textures and glyph atlases, made on
 * first request and reused afterwards. A lookup finds or adds a map entry, and meshes and textures
 * are uploaded again when their version differs from the uploaded one. Entries other than atlases
 * refer weakly to their source, so the cache keeps no source alive. Sweep frees the entries whose
 * source is gone, while atlases stay until the destructor.
 */
#include "platform/render/gl/GpuResources.h"

#include <vector>

namespace engine {

namespace {

void FreeMesh(GpuResources::GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

template <class Map, class Free>
void SweepExpired(Map& map, Free free) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.source.expired()) {
            // The OpenGL names live in the entry, so they are freed before it is erased; erase
            // then returns the next entry to visit.
            free(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

GpuResources::GpuResources() {
    // One opaque white texel, returned when a texture is null or a sprite has no pixels.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &emptyVao_);
}

// Render targets are absent here because each GlRenderTarget deletes its own buffers when targets_
// is destroyed. The context must still be current then.
GpuResources::~GpuResources() {
    for (auto& [id, gpu] : meshes_) FreeMesh(gpu);
    for (auto& [id, gpu] : textures_) glDeleteTextures(1, &gpu.name);
    for (auto& [id, name] : atlases_) glDeleteTextures(1, &name);
    for (auto& [key, gpu] : sprites_) glDeleteTextures(1, &gpu.name);
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &emptyVao_);
}

const GpuResources::GpuMesh& GpuResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh->id()];
    // A zero vao marks an entry that the lookup has just added.
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        gpu.source = mesh;
    }
    if (gpu.version != mesh->version()) Upload(*mesh, gpu);
    return gpu;
}

void GpuResources::Upload(const Mesh& mesh, GpuMesh& gpu) {
    // Interleaved position, normal, texture coordinate; missing normals or coordinates read as zero.
    const std::size_t count = mesh.vertices().size();
    // Eight floats per vertex: position at 0 to 2, normal at 3 to 5, texture coordinate at 6 and
    // 7. Vertex 2 therefore starts at float 16.
    std::vector<float> data(count * 8, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &data[i * 8];
        const Vector3 p = mesh.vertices()[i];
        v[0] = p.x; v[1] = p.y; v[2] = p.z;
        if (i < mesh.normals().size()) {
            const Vector3 n = mesh.normals()[i];
            v[3] = n.x; v[4] = n.y; v[5] = n.z;
        }
        if (i < mesh.uv().size()) {
            v[6] = mesh.uv()[i].x;
            v[7] = mesh.uv()[i].y;
        }
    }
    std::vector<GLuint> indices;
    indices.reserve(mesh.triangles().size());
    for (int index : mesh.triangles())
        if (index >= 0 && static_cast<std::size_t>(index) < count) indices.push_back(static_cast<GLuint>(index));
    // Integer division rounds down to whole triangles: 8 indices become 8 / 3 * 3 = 6.
    indices.resize(indices.size() / 3 * 3);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The vertex array stores the index buffer binding, so this has to happen while gpu.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    gpu.version = mesh.version();
}

GLuint GpuResources::TextureFor(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    // A render texture has no pixels to upload; its target's colour texture, which cameras draw
    // into, is sampled directly.
    if (texture->isRenderTexture()) return TargetFor(std::static_pointer_cast<RenderTexture>(texture)).colorTexture();
    GpuTexture& gpu = textures_[texture->id()];
    if (gpu.name == 0) {
        glGenTextures(1, &gpu.name);
        gpu.source = texture;
    }
    if (gpu.version != texture->version()) {
        Upload(*texture, gpu.name);
        gpu.version = texture->version();
    }
    return gpu.name;
}

void GpuResources::Upload(const Texture& texture, GLuint name) {
    UploadRgba(name, texture.width(), texture.height(), texture.rawPixels().data(),
               texture.filterMode() == FilterMode::Point, texture.wrapMode() == TextureWrapMode::Repeat);
}

void GpuResources::UploadRgba(GLuint name, int width, int height, const std::uint8_t* rgba, bool point,
                              bool repeat) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The smaller levels are built from the pixels just uploaded, so this must follow
    // glTexImage2D; without them the mipmap filter below would leave the texture incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint GpuResources::SpriteTexture(const SpritePtr& sprite) {
    if (!sprite || sprite->pixels().empty()) return white_;
    GpuSprite& gpu = sprites_[sprite.get()];
    // A new sprite may sit where a freed one was: its own pixels go up then.
    if (gpu.name != 0 && gpu.source.lock() == sprite) return gpu.name;
    // An entry left by a freed sprite keeps its texture name, and only the pixels are replaced.
    if (gpu.name == 0) glGenTextures(1, &gpu.name);
    gpu.source = sprite;
    // The pixels go up once per sprite: while the same sprite lives, the early return above skips
    // this.
    UploadRgba(gpu.name, sprite->width(), sprite->height(), sprite->pixels().data(), false, false);
    return gpu.name;
}

GlRenderTarget& GpuResources::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    GpuTarget& entry = targets_[texture->id()];
    if (!entry.target) {
        entry.target = std::make_unique<GlRenderTarget>();
        entry.source = texture;
    }
    // This runs on each lookup, so a changed size gets new buffers here and the old contents are
    // lost; otherwise it does nothing. A depth of 0 gives a target without a depth texture.
    entry.target->Ensure(texture->width(), texture->height(), texture->depth() > 0);
    return *entry.target;
}

// Only looks and never creates, so a texture that was never passed to TargetFor gives null.
GlRenderTarget* GpuResources::FindTarget(std::uint64_t textureId) {
    auto found = targets_.find(textureId);
    return found == targets_.end() ? nullptr : found->second.target.get();
}

GLuint GpuResources::AtlasTexture(const Font::Atlas& atlas) {
    // A reference into the map, so the name generated below is stored by writing to it. An atlas
    // is uploaded once per id, and later changes under the same id are not picked up.
    GLuint& name = atlases_[atlas.id];
    if (name != 0) return name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Atlas rows are one byte per pixel without padding. Under the default alignment of 4, a row 5
    // pixels wide would be read as 8 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void GpuResources::Sweep() {
    SweepExpired(meshes_, FreeMesh);
    SweepExpired(textures_, [](GpuTexture& gpu) { glDeleteTextures(1, &gpu.name); });
    // Erasing the entry destroys its GlRenderTarget, which deletes its own buffers, so there is
    // nothing to free first.
    SweepExpired(targets_, [](GpuTarget&) {});
    SweepExpired(sprites_, [](GpuSprite& gpu) { glDeleteTextures(1, &gpu.name); });
}

}  // namespace engine
