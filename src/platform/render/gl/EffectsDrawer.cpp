/*
 * Turns sprites, lines, trails and particles into triangles for the shared batch. Collect fills
 * one list per kind for the frame, and Draw walks the lists in that fixed order for one camera,
 * skipping what its layers hide. Lines and trails fill the shared scratch lists points_, widths_
 * and colors_, which Ribbon reads straight away. The collected lists hold plain pointers, so
 * Collect must run again before Draw once an effect may have been destroyed.
 */
#include "platform/render/gl/EffectsDrawer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

// A round dot fading to its rim, for particles.
std::shared_ptr<Texture> MakeDot() {
    constexpr int kSize = 32;
    auto dot = Texture::Create(kSize, kSize, Color::clear());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1 =
            // -0.969, and x = 31 gives 0.969.
            const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            const float edge = Mathf::Clamp01(1.0f - Mathf::Sqrt(dx * dx + dy * dy));
            // Doubling keeps the inner half of the radius opaque and fades the outer half: at
            // radius 0.75 edge is 0.25 and alpha 0.5.
            dot->SetPixel(x, y, Color{1.0f, 1.0f, 1.0f, Mathf::Min(1.0f, edge * 2.0f)});
        }
    }
    dot->wrapMode(TextureWrapMode::Clamp);
    return dot;
}

// The enabled ones in creation order, as the scene holds them.
template <class T>
void Gather(const std::vector<T*>& registered, std::vector<const T*>& out) {
    out.clear();
    for (const T* c : registered)
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return CreatedEarlier(a, b); });
}

}  // namespace

EffectsDrawer::EffectsDrawer(GlBatch& batch, GpuResources& resources)
    : batch_(batch), resources_(resources), dot_(MakeDot()) {}

void EffectsDrawer::Collect() {
    Gather(SpriteRenderer::Enabled().Snapshot(), sprites_);
    Gather(LineRenderer::Enabled().Snapshot(), lines_);
    // Cleared here because Gather does not run without an FxSystem, and last frame's pointers
    // would stay in the lists.
    trails_.clear();
    particles_.clear();
    if (FxSystem* fx = FxSystem::Current()) {
        Gather(fx->trails(), trails_);
        Gather(fx->particleSystems(), particles_);
    }
    // std::sort does not keep the order of equal elements, so sprites with the same sortingOrder
    // are compared by creation again.
    std::sort(sprites_.begin(), sprites_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return CreatedEarlier(a, b);
    });
}

void EffectsDrawer::Draw(const Camera& camera, const Matrix4x4& viewProjection) {
    if (empty()) return;
    const Transform& eye = camera.transform();
    const Vector3 position = eye.position();
    batch_.Begin(viewProjection);
    for (const SpriteRenderer* s : sprites_)
        if (camera.SeesLayer(s->gameObject().layer())) DrawSprite(*s);
    // The last sprite may have left its own texture set, and ribbons show only their vertex
    // colours.
    batch_.UseWhite();
    for (const LineRenderer* l : lines_)
        if (camera.SeesLayer(l->gameObject().layer())) DrawLine(*l, position);
    for (const TrailRenderer* t : trails_)
        if (camera.SeesLayer(t->gameObject().layer())) DrawTrail(*t, position);
    // All particles share the dot, so the texture is set once for the whole group.
    batch_.SetTexture(resources_.TextureFor(dot_));
    for (const ParticleSystem* p : particles_)
        if (camera.SeesLayer(p->gameObject().layer())) DrawParticles(*p, eye.right(), eye.up());
    batch_.End();
}

void EffectsDrawer::DrawSprite(const SpriteRenderer& renderer) {
    const SpritePtr& sprite = renderer.sprite();
    if (!sprite) return;
    // One unit per 100 pixels, centred on the object.
    const float hw = sprite->width() / 200.0f;
    const float hh = sprite->height() / 200.0f;
    const Transform& t = renderer.transform();
    // A 200 by 100 pixel sprite gives hw = 1 and hh = 0.5, a quad of 2 by 1 units before the
    // transform is applied.
    const Vector3 corners[4] = {t.TransformPoint({-hw, -hh, 0}), t.TransformPoint({hw, -hh, 0}),
                                t.TransformPoint({hw, hh, 0}), t.TransformPoint({-hw, hh, 0})};
    // Sprite pixels keep their top row at t = 0.
    const float u0 = renderer.flipX ? 1.0f : 0.0f;
    // Flipping swaps texture coordinates and leaves the corners alone: flipX gives u0 = 1 and u1 =
    // 0.
    const float u1 = 1.0f - u0;
    const float top = renderer.flipY ? 1.0f : 0.0f;
    const float bottom = 1.0f - top;
    const Vector2 uv[4] = {{u0, bottom}, {u1, bottom}, {u1, top}, {u0, top}};
    batch_.SetTexture(resources_.SpriteTexture(sprite));
    batch_.Quad(corners, uv, renderer.color.clamped());
}

void EffectsDrawer::DrawLine(const LineRenderer& line, Vector3 eye) {
    const int count = line.positionCount();
    // One point makes no segment, and the check also keeps total - 1 above zero in the division
    // below.
    if (count < 2) return;
    points_.clear();
    widths_.clear();
    colors_.clear();
    // A loop visits its first point again: 4 points give total = 5, and the last step reads index
    // 4 % 4 = 0 with t = 1.
    const int total = line.loop ? count + 1 : count;
    for (int i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(total - 1);
        points_.push_back(line.WorldPosition(i % count));
        widths_.push_back(Mathf::LerpUnclamped(line.startWidth, line.endWidth, t));
        colors_.push_back(Color::Lerp(line.startColor, line.endColor, t).clamped());
    }
    Ribbon(points_, widths_, colors_, eye);
}

void EffectsDrawer::DrawTrail(const TrailRenderer& trail, Vector3 eye) {
    const auto& recorded = trail.points();
    points_.clear();
    for (const auto& p : recorded) points_.push_back(p.position);
    // The ribbon reaches the object where it is now.
    const Vector3 head = trail.transform().position();
    // A head equal to the last recorded point is not added, since two equal points at the end
    // would leave no direction to build the ribbon's side from.
    if (points_.empty() || points_.back() != head) points_.push_back(head);
    if (points_.size() < 2) return;
    widths_.clear();
    colors_.clear();
    const std::size_t last = points_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // Oldest first: the tail takes the end values, the head the start ones.
        const float age = 1.0f - static_cast<float>(i) / static_cast<float>(last);
        widths_.push_back(Mathf::LerpUnclamped(trail.startWidth, trail.endWidth, age));
        colors_.push_back(Color::Lerp(trail.startColor, trail.endColor, age).clamped());
    }
    Ribbon(points_, widths_, colors_, eye);
}

void EffectsDrawer::Ribbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors, Vector3 eye) {
    // The offset from a point to the ribbon's edge, at right angles to both the line and the
    // direction to the eye. The line's direction runs from the previous point to the next, so two
    // segments that meet use the same edge there and leave no gap. At either end the point itself
    // takes the place of the missing neighbour.
    auto side = [&](std::size_t i) {
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return Vector3::Cross(along, eye - points[i]).normalized() * (widths[i] * 0.5f);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = side(i);
        const Vector3 b = side(i + 1);
        const Color ca = colors[i];
        const Color cb = colors[i + 1];
        auto vertex = [](Vector3 p, Color c, float v) { return GlBatch::Vertex{p.x, p.y, p.z, 0.5f, v, c.r, c.g, c.b, c.a}; };
        const GlBatch::Vertex v0 = vertex(points[i] - a, ca, 0.0f);
        const GlBatch::Vertex v1 = vertex(points[i] + a, ca, 1.0f);
        const GlBatch::Vertex v2 = vertex(points[i + 1] + b, cb, 1.0f);
        const GlBatch::Vertex v3 = vertex(points[i + 1] - b, cb, 0.0f);
        batch_.Triangle(v0, v1, v2);
        batch_.Triangle(v0, v2, v3);
    }
}

// The camera's right and up vectors span each quad, so particles lie parallel to the view whatever
// their system's rotation. A size of 2 puts the edges one unit from the centre.
void EffectsDrawer::DrawParticles(const ParticleSystem& system, Vector3 right, Vector3 up) {
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : system.particles()) {
        const Vector3 centre = system.WorldPosition(p);
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        const Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        batch_.Quad(corners, uv, p.color.clamped());
    }
}

}  // namespace engine
