#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace engine {

/// A colour of four bytes, as images and vertex colours store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    /// Each component clamped to 0..1 and scaled to 0..255, rounded to the nearest byte.
    static Color32 FromColor(Color color);
    Color ToColor() const;
    /// Component-wise blend; t clamped to 0..1.
    static Color32 Lerp(Color32 a, Color32 b, float t);
};

} // namespace engine
