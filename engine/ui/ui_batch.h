#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Material;
class Texture;

/// How a draw uses the stencil buffer under masks: `ref` is the mask depth it tests against
/// (0 outside masks); a mask's own graphic increments it, and its erase pass decrements it.
struct StencilState {
    enum class Op : std::uint8_t { Test, Write, Erase };
    int ref = 0;
    Op op = Op::Test;
    /// Whether the draw shows (a mask may hide its own graphic).
    bool colorWrite = true;

    friend bool operator==(const StencilState&, const StencilState&) = default;
};

/// Consecutive graphics of one canvas drawn in one call: the same material, texture, clip
/// rectangle and stencil state. Positions are in the canvas' own space.
struct UIBatch {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    StencilState stencil;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    /// How many graphics were joined into it.
    int graphics = 0;
};

} // namespace engine
