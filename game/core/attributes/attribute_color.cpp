/*
 * Resolves a colour name to a tint by using the enumerator's number as an index into a constant
 * table, so the table's order must follow the enumeration.
 */
#include "game/core/attributes/attribute_color.h"

#include <array>

namespace Zarn::Inspector {

namespace {

// Scales 0-255 channels to 0-1 with full opacity: 255 becomes 1.0, 0 stays 0.
constexpr engine::Color FromBytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Indexed by AttributeColor.
constexpr std::array<engine::Color, 12> kColors = {
    FromBytes(255, 0, 63),
    FromBytes(255, 66, 160),
    FromBytes(255, 128, 0),
    FromBytes(255, 211, 0),
    FromBytes(102, 255, 0),
    FromBytes(0, 135, 189),
    FromBytes(127, 0, 255),
    engine::Color::White(),
    engine::Color{0.0f, 1.0f, 1.0f, 1.0f},
    engine::Color{1.0f, 0.0f, 1.0f, 1.0f},
    engine::Color{0.5f, 0.5f, 0.5f, 1.0f},
    engine::Color::Clear(),
};

} // namespace

engine::Color Utils::GetColor(AttributeColor color) {
    const auto index = static_cast<std::int32_t>(color);
    // A cast can put any 32-bit number in the enum, so the index is checked first; None (11) is in
    // range and gives the clear colour.
    if (index < 0 || index >= static_cast<std::int32_t>(kColors.size()))
        return engine::Color::White();
    return kColors[static_cast<std::size_t>(index)];
}

} // namespace Zarn::Inspector
