/*
 * Holds the GLSL for the sky, the sea and two full-screen effects, and hands it to Shader::Create
 * by name. Sky and water share a vertex stage and do their work per pixel from the world position,
 * while the effects read a finished image through the vertex stage of "Blit". Sky and water both
 * end in _FogColor, one below the horizon and the other with distance, so they need the same value
 * to meet without a seam.
 */
#include "engine/render/world_shaders.h"

#include "engine/render/shader.h"
#include "engine/render/shader_library.h"

#include <string>

namespace engine::WorldShaders {
namespace {

// Passes on the world position because both fragment stages derive their view direction from it;
// the mesh needs neither normals nor texture coordinates.
constexpr std::string_view kWorldVertex = R"(
layout(location = 0) in vec3 a_Position;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
out vec3 v_WorldPos;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    gl_Position = _MatrixVP * world;
}
)";

// _SunDirection is the way the light travels, hence the minus. The power of 0.55 leaves the
// horizon colour quickly: at a height of 0.1 the mix is already 0.28 zenith. The sun's disc fades
// out between about 3 and 4 degrees from its centre. Adding 0.08 keeps the cloud plane finite at
// the horizon. With _Clouds at 0 the threshold starts at 1, which the weighted shape cannot
// exceed, so the sky is clear; at 1 it runs from 0.25 to 0.6. Fog is mixed last, to cover sun and
// clouds below the horizon.
constexpr std::string_view kSkyFragment = R"(
in vec3 v_WorldPos;
uniform vec3 _WorldSpaceCameraPos;
uniform vec3 _SunDirection;
uniform vec4 _SunColor;
uniform vec4 _SkyZenith;
uniform vec4 _SkyHorizon;
uniform vec4 _FogColor;
uniform sampler2D _CloudTex;
uniform float _Clouds;
uniform float _Time;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(v_WorldPos - _WorldSpaceCameraPos);
    float up = max(dir.y, 0.0);
    vec3 sky = mix(_SkyHorizon.rgb, _SkyZenith.rgb, pow(up, 0.55));
    vec3 toSun = -normalize(_SunDirection);
    float sun = max(dot(dir, toSun), 0.0);
    sky += _SunColor.rgb * (0.45 * pow(sun, 24.0) + 0.9 * smoothstep(0.9975, 0.9985, sun));
    // Clouds lie on a plane high above; seen towards the horizon they thin into the haze.
    vec2 plane = dir.xz / (max(dir.y, 0.0) + 0.08);
    vec2 uv = plane * 0.22 + vec2(_Time * 0.0012, _Time * 0.0005);
    float shape = textureLod(_CloudTex, uv, 0.0).r * 0.65 + textureLod(_CloudTex, uv * 2.3 + 0.37, 0.0).r * 0.35;
    float cover = smoothstep(1.0 - _Clouds * 0.75, 1.15 - _Clouds * 0.55, shape) * smoothstep(0.0, 0.18, dir.y);
    vec3 cloud = mix(vec3(0.97, 0.98, 1.0), _FogColor.rgb, 0.35 * _Clouds) + _SunColor.rgb * 0.12 * pow(sun, 6.0);
    sky = mix(sky, cloud, cover * 0.85);
    // Below the horizon the sky is the fog that hides the world's far edge.
    sky = mix(_FogColor.rgb, sky, smoothstep(-0.02, 0.06, dir.y));
    fragColor = vec4(sky, 1.0);
}
)";

// Depth counts as 1 outside _TerrainRect, so the sea runs on in its deep colour, and also without
// TEXTUREDEPENDENT_ON, which is why foam needs both keywords. Foam is gone by a depth of 0.035.
// Under REFLECTION_ON, flat water seen from straight above takes 0.12 of the mirrored picture, and
// at grazing angles 0.87, capped to 0.85. Points with w not above 0 have no valid projection and
// keep the sky colour; the clamp keeps shaken lookups inside the picture. Fog comes last, over
// glint and foam, and its divisor is kept above zero for equal start and end distances.
constexpr std::string_view kWaterFragment = R"(
in vec3 v_WorldPos;
uniform vec3 _WorldSpaceCameraPos;
uniform vec3 _SunDirection;
uniform vec4 _SunColor;
uniform vec4 _AmbientSky;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
uniform vec4 _SkyZenith;
uniform vec4 _SkyHorizon;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _TerrainRect;
uniform sampler2D _DepthTex;
uniform sampler2D _ReflectionTex;
uniform mat4 _ReflectionMatrix;
uniform vec4 _WorldLightDir;
uniform float _Time;
out vec4 fragColor;
void main() {
    vec2 uv = (v_WorldPos.xz - _TerrainRect.xy) / _TerrainRect.zw;
    bool inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
#ifdef TEXTUREDEPENDENT_ON
    float depth = inside ? texture(_DepthTex, uv).r : 1.0;
#else
    float depth = 1.0;
#endif
    vec3 base = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.0, 1.0, depth));

    vec2 p = v_WorldPos.xz;
    float t = _Time;
    vec3 n = normalize(vec3(0.05 * sin(p.x * 0.013 + t * 1.1) + 0.035 * sin((p.x + p.y) * 0.029 - t * 1.7),
                            1.0,
                            0.05 * cos(p.y * 0.011 + t * 0.9) + 0.035 * cos((p.x - p.y) * 0.023 + t * 1.3)));
    vec3 toEye = _WorldSpaceCameraPos - v_WorldPos;
    float distanceToEye = length(toEye);
    vec3 v = toEye / distanceToEye;
    // The light the water shines with: its own when the scene gives one, else the sun's.
    vec3 toSun = dot(_WorldLightDir.xyz, _WorldLightDir.xyz) > 0.0 ? -normalize(_WorldLightDir.xyz)
                                                                    : -normalize(_SunDirection);
    vec3 lit = base * (_AmbientSky.rgb * 0.9 + _SunColor.rgb * 0.55 * max(dot(n, toSun), 0.0));
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 sky = mix(_SkyHorizon.rgb, _SkyZenith.rgb, 0.35);
#ifdef REFLECTION_ON
    // The mirror camera's picture at this point, shaken by the waves.
    vec4 mirrored = _ReflectionMatrix * vec4(v_WorldPos, 1.0);
    if (mirrored.w > 0.0) {
        vec2 st = mirrored.xy / mirrored.w * 0.5 + 0.5 + n.xz * 0.35;
        sky = texture(_ReflectionTex, clamp(st, vec2(0.002), vec2(0.998))).rgb;
    }
    lit = mix(lit, sky, clamp(0.12 + fresnel * 0.75, 0.0, 0.85));
#else
    lit = mix(lit, sky, clamp(fresnel * 0.8, 0.0, 0.8));
#endif
    float glint = pow(max(dot(reflect(-v, n), toSun), 0.0), 160.0);
    lit += _SunColor.rgb * glint * 0.8;
#if defined(SHORELINE_ON) && defined(TEXTUREDEPENDENT_ON)
    // A light rim of foam where the sea meets the shore.
    float foam = (1.0 - smoothstep(0.0, 0.035, depth)) * (0.8 + 0.2 * sin(t * 1.6 + (p.x + p.y) * 0.004));
    lit = mix(lit, vec3(0.92, 0.96, 0.97), foam * 0.45 * (inside ? 1.0 : 0.0));
#endif
    float f = clamp((distanceToEye - _FogStart) / max(_FogEnd - _FogStart, 0.0001), 0.0, 1.0);
    fragColor = vec4(mix(lit, _FogColor.rgb, f), 1.0);
}
)";

// The alpha of _FogColor is the strength: 0.8 gives 0.6 at the top of the view and 0.8 at the
// bottom.
constexpr std::string_view kUnderWaterFragment = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _FogColor;
out vec4 fragColor;
void main() {
    vec3 seen = texture(_MainTex, v_Uv).rgb;
    // Deeper towards the bottom of the view, where the eye looks down into the water.
    float thick = _FogColor.a * (0.75 + 0.25 * (1.0 - v_Uv.y));
    fragColor = vec4(mix(seen, _FogColor.rgb, clamp(thick, 0.0, 1.0)), 1.0);
}
)";

// A _Grade of 1, 1, 0 with a white _Tint changes nothing, whereas zeros in x and y flatten the
// picture to mid grey. Contrast of 2 moves 0.75 to 1. Clamping waits until after the tint, so a
// dark tint can bring back values that went above 1.
constexpr std::string_view kColorGradingFragment = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _Grade;
uniform vec4 _Tint;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_Uv).rgb;
    // Saturation, then contrast about mid grey, then a tint: x, y and z of _Grade.
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _Grade.x);
    c = (c - 0.5) * _Grade.y + 0.5 + _Grade.z;
    fragColor = vec4(clamp(c * _Tint.rgb, 0.0, 1.0), 1.0);
}
)";

} // namespace

// Names must match exactly, prefix included; any other name gives null, which the caller has to
// handle.
std::shared_ptr<Shader> Load(std::string_view name) {
    if (name == "Sky")
        return Shader::Create("Sky", std::string(kWorldVertex), std::string(kSkyFragment));
    // These keywords must be spelled as in the preprocessor tests of the water source.
    if (name == "Water")
        return Shader::Create("Water", std::string(kWorldVertex), std::string(kWaterFragment),
                              {"REFLECTION_ON", "SHORELINE_ON", "TEXTUREDEPENDENT_ON"});
    // Both effects declare v_Uv as an input, which the "Blit" vertex stage supplies; renaming it
    // there would break them.
    if (name == "Hidden/ColorGrading")
        return Shader::Create("Hidden/ColorGrading", std::string(ShaderLibrary::BlitVertexSource()),
                              std::string(kColorGradingFragment));
    if (name == "Hidden/UnderWaterFog")
        return Shader::Create("Hidden/UnderWaterFog", std::string(ShaderLibrary::BlitVertexSource()),
                              std::string(kUnderWaterFragment));
    return nullptr;
}

} // namespace engine::WorldShaders
