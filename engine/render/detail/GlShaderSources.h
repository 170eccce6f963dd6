#pragma once
// GLSL sources. Written as "#version 330 core" but kept to what GLSL ES 3.00 also has, so a phone
// port only changes the first line.

namespace engine::detail::shaders {

// The lit colour of a surface point: `Light` is linear in the albedo and in `lit` (the share of
// the sun reaching the point), `Shoulder` is not, so a flat surface may light its vertices and
// leave only the shoulder to each pixel. Faces turned to the sky get a little more of the ambient
// than those facing the ground. A soft shoulder over 0.8 instead of a hard clip: bright ground in
// full sun (snow, sand) keeps its shading and detail instead of turning flat white.
#define LIT_SHADE                                                 \
  "vec3 Light(vec3 n, float lit, vec3 albedo, vec3 emission) {\n" \
  "  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);\n"              \
  "  return albedo * (ambient + uLightColor * lit) + emission;\n" \
  "}\n"                                                           \
  "vec3 Shoulder(vec3 color) {\n"                                 \
  "  vec3 over = max(color - 0.8, 0.0);\n"                        \
  "  return min(color, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));\n"  \
  "}\n"

// Built in four variants, each interpolating only what it reads (a software rasteriser sets up
// every interpolated value of every triangle and works each out at every pixel):
// - per pixel, with RECEIVE_SHADOWS for surfaces that take the shadow map or without;
// - SHADE_PER_VERTEX: one normal and one colour a mesh (a disc, the sea), so one colour a copy;
// - FLAT_SURFACE with RECEIVE_SHADOWS: one normal a mesh but colours that vary (the island's
//   tinted ground): the vertices are lit twice, in sun and in shadow, and each pixel only mixes
//   the two by the shadow map. The same picture as per pixel, as light is linear before the shoulder.
inline constexpr const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// One element a drawn copy (MAX_INSTANCES is defined when the program is built).
uniform mat4 uModels[MAX_INSTANCES];
uniform mat3 uNormalMatrices[MAX_INSTANCES];
uniform vec4 uBaseColors[MAX_INSTANCES];
uniform vec3 uEmissions[MAX_INSTANCES];
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDirection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
flat out vec3 vEmission;
#if defined(SHADE_PER_VERTEX) || defined(FLAT_SURFACE)
uniform vec3 uLightColor;
uniform vec3 uAmbient;
)" LIT_SHADE R"(
#endif
#ifdef SHADE_PER_VERTEX
flat out vec3 vShaded;
#endif
#ifdef FLAT_SURFACE
uniform float uShadowStrength;
out vec4 vSunlit;  // alpha: the copy's
out vec3 vShadowed;
#endif
void main() {
  vec4 world = uModels[gl_InstanceID] * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrices[gl_InstanceID] * aNormal);
  vColor = uBaseColors[gl_InstanceID] * aColor;
  vEmission = uEmissions[gl_InstanceID];
  // Sampling a little off the surface along the normal keeps lit faces free of shadow acne. The
  // sun's projection is orthographic, so the map's coordinates are worked out here whole.
  vShadow = (uLightViewProjection * vec4(world.xyz + vNormal * 0.04, 1.0)).xyz * 0.5 + 0.5;
#if defined(SHADE_PER_VERTEX) || defined(FLAT_SURFACE)
  float diffuse = max(dot(vNormal, uLightDirection), 0.0);
#endif
#ifdef SHADE_PER_VERTEX
  vShaded = Shoulder(Light(vNormal, diffuse, vColor.rgb, vEmission));
#endif
#ifdef FLAT_SURFACE
  vSunlit = vec4(Light(vNormal, diffuse, vColor.rgb, vEmission), vColor.a);
  vShadowed = Light(vNormal, diffuse * (1.0 - uShadowStrength), vColor.rgb, vEmission);
#endif
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* LitFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
flat in vec3 vEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
out vec4 fragColor;
)" LIT_SHADE R"(
// A switch at run time would not spare the surfaces without shadows the four shadow taps, the
// dearest part of this shader: a software rasteriser runs both sides of a branch.
#ifdef RECEIVE_SHADOWS
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;

float ShadowFactor() {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four bilinear comparisons a texel and a half apart: a soft edge for four taps.
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-0.75, -0.75) * uShadowTexel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.75, -0.75) * uShadowTexel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-0.75, 0.75) * uShadowTexel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(0.75, 0.75) * uShadowTexel, p.z));
  return sum * 0.25;
}
#endif

#ifdef SHADE_PER_VERTEX
flat in vec3 vShaded;
#endif
#ifdef FLAT_SURFACE
in vec4 vSunlit;
in vec3 vShadowed;
#endif

void main() {
#if defined(SHADE_PER_VERTEX)
  vec3 color = vShaded;
  float alpha = vColor.a;
#elif defined(FLAT_SURFACE)
  vec3 color = Shoulder(mix(vShadowed, vSunlit.rgb, ShadowFactor()));
  float alpha = vSunlit.a;
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, uLightDirection), 0.0);
  float lit = diffuse;
#ifdef RECEIVE_SHADOWS
  if (diffuse > 0.0) lit *= mix(1.0 - uShadowStrength, 1.0, ShadowFactor());
#endif
  vec3 color = Shoulder(Light(n, lit, vColor.rgb, vEmission));
  float alpha = vColor.a;
#endif
  if (uFogOn > 0.5) {
    float d = distance(vWorld, uCameraPosition);
    color = mix(color, uFogColor, clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0));
  }
  fragColor = vec4(color, alpha);
}
)";

inline constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModels[MAX_INSTANCES];
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModels[gl_InstanceID] * vec4(aPosition, 1.0); }
)";

inline constexpr const char* DepthFragment = R"(#version 330 core
precision highp float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

inline constexpr const char* SkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vNdc;
void main() {
  vNdc = aPosition;
  gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(#version 330 core
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uCloudColor;
uniform float uCloudCover;
uniform float uTime;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float valueNoise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(cell), hash(cell + vec2(1, 0)), u.x), mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), u.x), u.y);
}
// Four octaves are enough for soft puffs; more only sharpens edges a phone screen blurs anyway.
float cloudShape(vec2 p) {
  float sum = 0.0, amplitude = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += amplitude * valueNoise(p);
    p = p * 2.03 + vec2(1.7, 9.2);
    amplitude *= 0.5;
  }
  return sum;
}

void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float t = smoothstep(0.0, 0.55, direction.y);
  vec3 color = mix(uSkyHorizon, uSkyTop, t);

  float toSun = max(dot(direction, uToSun), 0.0);
  color += uSunColor * (0.35 * pow(toSun, 8.0) + 0.6 * pow(toSun, 96.0));
  // A high sun is out of the picture of a camera looking at the island: its side of the horizon
  // still glows warmer, so the sky has a direction.
  vec2 sunAzimuth = normalize(uToSun.xz + vec2(1e-4));
  float sunSide = max(dot(normalize(direction.xz + vec2(1e-4)), sunAzimuth), 0.0);
  color += uSunColor * 0.12 * sunSide * sunSide * (1.0 - t);

  // The clouds lie on a high flat layer, so they crowd and thin out toward the horizon like real ones.
  float height = max(direction.y, 0.0);
  vec2 layer = direction.xz / (height + 0.12) * 0.9 + vec2(uTime * 0.012, uTime * 0.004);
  float shape = cloudShape(layer);
  float density = smoothstep(1.0 - uCloudCover, 1.0 - uCloudCover + 0.28, shape);
  density *= smoothstep(0.0, 0.05, height);
  vec3 cloud = mix(uCloudColor * 0.82, uCloudColor, smoothstep(0.4, 0.9, shape)) + uSunColor * 0.25 * pow(toSun, 6.0);
  color = mix(color, cloud, density * 0.85);
  fragColor = vec4(color, 1.0);
}
)";

inline constexpr const char* ParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vec3 world = aCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aSize * 0.5);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(#version 330 core
precision highp float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner, vCorner);
  if (r2 >= 1.0) discard;
  float soft = 1.0 - r2;
  fragColor = vec4(vColor.rgb, vColor.a * soft * soft);
}
)";

inline constexpr const char* UiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aFill;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec2 vFill;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vFill = aFill;
  vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// vShape: half width, half height, corner radius or text threshold, mode.
// Modes: 0 rect, 1 rounded rect, 2 ellipse, 3 sprite, 4 regular text, 5 bold text, 6 render texture.
// Built once per kind of quad (UI_SHAPES: modes 0-2, UI_SPRITE, UI_TEXT_REGULAR, UI_TEXT_BOLD,
// UI_TEXTURE), each with only its own texture reads: a software rasteriser runs every branch of
// a shader, and five texture reads a pixel were most of the UI's cost.
inline constexpr const char* UiFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec2 vFill;
#if defined(UI_SPRITE)
uniform sampler2D uSprites;
#elif defined(UI_TEXT_REGULAR)
uniform sampler2D uFontRegular;
#elif defined(UI_TEXT_BOLD)
uniform sampler2D uFontBold;
#elif defined(UI_TEXTURE)
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
const float kTau = 6.2831853;

float Coverage(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

void main() {
  vec2 half_ = vShape.xy;
  if (vFill.x > 2.5) {
    // Radial fill from twelve o'clock, clockwise.
    float angle = atan(vLocal.x, -vLocal.y);
    if (angle < 0.0) angle += kTau;
    if (angle > vFill.y * kTau) discard;
  }
  vec4 color = vColor;
#if defined(UI_SHAPES)
  int mode = int(vShape.w + 0.5);
  if (mode == 1) {
    float r = min(vShape.z, min(half_.x, half_.y));
    vec2 q = abs(vLocal) - half_ + r;
    color.a *= Coverage(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
  } else if (mode == 2) {
    float r = min(half_.x, half_.y);
    color.a *= Coverage((length(vLocal / half_) - 1.0) * r);
  }
#elif defined(UI_SPRITE)
  vec4 sprite = texture(uSprites, vUv);  // premultiplied
  fragColor = vec4(color.rgb * sprite.rgb, sprite.a) * color.a;
  if (fragColor.a <= 0.0) discard;
  return;
#elif defined(UI_TEXT_REGULAR) || defined(UI_TEXT_BOLD)
#if defined(UI_TEXT_REGULAR)
  float d = texture(uFontRegular, vUv).r;
#else
  float d = texture(uFontBold, vUv).r;
#endif
  float w = max(fwidth(d), 1e-4) * 0.7;
  color.a *= smoothstep(vShape.z - w, vShape.z + w, d);
#elif defined(UI_TEXTURE)
  // A camera drawing over a clear background leaves premultiplied colour.
  vec4 image = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
  fragColor = vec4(color.rgb * image.rgb, image.a) * color.a;
  if (fragColor.a <= 0.0 && dot(fragColor.rgb, vec3(1.0)) <= 0.0) discard;
  return;
#endif
  if (color.a <= 0.0) discard;
  // Premultiplied output: the pass blends with (one, one minus source alpha).
  fragColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace engine::detail::shaders

#undef LIT_SHADE
