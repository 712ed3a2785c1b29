/*
 * Gives each mesh renderer below the object its own additive material, all using one shader
 * registered by name. The component's settings are packed into the shader's vector when Apply
 * runs, so later changes to them show only after another Apply. That call also replaces the
 * materials and returns their tint to white.
 */
#include "game/battle/effects/flame_mesh_look.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/scene/game_object.h"

#include <string>

namespace Zarn {

namespace {

constexpr const char* kShaderName = "Effects/FlameMesh";

// The engine colour is taken at full brightness: its alpha and darkness are the particle flames'
// business, while a mesh flame's glow is set by its vertex colours.
constexpr std::string_view kFlameFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _TintColor;
uniform vec4 _FlameShape;
out vec4 fragColor;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 eye = normalize(_WorldSpaceCameraPos - v_WorldPos);
    float facing = abs(dot(n, eye));
    // Soft only at the silhouette: seen end-on from behind, a slim shell still glows.
    float body = 0.15 + 0.85 * smoothstep(0.0, 0.45, facing);
    float edge = pow(1.0 - facing, 2.5);
    float shape = mix(body, edge, _FlameShape.x);
    float top = max(max(_TintColor.r, _TintColor.g), max(_TintColor.b, 0.001));
    vec3 tint = mix(vec3(1.0), _TintColor.rgb / top, _FlameShape.z * step(0.001, top));
    fragColor = vec4(v_Color.rgb * tint * shape * _FlameShape.y, 1.0);
}
)";

// The shader scales the tint so that its brightest channel is 1: (0.2, 0.1, 0) becomes (1, 0.5,
// 0).
std::shared_ptr<engine::Shader> FlameShader() {
    return engine::Shader::FindOrCreate(kShaderName, std::string(engine::ShaderLibrary::ObjectVertexSource()),
                                        std::string(kFlameFragment));
}

} // namespace

void FlameMeshLook::Apply() {
    const int layer = GetGameObject().GetLayer();
    for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto material = std::make_shared<engine::Material>(FlameShader());
        material->name = "FlameMesh";
        material->MakeTransparent(engine::BlendMode::Additive);
        if (bothSides)
            material->cull = engine::CullMode::Off;
        // White scales to white, so the vertex colours keep their hue until another tint is set.
        material->SetColor("_TintColor", {1.0f, 1.0f, 1.0f, 1.0f});
        // In the shader x blends from the facing glow to the silhouette, y multiplies the
        // brightness and z blends white toward the tint; w is not read.
        material->SetVector("_FlameShape", {rim, strength, tint, 0.0f});
        renderer->SetSharedMaterial(std::move(material));
        renderer->GetGameObject().SetLayer(layer);
    }
}

} // namespace Zarn
