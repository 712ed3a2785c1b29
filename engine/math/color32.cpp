/*
 * Converts colours between floats and bytes and blends byte colours, working in float and
 * returning to bytes at the end.
 */
#include "engine/math/color32.h"

#include "engine/math/mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float unit) {
    // Clamping before the cast keeps the number within a byte; 0.5 gives 127.5, which rounds to
    // the even 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(unit) * 255.0f));
}

std::uint8_t Blend(std::uint8_t a, std::uint8_t b, float t) {
    // b - a is computed as an int, so it may be negative. The cast drops the fraction instead of
    // rounding: 0 to 255 at t = 0.5 gives 127.
    return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

} // namespace

Color32 Color32::FromColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    t = Mathf::Clamp01(t);
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

} // namespace engine
