#include "platform/render/gl/SceneDrawer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/fx/AmbientOcclusionEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/AmbientOcclusionPass.h"
#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

namespace {

void Uniform(GLint at, Color c) { glUniform3f(at, c.r, c.g, c.b); }
void Uniform(GLint at, Vector3 v) { glUniform3f(at, v.x, v.y, v.z); }

// The six planes of the view volume, inward facing, from a view-projection matrix.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        const Vector4 row[4] = {{m.m[0][0], m.m[0][1], m.m[0][2], m.m[0][3]},
                                {m.m[1][0], m.m[1][1], m.m[1][2], m.m[1][3]},
                                {m.m[2][0], m.m[2][1], m.m[2][2], m.m[2][3]},
                                {m.m[3][0], m.m[3][1], m.m[3][2], m.m[3][3]}};
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = row[3] + row[i];
            planes[i * 2 + 1] = row[3] - row[i];
        }
        for (auto& p : planes) {
            const float length = p.xyz().magnitude();
            if (length > 0.0f) p = p * (1.0f / length);
        }
    }
    bool SeesSphere(Vector3 c, float r) const {
        for (const auto& p : planes)
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
        return true;
    }
};

}  // namespace

SceneDrawer::SceneDrawer(GpuResources& resources)
    : resources_(resources),
      surface_(shaders::kSurfaceVertex, shaders::kSurfaceFragment),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment) {
    at_ = {surface_.Location("uModel"), surface_.Location("uNormalMatrix"), surface_.Location("uViewProjection"),
           surface_.Location("uUvTransform"), surface_.Location("uColor"), surface_.Location("uEmission"),
           surface_.Location("uTexture"), surface_.Location("uTextured"), surface_.Location("uUnlit"), surface_.Location("uSunDirection"),
           surface_.Location("uSunColor"), surface_.Location("uAmbientSky"), surface_.Location("uAmbientGround"),
           surface_.Location("uCameraPosition"), surface_.Location("uFogMode"), surface_.Location("uFogParams"),
           surface_.Location("uFogColor")};
    skyAt_ = {sky_.Location("uInverseViewProjection"), sky_.Location("uZenith"), sky_.Location("uHorizon"),
              sky_.Location("uGround")};
}

void SceneDrawer::Collect(Scene& scene) {
    items_.clear();
    sunDirection_ = Vector3::down();
    sunColor_ = Vector3::zero();
    bool sunFound = false;
    for (const auto& object : scene.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (!component->alive() || !component->enabled()) continue;
            if (auto* light = dynamic_cast<Light*>(component.get()); light && !sunFound) {
                sunFound = true;
                sunDirection_ = light->transform().forward().normalized();
                const Color c = light->color() * light->intensity();
                sunColor_ = {c.r, c.g, c.b};
                continue;
            }
            auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
            if (!renderer || !renderer->sharedMaterial()) continue;
            MeshFilter* filter = object->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) continue;
            Item item;
            item.model = object->transform().localToWorldMatrix();
            item.normalMatrix = item.model.inverse().transpose();
            const Bounds b = filter->sharedMesh()->bounds();
            item.centre = item.model.MultiplyPoint3x4(b.center);
            const Vector3 scale = object->transform().lossyScale();
            const float biggest = std::max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
            item.radius = b.extents.magnitude() * biggest;
            item.mesh = &resources_.MeshFor(filter->sharedMesh());
            item.material = renderer->sharedMaterial().get();
            item.texture = resources_.TextureFor(item.material->mainTexture());
            item.layer = object->layer();
            items_.push_back(item);
        }
    }
}

void SceneDrawer::Draw(const Camera& camera, const GlRenderTarget& target, AmbientOcclusionPass& occlusion) {
    const int targetWidth = target.width();
    const int targetHeight = target.height();
    const CameraRect r = camera.rect();
    const int x = Mathf::RoundToInt(Mathf::Clamp01(r.x) * targetWidth);
    const int y = Mathf::RoundToInt(Mathf::Clamp01(r.y) * targetHeight);
    const int w = Mathf::Max(1, Mathf::RoundToInt(Mathf::Clamp01(r.width) * targetWidth));
    const int h = Mathf::Max(1, Mathf::RoundToInt(Mathf::Clamp01(r.height) * targetHeight));
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(camera);

    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.transform().position();
    opaque_.clear();
    transparent_.clear();
    for (Item& item : items_) {
        if (!camera.SeesLayer(item.layer) || !frustum.SeesSphere(item.centre, item.radius)) continue;
        item.distance = (item.centre - eye).sqrMagnitude();
        (item.material->transparent() ? transparent_ : opaque_).push_back(&item);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Item* a, const Item* b) { return a->distance < b->distance; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item* a, const Item* b) { return a->distance > b->distance; });

    SetSurfaceState(camera, viewProjection);
    for (const Item* item : opaque_) DrawItem(*item);
    const auto* effect = camera.GetComponent<AmbientOcclusionEffect>();
    if (effect && effect->enabled() && !opaque_.empty()) {
        const int viewport[4] = {x, y, w, h};
        occlusion.Apply(target, viewport, camera, effect->intensity, effect->radius, resources_.emptyVertexArray());
        glScissor(x, y, w, h);
        SetSurfaceState(camera, viewProjection);
    }
    if (camera.clearFlags() == CameraClearFlags::Skybox) {
        DrawSky(viewProjection);
        SetSurfaceState(camera, viewProjection);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item* item : transparent_) DrawItem(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    drawn_ = static_cast<int>(opaque_.size() + transparent_.size());
}

void SceneDrawer::DrawSky(const Matrix4x4& viewProjection) {
    // Drawn behind the opaque surfaces, at the far plane, only where they left the view empty.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.Use();
    const Matrix4x4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(skyAt_.inverseViewProjection, 1, GL_TRUE, &inverse.m[0][0]);
    Uniform(skyAt_.zenith, RenderSettings::skyZenithColor());
    Uniform(skyAt_.horizon, RenderSettings::fog() ? RenderSettings::fogColor() : RenderSettings::skyHorizonColor());
    Uniform(skyAt_.ground, RenderSettings::skyGroundColor());
    glBindVertexArray(resources_.emptyVertexArray());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Count();
    glDepthMask(GL_TRUE);
}

void SceneDrawer::Clear(const Camera& camera) {
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void SceneDrawer::SetSurfaceState(const Camera& camera, const Matrix4x4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips Z into OpenGL's right-handed frame, so outward faces wind clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    surface_.Use();
    SetFrameUniforms(camera, viewProjection);
}

void SceneDrawer::SetFrameUniforms(const Camera& camera, const Matrix4x4& viewProjection) {
    glUniformMatrix4fv(at_.viewProjection, 1, GL_TRUE, &viewProjection.m[0][0]);
    glUniform1i(at_.texture, 0);
    Uniform(at_.sunDirection, sunDirection_);
    Uniform(at_.sunColor, sunColor_);
    Uniform(at_.ambientSky, RenderSettings::ambientSkyColor());
    Uniform(at_.ambientGround, RenderSettings::ambientGroundColor());
    Uniform(at_.cameraPosition, camera.transform().position());
    int fogMode = 0;
    if (RenderSettings::fog()) fogMode = 1 + static_cast<int>(RenderSettings::fogMode());
    glUniform1i(at_.fogMode, fogMode);
    glUniform3f(at_.fogParams, RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity());
    Uniform(at_.fogColor, RenderSettings::fogColor());
}

void SceneDrawer::DrawItem(const Item& item) {
    const Material& m = *item.material;
    glUniformMatrix4fv(at_.model, 1, GL_TRUE, &item.model.m[0][0]);
    const float n[9] = {item.normalMatrix.m[0][0], item.normalMatrix.m[0][1], item.normalMatrix.m[0][2],
                        item.normalMatrix.m[1][0], item.normalMatrix.m[1][1], item.normalMatrix.m[1][2],
                        item.normalMatrix.m[2][0], item.normalMatrix.m[2][1], item.normalMatrix.m[2][2]};
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_TRUE, n);
    const Vector2 scale = m.mainTextureScale();
    const Vector2 offset = m.mainTextureOffset();
    glUniform4f(at_.uvTransform, scale.x, scale.y, offset.x, offset.y);
    const Color c = m.color();
    glUniform4f(at_.color, c.r, c.g, c.b, c.a);
    Uniform(at_.emission, m.emission());
    glUniform1i(at_.unlit, m.unlit() ? 1 : 0);
    glUniform1i(at_.textured, item.texture != resources_.whiteTexture() ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    DrawCalls::Count();
}

}  // namespace engine
