/*
 * Supplies two canvas shaders that share one vertex stage and differ in the fragment stage. The
 * vertex stage hands on the untransformed position, which the fragment stage tests against the
 * clip rectangle before it samples the texture.
 */
#include "engine/ui/ui_shader.h"

#include "engine/render/shader.h"

#include <string>

namespace engine {

namespace {

// `v_CanvasPos` is taken before `_ObjectToWorld` is applied, so clipping stays in the canvas
// root's units wherever the root is placed.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_CanvasPos;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_CanvasPos = a_Position.xy;
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_Position, 1.0));
}
)";

// The clip rectangle is half-open: with (0, 0, 100, 50), x = 0 is drawn and x = 100 discarded, so
// rectangles that share an edge don't both draw it.
constexpr std::string_view kFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_CanvasPos;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
uniform float _UseClip;
out vec4 fragColor;
void main() {
    if (_UseClip > 0.5 && (v_CanvasPos.x < _ClipRect.x || v_CanvasPos.y < _ClipRect.y ||
                           v_CanvasPos.x >= _ClipRect.z || v_CanvasPos.y >= _ClipRect.w))
        discard;
    fragColor = _Color * v_Color * texture(_MainTex, v_Uv);
}
)";

// The same, drawn in shades of grey while `_GrayEnable` is 1.
constexpr std::string_view kGrayFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_CanvasPos;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
uniform float _UseClip;
uniform float _GrayEnable;
out vec4 fragColor;
void main() {
    if (_UseClip > 0.5 && (v_CanvasPos.x < _ClipRect.x || v_CanvasPos.y < _ClipRect.y ||
                           v_CanvasPos.x >= _ClipRect.z || v_CanvasPos.y >= _ClipRect.w))
        discard;
    vec4 color = _Color * v_Color * texture(_MainTex, v_Uv);
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(color.rgb, vec3(luminance), clamp(_GrayEnable, 0.0, 1.0)), color.a);
}
)";

} // namespace

// At `_GrayEnable` 1, pure red becomes 0.299 in each colour channel; at 0 it stays red. Alpha is
// kept either way.
std::shared_ptr<Shader> UIShader::Gray() {
    return Shader::FindOrCreate(std::string(kGrayName), std::string(kVertex), std::string(kGrayFragment));
}

std::shared_ptr<Shader> UIShader::Default() {
    return Shader::FindOrCreate("UI", std::string(kVertex), std::string(kFragment));
}

} // namespace engine
