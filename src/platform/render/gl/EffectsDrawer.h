#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/gl/GlBatch.h"
#include "platform/render/gl/GpuResources.h"

namespace engine {

class Camera;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// Draws the flat effects in the 3D view, see-through and behind nearer surfaces: sprites,
// lines, trails (ribbons turned to face the camera) and particles (soft round dots).
class EffectsDrawer {
public:
    EffectsDrawer(GlBatch& batch, GpuResources& resources);

    // Gathers the enabled effects; once per frame.
    void Collect();
    void Draw(const Camera& camera, const Matrix4x4& viewProjection);
    bool empty() const { return sprites_.empty() && lines_.empty() && trails_.empty() && particles_.empty(); }

private:
    // A ribbon through the points, each with its width and colour, facing the eye.
    void Ribbon(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                Vector3 eye);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawLine(const LineRenderer& line, Vector3 eye);
    void DrawTrail(const TrailRenderer& trail, Vector3 eye);
    void DrawParticles(const ParticleSystem& system, Vector3 right, Vector3 up);

    GlBatch& batch_;
    GpuResources& resources_;
    std::shared_ptr<Texture> dot_;
    std::vector<const SpriteRenderer*> sprites_;
    std::vector<const LineRenderer*> lines_;
    std::vector<const TrailRenderer*> trails_;
    std::vector<const ParticleSystem*> particles_;
    std::vector<Vector3> points_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace engine
