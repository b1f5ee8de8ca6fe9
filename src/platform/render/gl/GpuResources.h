#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gfx/Font.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/Texture.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/GlRenderTarget.h"

namespace engine {

// The GPU copies of meshes, textures, render targets and glyph atlases, made on first use,
// refreshed when their source changes and freed once the source is gone.
class GpuResources {
public:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Mesh> source;
    };

    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    const GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
    // A render texture gives what its camera drew.
    GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    GlRenderTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    GlRenderTarget* FindTarget(std::uint64_t textureId);
    GLuint AtlasTexture(const Font::Atlas& atlas);
    // A sprite's pixels (top row at t = 0); white for a sprite without pixels.
    GLuint SpriteTexture(const SpritePtr& sprite);
    GLuint whiteTexture() const { return white_; }
    // For draws whose vertices come from the shader alone.
    GLuint emptyVertexArray() const { return emptyVao_; }
    // Frees what belongs to sources that no longer exist.
    void Sweep();

private:
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture> source;
    };
    struct GpuSprite {
        GLuint name = 0;
        std::weak_ptr<const Sprite> source;
    };
    struct GpuTarget {
        std::unique_ptr<GlRenderTarget> target;
        std::weak_ptr<Texture> source;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Upload(const Texture& texture, GLuint name);
    static void UploadRgba(GLuint name, int width, int height, const std::uint8_t* rgba, bool point, bool repeat);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuTarget> targets_;
    std::unordered_map<std::uint64_t, GLuint> atlases_;
    std::unordered_map<const Sprite*, GpuSprite> sprites_;
    GLuint white_ = 0;
    GLuint emptyVao_ = 0;
};

}  // namespace engine
