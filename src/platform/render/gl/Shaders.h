#pragma once

namespace engine::shaders {

// Lit surfaces: sun plus sky/ground ambient, optional texture, emission and distance fog.
// Drawn instanced: each instance brings its pose and its material's values.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
layout(location = 11) in vec4 iUvTransform;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmission;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p), 1.0);
    vWorld = world.xyz;
    vNormal = vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal));
    vUv = aUv * iUvTransform.xy + iUvTransform.zw;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

// The first piece of a fragment shader joined from pieces.
inline constexpr const char* kFragmentVersion = "#version 330 core\n";

// How much of a surface at distance d shows through the scene's fog: 1 clear, 0 all fog.
// Mode 0 is no fog, then linear (start, end), exponential and squared (density).
inline constexpr const char* kFogFactor = R"(
uniform int uFogMode;
uniform vec3 uFogParams;
float FogFactor(float d) {
    if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.z * d);
    if (uFogMode == 3) return exp(-(uFogParams.z * d) * (uFogParams.z * d));
    return 1.0;
}
)";

// After kFogFactor. vEmission.w is 1 for unlit surfaces.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmission;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
    vec4 base = uTextured == 1 ? vColor * texture(uTexture, vUv) : vColor;
    vec3 color = base.rgb;
    if (vEmission.w < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        float sun = max(dot(n, -uSunDirection), 0.0);
        color = base.rgb * (ambient + uSunColor * sun);
    }
    color += vEmission.rgb;
    color = mix(uFogColor, color, FogFactor(distance(vWorld, uCameraPosition)));
    outColor = vec4(color, base.a);
}
)";

// The sky behind everything: a gradient by the height of the view ray.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

// The ray is interpolated between corners and so isn't of unit length; once normalized, its y runs
// from -1 straight down to 1 straight up. Above the horizon the root makes the zenith colour come
// in fast: h = 0.25 is already half way. Below it, h = -0.1 gives 0.6 of the ground colour, and
// from about -0.17 down it is ground alone. Both branches give the horizon colour at h = 0, so no
// seam shows.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColor;
void main() {
    float h = normalize(vRay).y;
    vec3 color = h >= 0.0 ? mix(uHorizon, uZenith, sqrt(h)) : mix(uHorizon, uGround, min(1.0, -h * 6.0));
    outColor = vec4(color, 1.0);
}
)";

// Flat shapes with vertex colours: text, panels, sprites, lines, particles.
inline constexpr const char* kBatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// With uCoverage at 1 the texture's red channel is taken as opacity and its colour as white, so
// the vertex colour alone tints the shape: red 0.5 under a vertex colour of (1, 0, 0, 0.8) gives
// (1, 0, 0, 0.4). Otherwise all four channels multiply the vertex colour. The caller has to set
// the flag to suit the bound texture.
inline constexpr const char* kBatchFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    outColor = vColor * t;
}
)";

// Screen-space ambient occlusion: darkens creases and contact shadows from the depth buffer,
// worked out at half the resolution and then spread back over every pixel, multiplied onto
// what is drawn. Positions are rebuilt in view space (forward = +z).
inline constexpr const char* kOcclusionVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Distance along the view from a depth-buffer value.
inline constexpr const char* kLinearDepth = R"(
uniform vec2 uNearFar;
uniform int uOrthographic;
float Linear(float d) {
    float n = uNearFar.x;
    float f = uNearFar.y;
    if (uOrthographic == 1) return n + d * (f - n);
    return 2.0 * n * f / (f + n - (d * 2.0 - 1.0) * (f - n));
}
)";

// After kFogFactor and kLinearDepth. One fragment per two by two pixels of the camera's view
// (uViewport, in pixels of the full-size depth): its occlusion, faded out with the fog, since
// fog hides the creases too, and its distance, for the spread.
inline constexpr const char* kOcclusionFragment = R"(
uniform sampler2D uDepth;
uniform ivec2 uDepthLast;
uniform vec4 uViewport;
uniform vec2 uViewScale;
uniform float uRadius;
uniform float uIntensity;
out vec4 outColor;
vec3 ViewPosition(vec2 pixel) {
    ivec2 at = clamp(ivec2(pixel), ivec2(0), uDepthLast);
    float z = Linear(texelFetch(uDepth, at, 0).r);
    vec2 ndc = (pixel - uViewport.xy) / uViewport.zw * 2.0 - 1.0;
    vec2 xy = uOrthographic == 1 ? ndc * uViewScale : ndc * uViewScale * z;
    return vec3(xy, z);
}
void main() {
    vec2 pixel = uViewport.xy + floor(gl_FragCoord.xy) * 2.0 + 0.5;
    if (texelFetch(uDepth, ivec2(pixel), 0).r >= 1.0) { outColor = vec4(1.0, uNearFar.y, 0.0, 1.0); return; }
    vec3 p = ViewPosition(pixel);
    vec3 n = normalize(cross(dFdx(p), dFdy(p)));
    if (dot(n, p) > 0.0) n = -n;
    float pixels = uOrthographic == 1 ? uRadius / uViewScale.y * uViewport.w * 0.5
                                      : uRadius / (p.z * uViewScale.y) * uViewport.w * 0.5;
    pixels = clamp(pixels, 3.0, 48.0);
    float spin = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831;
    // Each sample turns a golden angle on from the last.
    vec2 direction = vec2(cos(spin), sin(spin));
    const vec2 kTurn = vec2(-0.7373667, 0.6754927);
    float occlusion = 0.0;
    const int kSamples = 10;
    for (int i = 0; i < kSamples; ++i) {
        float t = (float(i) + 0.5) / float(kSamples);
        vec3 v = ViewPosition(pixel + direction * t * pixels) - p;
        float d2 = dot(v, v);
        float falloff = max(0.0, 1.0 - d2 / (4.0 * uRadius * uRadius));
        occlusion += max(0.0, dot(v, n) - 0.004 * p.z) * inversesqrt(d2 + 1e-4) * falloff;
        direction = vec2(direction.x * kTurn.x - direction.y * kTurn.y, direction.x * kTurn.y + direction.y * kTurn.x);
    }
    float ao = clamp(1.0 - uIntensity * 2.0 * occlusion / float(kSamples), 0.25, 1.0);
    ao = mix(1.0, ao, FogFactor(length(p)));
    outColor = vec4(ao, p.z, 0.0, 1.0);
}
)";

// After kLinearDepth. Spreads the half-size occlusion over every pixel of the view: from the
// four nearest half-size samples, weighted by nearness and by how close their distance is to
// the pixel's own, so a crease never bleeds across an edge onto what stands in front.
inline constexpr const char* kOcclusionSpreadFragment = R"(
uniform sampler2D uDepth;
uniform sampler2D uOcclusion;
uniform ivec2 uOcclusionLast;
uniform vec2 uViewportOrigin;
out vec4 outColor;
void main() {
    float depth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
    if (depth >= 1.0) { outColor = vec4(1.0); return; }
    float z = Linear(depth);
    vec2 at = (gl_FragCoord.xy - uViewportOrigin - 0.5) * 0.5;
    ivec2 base = ivec2(floor(at));
    vec2 f = at - vec2(base);
    float sum = 0.0;
    float total = 0.0;
    float closest = 1e9;
    float closestAo = 1.0;
    for (int i = 0; i < 4; ++i) {
        ivec2 corner = ivec2(i & 1, i >> 1);
        vec2 coarse = texelFetch(uOcclusion, min(base + corner, uOcclusionLast), 0).rg;
        vec2 side = mix(1.0 - f, f, vec2(corner));
        float gap = abs(coarse.y - z) / z;
        if (gap < closest) { closest = gap; closestAo = coarse.x; }
        float weight = side.x * side.y * max(0.0, 1.0 - gap * 10.0);
        sum += weight * coarse.x;
        total += weight;
    }
    float ao = total > 1e-4 ? sum / total : closestAo;
    outColor = vec4(ao, ao, ao, 1.0);
}
)";

}  // namespace engine::shaders
