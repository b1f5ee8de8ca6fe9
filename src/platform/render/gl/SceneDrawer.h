#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuResources.h"

namespace engine {

class AmbientOcclusionPass;
class Camera;
class GlRenderTarget;
class Material;
class Scene;

// Draws what one camera sees of the scene's meshes: sky, opaque surfaces front to back,
// then see-through ones back to front.
class SceneDrawer {
public:
    explicit SceneDrawer(GpuResources& resources);
    bool ok() const { return surface_.ok() && sky_.ok(); }
    std::string error() const { return surface_.error() + sky_.error(); }

    // Gathers the scene's visible meshes and its sun; once per frame.
    void Collect(Scene& scene);
    // Draws into the bound target; the camera's ambient-occlusion effect, when enabled,
    // darkens the opaque surfaces before the sky and see-through ones are drawn.
    void Draw(const Camera& camera, const GlRenderTarget& target, AmbientOcclusionPass& occlusion);
    int drawnLastCamera() const { return drawn_; }

private:
    struct Item {
        Matrix4x4 model;
        Matrix4x4 normalMatrix;
        Vector3 centre;
        float radius = 0.0f;
        const GpuResources::GpuMesh* mesh = nullptr;
        const Material* material = nullptr;
        GLuint texture = 0;
        int layer = 0;
        float distance = 0.0f;
    };

    void Clear(const Camera& camera);
    void DrawSky(const Matrix4x4& viewProjection);
    void SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProjection);
    void SetSurfaceState(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawItem(const Item& item);

    GpuResources& resources_;
    GlProgram surface_;
    GlProgram sky_;
    std::vector<Item> items_;
    std::vector<const Item*> opaque_;
    std::vector<const Item*> transparent_;
    Vector3 sunDirection_;
    Vector3 sunColor_;
    int drawn_ = 0;

    struct SurfaceLocations {
        GLint model, normalMatrix, viewProjection, uvTransform, color, emission, texture, textured, unlit;
        GLint sunDirection, sunColor, ambientSky, ambientGround, cameraPosition, fogMode, fogParams, fogColor;
    } at_{};
    struct SkyLocations {
        GLint inverseViewProjection, zenith, horizon, ground;
    } skyAt_{};
};

}  // namespace engine
