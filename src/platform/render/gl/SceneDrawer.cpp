/*
 * Draws the scene's meshes and sky for one camera at a time. Collect gathers the sun and one Item
 * per drawable mesh; Draw then culls and sorts the items for its camera, joins neighbours with the
 * same mesh and texture into runs, uploads their instances together and draws opaque runs, ambient
 * occlusion, sky and transparent runs in that order. Items hold raw pointers to scene objects and
 * GPU meshes, so Collect has to run again once any of those go away, before the next Draw. A run's
 * first index counts into both ordered_ and instances_, which grow in step.
 */
#include "platform/render/gl/SceneDrawer.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameObject.h"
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
        // A point is in view when each of its clip x, y and z lies between -w and w. The test x +
        // w >= 0 is row 3 plus row 0 applied to the point, and w - x >= 0 is row 3 minus row 0, so
        // each axis gives two planes.
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = row[3] + row[i];
            planes[i * 2 + 1] = row[3] - row[i];
        }
        // With a unit normal the plane equation gives a distance in world units, which SeesSphere
        // can compare with a radius.
        for (auto& p : planes) {
            const float length = p.xyz().magnitude();
            if (length > 0.0f) p = p * (1.0f / length);
        }
    }
    // Rejects a sphere only when it lies wholly behind one plane: with radius 2, a centre 1.5
    // behind is kept and one 2.5 behind is dropped. A sphere just outside a corner may pass, which
    // costs a draw but loses nothing.
    bool SeesSphere(Vector3 c, float r) const {
        for (const auto& p : planes)
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
        return true;
    }
};

// Opaque surfaces of one mesh and texture together, the nearest first within them.
template <class Item>
bool OpaqueOrder(const Item* a, const Item* b) {
    // The order of the mesh addresses means nothing in itself; it only brings equal ones side by
    // side, which AddRuns needs to join them.
    if (a->drawn != b->drawn) return a->drawn < b->drawn;
    if (a->texture != b->texture) return a->texture < b->texture;
    return a->distance < b->distance;
}

}  // namespace

SceneDrawer::SceneDrawer(GpuResources& resources)
    : resources_(resources),
      surface_(shaders::kSurfaceVertex, {shaders::kFragmentVersion, shaders::kFogFactor, shaders::kSurfaceFragment}),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment) {
    at_ = {surface_.Location("uViewProjection"), surface_.Location("uTexture"), surface_.Location("uTextured"),
           surface_.Location("uSunDirection"), surface_.Location("uSunColor"), surface_.Location("uAmbientSky"),
           surface_.Location("uAmbientGround"), surface_.Location("uCameraPosition"), surface_.Location("uFogColor")};
    fog_.Locate(surface_);
    skyAt_ = {sky_.Location("uInverseViewProjection"), sky_.Location("uZenith"), sky_.Location("uHorizon"),
              sky_.Location("uGround")};
    glGenBuffers(1, &instanceBuffer_);
    // The full shape is kept as a bare address to compare with; the coarse one is kept whole,
    // since MeshFor needs it.
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder})
        farShapes_.push_back({Mesh::Primitive(type).get(), Mesh::FarPrimitive(type)});
}

// Null for a mesh that has no coarse shape, and Draw then keeps the full one at any distance.
const GpuResources::GpuMesh* SceneDrawer::FarMeshOf(const Mesh& mesh) {
    for (const FarShape& shape : farShapes_)
        if (shape.near == &mesh) return &resources_.MeshFor(shape.far);
    return nullptr;
}

SceneDrawer::~SceneDrawer() { glDeleteBuffers(1, &instanceBuffer_); }

void SceneDrawer::Collect() {
    items_.clear();
    // Without an enabled light the sun colour stays zero, while the direction still holds a usable
    // unit vector.
    sunDirection_ = Vector3::down();
    sunColor_ = Vector3::zero();
    const Light* sun = nullptr;
    // One light counts as the sun, the earliest created, whatever order the snapshot comes in.
    for (const Light* light : Light::Enabled().Snapshot())
        if (sun == nullptr || CreatedEarlier(light, sun)) sun = light;
    if (sun != nullptr) {
        sunDirection_ = sun->transform().forward().normalized();
        const Color c = sun->color() * sun->intensity();
        sunColor_ = {c.r, c.g, c.b};
    }
    for (MeshRenderer* renderer : MeshRenderer::Enabled().Snapshot()) {
        // The bare pointer outlives the temporary it comes from because the renderer's own
        // material list still holds the material.
        const Material* material = renderer->sharedMaterial().get();
        MeshFilter* filter = material != nullptr ? renderer->filter() : nullptr;
        if (filter == nullptr || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) continue;
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        Item item;
        item.world = &renderer->world(*mesh);
        // This address is kept while later items may add meshes; the elements of an unordered_map
        // stay in place when it grows.
        item.mesh = &resources_.MeshFor(mesh);
        item.farMesh = FarMeshOf(*mesh);
        item.material = material;
        item.texture = resources_.TextureFor(material->mainTexture());
        item.layer = renderer->gameObject().layer();
        items_.push_back(item);
    }
}

void SceneDrawer::Draw(const Camera& camera, const GlRenderTarget& target, AmbientOcclusionPass& occlusion) {
    const int targetWidth = target.width();
    const int targetHeight = target.height();
    const CameraRect r = camera.rect();
    const int x = Mathf::RoundToInt(Mathf::Clamp01(r.x) * targetWidth);
    const int y = Mathf::RoundToInt(Mathf::Clamp01(r.y) * targetHeight);
    // At least one pixel, so a rect of zero width or height still gives a viewport that can be
    // drawn to.
    const int w = Mathf::Max(1, Mathf::RoundToInt(Mathf::Clamp01(r.width) * targetWidth));
    const int h = Mathf::Max(1, Mathf::RoundToInt(Mathf::Clamp01(r.height) * targetHeight));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box. Without it a camera on half of the
    // target would wipe the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Clear(camera);

    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.transform().position();
    // A bounding sphere closer to the eye than this, times its radius, is more than
    // kFarPixels across in the view; below that the coarse shape looks the same.
    constexpr float kFarPixels = 24.0f;
    // For perspective, a sphere of radius r at distance d is about r * h / (d * tan(fov / 2))
    // pixels across. With h = 1080 and 60 degrees the factor is about 1871, so a radius of 0.5
    // spans 23.4 pixels at distance 40 and takes the coarse shape, but 24.6 at 38 and keeps the
    // full one.
    const float pixelsPerRadius = camera.orthographic()
                                      ? 0.0f
                                      : static_cast<float>(h) / Mathf::Tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    opaque_.clear();
    transparent_.clear();
    for (Item& item : items_) {
        if (!camera.SeesLayer(item.layer) || !frustum.SeesSphere(item.world->centre, item.world->radius)) continue;
        // Left squared: it sorts the same without a root, and the size test below squares its
        // other side to match. This and the chosen mesh are overwritten for each camera.
        item.distance = (item.world->centre - eye).sqrMagnitude();
        const float across = item.world->radius * pixelsPerRadius;
        const bool far = item.farMesh != nullptr && across * across < kFarPixels * kFarPixels * item.distance;
        item.drawn = far ? item.farMesh : item.mesh;
        (item.material->transparent() ? transparent_ : opaque_).push_back(&item);
    }
    std::sort(opaque_.begin(), opaque_.end(), OpaqueOrder<Item>);
    // Farthest first, because each surface blends over what is already there.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item* a, const Item* b) { return a->distance > b->distance; });
    ordered_.clear();
    instances_.clear();
    opaqueRuns_.clear();
    transparentRuns_.clear();
    // Both lists go into the same arrays, so one upload serves every run of this camera.
    AddRuns(opaque_, opaqueRuns_);
    // These runs already stand back to front and must not be sorted again as the opaque ones are.
    AddRuns(transparent_, transparentRuns_);
    // Runs whose nearest surface is nearer go first, so the depth test spares what they hide.
    std::sort(opaqueRuns_.begin(), opaqueRuns_.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    // Has to follow both AddRuns calls and come before the first DrawRun, which reads the
    // instances from the buffer.
    UploadInstances();

    SetSurfaceState(camera, viewProjection);
    for (const Run& run : opaqueRuns_) DrawRun(run);
    const auto* effect = camera.GetComponent<AmbientOcclusionEffect>();
    // Comes before the sky and the transparent surfaces, so neither is darkened; with no opaque
    // surface drawn there is nothing to darken.
    if (effect && effect->enabled() && !opaque_.empty()) {
        const int viewport[4] = {x, y, w, h};
        occlusion.Apply(target, viewport, camera, effect->intensity, effect->radius, resources_.emptyVertexArray());
        glScissor(x, y, w, h);
        // The pass has switched the program and turned culling off, so the surface state is set
        // again, as it is after the sky.
        SetSurfaceState(camera, viewProjection);
    }
    if (camera.clearFlags() == CameraClearFlags::Skybox) {
        DrawSky(viewProjection);
        SetSurfaceState(camera, viewProjection);
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Still tested against the opaque depth but not written, so one transparent surface does not
    // hide another.
    glDepthMask(GL_FALSE);
    for (const Run& run : transparentRuns_) DrawRun(run);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Counts surfaces, not draw calls; a run of ten adds ten here and one to DrawCalls.
    drawn_ = static_cast<int>(opaque_.size() + transparent_.size());
}

void SceneDrawer::AddRuns(const std::vector<const Item*>& items, std::vector<Run>& runs) {
    for (const Item* item : items) {
        const Item* last = ordered_.empty() ? nullptr : ordered_.back();
        // Only neighbours join: meshes A A B A give runs of 2, 1 and 1. An empty runs list starts
        // a new run, so the first transparent item never joins the last opaque run. Colour,
        // emission and texture scale travel per instance and do not split a run.
        const bool joins = !runs.empty() && last->drawn == item->drawn && last->texture == item->texture &&
                           runs.back().first + runs.back().count == ordered_.size();
        if (joins) ++runs.back().count;
        else runs.push_back({ordered_.size(), 1, item->distance});
        ordered_.push_back(item);
        const Matrix4x4& m = item->world->model;
        const Matrix4x4& n = item->world->normalMatrix;
        const Material& material = *item->material;
        const Color c = material.color();
        const Color e = material.emission();
        const Vector2 scale = material.mainTextureScale();
        const Vector2 offset = material.mainTextureOffset();
        Instance& instance = instances_.emplace_back();
        // Only the top three rows of the model matrix and the 3 by 3 part of the normal matrix are
        // sent, row by row.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) instance.model[row * 4 + column] = m.m[row][column];
            for (int column = 0; column < 3; ++column) instance.normal[row * 3 + column] = n.m[row][column];
        }
        const float color[4] = {c.r, c.g, c.b, c.a};
        // The fourth emission value has no colour to carry, so it holds the unlit flag.
        const float emission[4] = {e.r, e.g, e.b, material.unlit() ? 1.0f : 0.0f};
        const float uv[4] = {scale.x, scale.y, offset.x, offset.y};
        std::copy(color, color + 4, instance.color);
        std::copy(emission, emission + 4, instance.emission);
        std::copy(uv, uv + 4, instance.uvTransform);
    }
}

void SceneDrawer::UploadInstances() {
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    // The store only grows, so a steady frame reuses it.
    if (instances_.size() > instanceCapacity_) {
        // Twice what is needed now: 100 instances make room for 200, and nothing is allocated
        // again until a view needs 201.
        instanceCapacity_ = instances_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

void SceneDrawer::DrawRun(const Run& run) {
    // Any item of the run would do, as they share mesh and texture.
    const Item& first = *ordered_[run.first];
    glUniform1i(at_.textured, first.texture != resources_.whiteTexture() ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, first.texture);
    glBindVertexArray(first.drawn->vao);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this has to come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The instance attributes point at this run's part of the buffer.
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // OpenGL 3.3 cannot start a draw at a chosen instance, so the pointers move instead: a run
    // with first = 5 starts five Instances in. They are stored in the mesh's vertex array and are
    // set anew for each run.
    const std::size_t base = run.first * sizeof(Instance);
    struct Attribute {
        GLuint location;
        GLint size;
        std::size_t offset;
    };
    // An attribute holds at most four floats, so the model matrix takes locations 3 to 5 and the
    // normal matrix 6 to 8, a row each. The numbers must agree with the surface vertex shader.
    const Attribute attributes[] = {
        {3, 4, offsetof(Instance, model)},          {4, 4, offsetof(Instance, model) + 4 * sizeof(float)},
        {5, 4, offsetof(Instance, model) + 8 * sizeof(float)}, {6, 3, offsetof(Instance, normal)},
        {7, 3, offsetof(Instance, normal) + 3 * sizeof(float)}, {8, 3, offsetof(Instance, normal) + 6 * sizeof(float)},
        {9, 4, offsetof(Instance, color)},          {10, 4, offsetof(Instance, emission)},
        {11, 4, offsetof(Instance, uvTransform)}};
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + a.offset));
        // Steps once per instance instead of once per vertex.
        glVertexAttribDivisor(a.location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, first.drawn->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(run.count));
    DrawCalls::Count();
}

void SceneDrawer::DrawSky(const Matrix4x4& viewProjection) {
    // Drawn behind the opaque surfaces, at the far plane, only where they left the view empty.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.Use();
    // Takes points of the view back to world space.
    const Matrix4x4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(skyAt_.inverseViewProjection, 1, GL_TRUE, &inverse.m[0][0]);
    Uniform(skyAt_.zenith, RenderSettings::skyZenithColor());
    // With fog on, the horizon takes the fog colour, so surfaces lost in fog meet a sky of the
    // same colour.
    Uniform(skyAt_.horizon, RenderSettings::fog() ? RenderSettings::fogColor() : RenderSettings::skyHorizonColor());
    Uniform(skyAt_.ground, RenderSettings::skyGroundColor());
    glBindVertexArray(resources_.emptyVertexArray());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Count();
    glDepthMask(GL_TRUE);
}

void SceneDrawer::Clear(const Camera& camera) {
    // glClear leaves depth alone while depth writes are off, so they are turned on first.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        // Colour is not cleared, since Draw later fills the pixels left empty with sky.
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

// Sets all the state the surface draws rely on rather than what changed, so Draw can call it after
// any other pass.
void SceneDrawer::SetSurfaceState(const Camera& camera, const Matrix4x4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    // Equal has to pass: the sky lies at the far plane, the same depth the buffer is cleared to by
    // default.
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
    // GL_TRUE because the matrix is stored by rows and GL expects columns. These calls reach the
    // program in use, so surface_.Use() comes first.
    glUniformMatrix4fv(at_.viewProjection, 1, GL_TRUE, &viewProjection.m[0][0]);
    // Texture unit 0, the one DrawRun binds to.
    glUniform1i(at_.texture, 0);
    Uniform(at_.sunDirection, sunDirection_);
    Uniform(at_.sunColor, sunColor_);
    Uniform(at_.ambientSky, RenderSettings::ambientSkyColor());
    Uniform(at_.ambientGround, RenderSettings::ambientGroundColor());
    Uniform(at_.cameraPosition, camera.transform().position());
    fog_.Upload();
    Uniform(at_.fogColor, RenderSettings::fogColor());
}

}  // namespace engine
