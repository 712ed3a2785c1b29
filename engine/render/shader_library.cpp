/*
 * Holds the GLSL of the basic shaders and builds a shader from it by name, passing names it does
 * not know to WorldShaders::Load. Load creates a new Shader for each call on the names it handles
 * itself; Shader::Find is what keeps and shares one. The sources omit the version and the fragment
 * float precision because Shader::FindVariant prepends both, along with the defines. A keyword
 * tested in a source must also be in the list given to Create, or its branch stays off.
 */
#include "engine/render/shader_library.h"

#include "engine/render/shader.h"
#include "engine/render/world_shaders.h"

#include <string>

namespace engine::ShaderLibrary {

namespace {

// The attribute locations must agree with those FindVariant binds. A _MainTex_ST of all zeros is
// what an unset uniform receives, so it is read as scale 1 and offset 0. With (2, 2, 0.5, 0), the
// uv (0.25, 0.5) becomes (1, 1).
constexpr std::string_view kObjectVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
#ifdef INSTANCING
layout(location = 4) in mat4 a_InstanceMatrix;
#endif
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
#ifdef INSTANCING
    mat4 model = a_InstanceMatrix;
#else
    mat4 model = _ObjectToWorld;
#endif
    vec4 world = model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = mat3(model) * a_Normal;
    vec4 st = _MainTex_ST == vec4(0.0) ? vec4(1.0, 1.0, 0.0, 0.0) : _MainTex_ST;
    v_Uv = a_Uv * st.xy + st.zw;
    v_Color = a_Color;
    gl_Position = _MatrixVP * world;
}
)";

constexpr std::string_view kLitFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec3 _SunDirection;
uniform vec4 _SunColor;
uniform vec4 _AmbientSky;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
uniform sampler2D _Lightmap;
uniform vec4 _LightmapST;
out vec4 fragColor;
void main() {
    vec4 albedo = _Color * v_Color * texture(_MainTex, v_Uv);
    vec3 n = normalize(v_Normal);
    float sun = max(dot(n, -normalize(_SunDirection)), 0.0);
    vec3 lit = albedo.rgb * (_AmbientSky.rgb + _SunColor.rgb * sun);
    // Baked light, laid over the ground from above, holds twice the range of a texel.
    if (_LightmapST != vec4(0.0))
        lit = albedo.rgb * texture(_Lightmap, v_WorldPos.xz * _LightmapST.xy + _LightmapST.zw).rgb * 2.0;
#ifdef FOG_ON
    float d = distance(v_WorldPos, _WorldSpaceCameraPos);
    float f = clamp((d - _FogStart) / max(_FogEnd - _FogStart, 0.0001), 0.0, 1.0);
    lit = mix(lit, _FogColor.rgb, f);
#endif
    fragColor = vec4(lit, albedo.a);
}
)";

// Some value table has to supply _Color: an unset vec4 is zero, which would make the output
// transparent black.
constexpr std::string_view kUnlitFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = _Color * v_Color * texture(_MainTex, v_Uv);
}
)";

// Makes a triangle that covers the screen from gl_VertexID alone, with no vertex attributes.
// Vertices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), so the corners lie at (-1, -1), (3, -1)
// and (-1, 3), and the visible part has uv from 0 to 1. The draw must issue three vertices.
constexpr std::string_view kBlitVertex = R"(
out vec2 v_Uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kBlitFragment = R"(
in vec2 v_Uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_Uv);
}
)";

} // namespace

// The view refers to a constant with static lifetime, so callers may keep it.
std::string_view ObjectVertexSource() {
    return kObjectVertex;
}

std::string_view BlitVertexSource() {
    return kBlitVertex;
}

std::shared_ptr<Shader> Load(std::string_view name) {
    if (name == "Lit")
        return Shader::Create("Lit", std::string(kObjectVertex), std::string(kLitFragment), {"INSTANCING", "FOG_ON"});
    // FOG_ON is not declared here, so switching fog on neither changes this shader nor compiles
    // another variant.
    if (name == "Unlit")
        return Shader::Create("Unlit", std::string(kObjectVertex), std::string(kUnlitFragment), {"INSTANCING"});
    // The unlit shader under the name that blended overlays (guides, particles) ask for; their
    // materials switch blending on.
    if (name == "Particles/Alpha Blended")
        return Shader::Create("Particles/Alpha Blended", std::string(kObjectVertex), std::string(kUnlitFragment),
                              {"INSTANCING"});
    if (name == "Blit")
        return Shader::Create("Blit", std::string(kBlitVertex), std::string(kBlitFragment));
    return WorldShaders::Load(name);
}

} // namespace engine::ShaderLibrary
