#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/FogUniforms.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GpuResources.h"

namespace engine {

class AmbientOcclusionPass;
class Camera;
class GlRenderTarget;
class Material;

// Draws what one camera sees of the enabled mesh renderers: opaque surfaces, the sky, then
// see-through ones back to front. Surfaces that share a mesh and a texture go in one
// instanced draw, each instance with its own pose and material values.
class SceneDrawer {
public:
    explicit SceneDrawer(GpuResources& resources);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    bool ok() const { return surface_.ok() && sky_.ok(); }
    std::string error() const { return surface_.error() + sky_.error(); }

    // Gathers the visible meshes and the sun; once per frame.
    void Collect();
    // Draws into the bound target; the camera's ambient-occlusion effect, when enabled,
    // darkens the opaque surfaces before the sky and see-through ones are drawn.
    void Draw(const Camera& camera, const GlRenderTarget& target, AmbientOcclusionPass& occlusion);
    // Surfaces drawn for the last camera.
    int drawnLastCamera() const { return drawn_; }

private:
    struct Item {
        const MeshRenderer::WorldCache* world = nullptr;
        const GpuResources::GpuMesh* mesh = nullptr;
        // A coarser mesh of the same shape, for when it is a few pixels across; or null.
        const GpuResources::GpuMesh* farMesh = nullptr;
        // The one of them drawn for the camera at hand.
        const GpuResources::GpuMesh* drawn = nullptr;
        const Material* material = nullptr;
        GLuint texture = 0;
        int layer = 0;
        float distance = 0.0f;
    };
    // What the shader reads per instance.
    struct Instance {
        float model[12];
        float normal[9];
        float color[4];
        float emission[4];
        float uvTransform[4];
    };
    // Consecutive instances drawn in one call.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        float nearest = 0.0f;
    };

    void Clear(const Camera& camera);
    void DrawSky(const Matrix4x4& viewProjection);
    void SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProjection);
    void SetSurfaceState(const Camera& camera, const Matrix4x4& viewProjection);
    // Groups the sorted items into runs of one mesh and texture and writes their instances.
    void AddRuns(const std::vector<const Item*>& items, std::vector<Run>& runs);
    void UploadInstances();
    void DrawRun(const Run& run);

    // The round primitives and their far versions.
    struct FarShape {
        const Mesh* near;
        std::shared_ptr<Mesh> far;
    };
    const GpuResources::GpuMesh* FarMeshOf(const Mesh& mesh);

    GpuResources& resources_;
    std::vector<FarShape> farShapes_;
    GlProgram surface_;
    GlProgram sky_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<Item> items_;
    std::vector<const Item*> opaque_;
    std::vector<const Item*> transparent_;
    // Items in instance order: runs_ index into it.
    std::vector<const Item*> ordered_;
    std::vector<Instance> instances_;
    std::vector<Run> opaqueRuns_;
    std::vector<Run> transparentRuns_;
    Vector3 sunDirection_;
    Vector3 sunColor_;
    int drawn_ = 0;

    struct SurfaceLocations {
        GLint viewProjection, texture, textured;
        GLint sunDirection, sunColor, ambientSky, ambientGround, cameraPosition, fogColor;
    } at_{};
    FogUniforms fog_;
    struct SkyLocations {
        GLint inverseViewProjection, zenith, horizon, ground;
    } skyAt_{};
};

}  // namespace engine
