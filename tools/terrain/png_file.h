#pragma once

#include <cstdint>
#include <vector>

namespace terrain {

/// PNG bytes of a 16-bit grey image, rows from the top; the same pixels always give the same bytes.
std::vector<std::uint8_t> EncodeGrey16(int width, int height, const std::vector<std::uint16_t>& pixels);
/// PNG bytes of an 8-bit RGB image (three bytes a pixel), rows from the top.
std::vector<std::uint8_t> EncodeRgb8(int width, int height, const std::vector<std::uint8_t>& pixels);

} // namespace terrain
