#pragma once

#include <memory>

namespace engine {

class Shader;

/// The shaders of the world around a battle:
/// - "Sky": a gradient from `_SkyHorizon` to `_SkyZenith` with the sun's glow and a layer of
///   soft clouds from `_CloudTex` (`_Clouds` 0 to 1, drifting with `_Time`); below the horizon
///   it is the fog colour, so the sky meets the fogged sea without a seam.
/// - "Water": the sea, shallow (`_ShallowColor`) to deep (`_DeepColor`) by `_DepthTex` over the
///   terrain's square `_TerrainRect` (x, z, width, depth), with moving ripples, the sky's
///   mirror camera's picture (`_ReflectionTex` through `_ReflectionMatrix`, REFLECTION_ON) or the
///   sky's colour at grazing angles, the sun's glint (`_WorldLightDir` when set), foam at the
///   shore (SHORELINE_ON) and the depth colour (TEXTUREDEPENDENT_ON), and the distance fog.
/// - "Hidden/UnderWaterFog": a finished image washed towards `_FogColor` by its alpha.
/// - "Hidden/ColorGrading": a finished image graded: saturation, contrast and lift (`_Grade`
///   x, y, z), then a tint (`_Tint`).
namespace WorldShaders {

std::shared_ptr<Shader> Load(std::string_view name);

} // namespace WorldShaders
} // namespace engine
