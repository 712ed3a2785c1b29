#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Shader;

/// The shaders the engine ships with:
/// - "Lit": the low-poly world: `_Color` times vertex colour times `_MainTex`, lit by the sun
///   (`_SunDirection`, `_SunColor`) and the sky (`_AmbientSky`), with linear distance fog
///   (`_FogColor`, `_FogStart`, `_FogEnd`) under the keyword FOG_ON.
/// - "Unlit": the same colours unlit; lines, trails, sprites and flat markers use it.
/// - "Blit": copies `_MainTex` across the target; post effects start from its vertex stage.
/// - "Sky" and "Water": the world around a battle (world_shaders.h).
namespace ShaderLibrary {

std::shared_ptr<Shader> Load(std::string_view name);
/// The vertex stage of "Blit": a triangle over the whole target with `v_Uv` from 0 to 1.
std::string_view BlitVertexSource();
/// The vertex stage every object shader shares (positions, normals, uvs, colours, instancing).
std::string_view ObjectVertexSource();

} // namespace ShaderLibrary
} // namespace engine
