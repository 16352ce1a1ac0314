/*
 * Holds the GLSL from which Looks.cpp assembles its programs. The surface pair is one source for
 * many of them: the defines made from kFeatures pick the #ifdef blocks, so a name changed on one
 * side alone silently leaves its block out. The sky colour function is put in front of both the
 * sky's and the surface's vertex shader, which is why ScenePass gives the sky uniforms to both.
 * The outputs and inputs of a pair meet by name and type, and vertices arrive at fixed attribute
 * locations.
 */
#pragma once

#include <string_view>

/// The GLSL of every look. Uniforms that begin with an underscore are material properties; colours leave every
/// fragment shader multiplied by their alpha. All that varies smoothly is worked out per vertex, because a software
/// renderer pays dearly for each instruction of a fragment shader.
namespace Engine::ShaderSources {

/// Shared by the sky and the fog, so that far things melt into the sky behind them.
inline constexpr std::string_view kSkyColour = R"(
uniform vec3 uSkyTop, uSkyMiddle, uSkyHorizon, uSkyBottom;
uniform vec4 uSunColour;
uniform vec3 uSunDirection;

vec3 SkyColour(vec3 direction) {
    vec3 colour = mix(uSkyHorizon, uSkyMiddle, smoothstep(0.0, 0.12, direction.y));
    colour = mix(colour, uSkyTop, smoothstep(0.05, 0.3, direction.y));
    colour = mix(colour, uSkyBottom, smoothstep(0.0, 0.55, -direction.y));
    float sun = max(1.0 - distance(direction, normalize(uSunDirection)) * 4.2, 0.0);
    return mix(colour, uSunColour.rgb, uSunColour.a * sun * sun * (3.0 - 2.0 * sun));
}
)";

// Takes grid corners that are already in clip space and turns each into a view direction for
// SkyColour. Writing 1 for both z and w puts the sky exactly on the far plane, so the pass needs a
// less-or-equal depth test: a strict one would reject it against a buffer cleared to 1.
inline constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uClipToDirection;
out vec3 vColour;

void main() {
    vColour = SkyColour(normalize((uClipToDirection * vec4(aPosition.xy, 0.0, 1.0)).xyz));
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

inline constexpr std::string_view kSkyFragment = R"(
in vec3 vColour;
out vec4 oColour;

void main() { oColour = vec4(vColour, 1.0); }
)";

// The position is swollen for an outline, then bent, then projected; fog and the direction to the
// eye follow the bent place. With uBend.z at 10, a point 50 ahead in z is 40 past the start and
// moves in x by -0.001 * 1600 = -1.6 times uBend.x. The 1e-30 keeps a zero normal from dividing by
// zero. Fog leaves here unclamped, because clamping at the corners would change its slope across a
// long triangle.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel, uNormalMatrix, uViewProjection;
uniform vec4 uEye;  // a point, or with w = 0 the direction to an orthographic eye
uniform vec3 uLightDirection, uAhead;
uniform vec2 uFogRange;
uniform vec4 uBend;  // sideways and upward bend, and the distances at which each begins
uniform float uAlpha;
uniform float uBackSide;  // -1 turns the normals of a two-sided surface to the eye
uniform vec4 _Color, _TintColor, _OutlineColor, _MainTex_ST, _ScrollTex_ST;
uniform float _Rim, _Fog, _OutlineWidth;
uniform vec2 _CheckerSize, _CheckerOffset;
out vec4 vColour;
out vec2 vLight;  // towards the light, rim
out vec3 vGlint;  // how far the normal is from mirroring the light
out vec4 vFog;
out vec2 vUv, vMainUv, vScrollUv, vChecker;
out vec3 vScreen;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = mat3(uNormalMatrix) * aNormal;
    normal *= inversesqrt(dot(normal, normal) + 1e-30);
    vColour = aColour * _Color * _TintColor;
#ifdef OUTLINE
    world += normal * _OutlineWidth * 0.0025;
    vColour = _OutlineColor;
#endif
#ifdef CHECKER
    vChecker = (world.xz + _CheckerOffset) / _CheckerSize * 0.5;
#endif
#ifdef BEND
    vec2 ahead = max(vec2(world.z - uEye.z) - uBend.zw, 0.0);
    world.xy += uBend.xy * ahead * ahead * vec2(-0.001, 0.001);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
#ifdef LIT
    normal *= dot(normal, toEye) < -0.3 ? uBackSide : 1.0;
    float edge = 1.0 - abs(dot(normal, toEye));
    float floorLike = smoothstep(0.9, 1.0, normal.y);  // a floor is always seen at a graze, and wants no rim
    float light = dot(normal, uLightDirection);
    vLight = vec2(light, edge * edge * _Rim * (1.0 - floorLike));
    vGlint = normal - normalize(toEye + uLightDirection);
    vColour.rgb *= min(0.95 + 0.07 * light, 1.0);
#endif
#ifdef BLENDED
    vColour.a *= uAlpha;
    vColour.rgb *= vColour.a;
#else
    vColour.a = 1.0;
#endif
#ifdef FOG
    vFog.a = (gl_Position.w - uFogRange.x) / (uFogRange.y - uFogRange.x) * _Fog;
    // A corner short of the fog takes the horizon's colour, which is where a long triangle leads.
    vFog.rgb = SkyColour(vFog.a > 0.0 ? -toEye : uAhead);
#endif
    vUv = aUv;
    vMainUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vScrollUv = aUv * _ScrollTex_ST.xy + _ScrollTex_ST.zw;
    vScreen = gl_Position.xyw;
}
)";

// The colour arrives multiplied by alpha, so white is vec3(colour.a), and emission and reflection
// are scaled likewise. Ramp may run downwards, which smoothstep leaves undefined: for gloss, a
// squared distance of 0.06 gives (0.06 - 0.085) / (0.035 - 0.085) = 0.5. Text takes 0.5 as the
// glyph's edge and fills the band down to a lower _OutlineEdge with the outline's colour. Fog
// fades a blended surface out but tints an opaque one. uCover comes last, since the steps before
// it still need the alpha.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform vec3 uLightColour, uShadeColour;
uniform sampler2D _MainTex, _ScrollTex, _CacheTex, _Ref;
uniform vec4 _CheckerColor, _EmptyColor, _StrandColor, _OutlineColor;
uniform vec3 _Emission;
uniform float uCover;  // 0 only adds light
uniform float _Gloss, _Strands, _Sheens, _Progress, _Clip, _ChangeValue, _Reflection, _OutlineEdge;
in vec4 vColour;
in vec2 vLight;
in vec3 vGlint;
in vec4 vFog;
in vec2 vUv, vMainUv, vScrollUv, vChecker;
in vec3 vScreen;
out vec4 oColour;

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }
float Zigzag(float value) { return abs(fract(value) * 2.0 - 1.0); }

void main() {
    vec4 colour = vColour;
#ifdef CLIP
    if (vUv.y > _Clip) discard;
#endif
#if defined(TEXT)
    float field = texture(_MainTex, vUv / vec2(textureSize(_MainTex, 0))).r;  // the glyphs' places are in texels
    float soft = max(fwidth(field) * 0.6, 1e-4);
    colour = mix(_OutlineColor * colour.a, colour, _OutlineEdge < 0.5 ? Ramp(-soft, soft, field - 0.5) : 1.0);
    colour *= Ramp(-soft, soft, field - _OutlineEdge);
#elif defined(CROSS_FADE) && defined(MAIN_TEXTURE)
    colour *= mix(texture(_CacheTex, vMainUv), texture(_MainTex, vMainUv), min(_ChangeValue, 1.0));
#elif defined(MAIN_TEXTURE)
    colour *= texture(_MainTex, vMainUv);
#endif
#ifdef SCROLL_TEXTURE
    colour *= texture(_ScrollTex, vScrollUv);
#endif
#ifdef CHECKER
    vec2 wave = clamp((abs(fract(vChecker + 0.25) - 0.5) * 2.0 - 0.5) / (fwidth(vChecker) + 1e-6), -1.0, 1.0);
    colour.rgb *= mix(vec3(1.0), _CheckerColor.rgb, 0.5 + 0.5 * wave.x * wave.y);
#endif
#ifdef PROGRESS
    colour = vUv.y < _Progress ? colour : vec4(_EmptyColor.rgb, 1.0) * _EmptyColor.a;
#endif
#ifdef LIT
    float shine = vLight.y;
#if defined(HAIR)
    float strand = Zigzag(vUv.x * _Strands) * 0.65 + Zigzag(vUv.x * _Strands * 2.0 + 0.3) * 0.35;
    colour.rgb *= mix(_StrandColor.rgb, vec3(1.0), Ramp(0.15, 0.6, strand));
    float sheen = Ramp(0.76, 0.95, Zigzag(vUv.y * _Sheens) * 0.8 + strand * 0.3) * 0.85 + strand * strand * 0.3;
    shine += sheen * Ramp(1.3, 0.1, dot(vGlint, vGlint)) * _Gloss;
#elif defined(GLOSS)
    shine += Ramp(0.085, 0.035, dot(vGlint, vGlint)) * _Gloss;
#endif
    colour.rgb *= mix(uShadeColour, uLightColour, smoothstep(0.0, 0.42, vLight.x));
    colour.rgb = mix(colour.rgb, vec3(colour.a), shine);
#endif
    colour.rgb += _Emission * colour.a;
#ifdef REFLECTION
    colour.rgb = mix(colour.rgb, texture(_Ref, vScreen.xy / vScreen.z * 0.5 + 0.5).rgb * colour.a, _Reflection);
#endif
#if defined(FOG) && defined(BLENDED)
    colour *= 1.0 - clamp(vFog.a, 0.0, 1.0);
#elif defined(FOG)
    colour.rgb = mix(colour.rgb, vFog.rgb, clamp(vFog.a, 0.0, 1.0));
#endif
#ifdef BLENDED
    colour.a *= uCover;
#else
    colour.a = 1.0;
#endif
    oColour = colour;
}
)";

// Expects corners already in clip space and maps their -1 to 1 onto texture coordinates from 0 to
// 1.
inline constexpr std::string_view kScreenVertex = R"(
layout(location = 0) in vec3 aPosition;
out vec2 vUv;

void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0);
}
)";

// With _Curve at 0.2, points near the centre sample at 0.9 of their offset, the middle of an edge
// at 0.95 and a corner at 1, so the corners stay put while the middle is enlarged. At 0 nothing is
// warped. _BlurAmount scales all four channels, alpha included.
inline constexpr std::string_view kScreenFragment = R"(
uniform sampler2D uSource;
uniform float _BlurAmount, _Curve;
in vec2 vUv;
out vec4 oColour;

void main() {
    vec2 offset = vUv - 0.5;
    oColour = texture(uSource, 0.5 + offset * (1.0 + _Curve * (dot(offset, offset) - 0.5))) * _BlurAmount;
}
)";

}  // namespace Engine::ShaderSources
