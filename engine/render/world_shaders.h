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
///   reflection at grazing angles, the sun's glint, foam at the shore and the distance fog.
namespace WorldShaders {

std::shared_ptr<Shader> Load(std::string_view name);

} // namespace WorldShaders
} // namespace engine
