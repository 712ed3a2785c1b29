#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: 8-bit RGBA, rows from the top. Read-backs arrive as this, and screenshots
/// leave as PNG files from it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y), y counted from the top, as 0xRRGGBBAA.
    std::uint32_t Pixel(int x, int y) const;
    /// Turns rows counted from the bottom (as the device reads them) into rows from the top.
    void FlipRows();
    /// Writes a PNG file; throws an engine::Error when it cannot.
    void SavePng(const std::string& path) const;
    /// The picture as JPEG bytes (alpha dropped); empty when it has no pixels.
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;
    /// Reads a PNG (or any image stb understands) as RGBA; throws an engine::Error when it cannot.
    static Image LoadPng(const std::string& path);
    /// Decodes an image file held in memory.
    static Image Decode(const std::uint8_t* data, std::size_t size);

    /// One 16-bit channel a pixel, rows from the top: height maps.
    struct Grey16 {
        int width = 0;
        int height = 0;
        std::vector<std::uint16_t> pixels;
    };
    /// Decodes a 16-bit (or 8-bit, widened) grey image; throws FormatError when it cannot.
    static Grey16 DecodeGrey16(const std::uint8_t* data, std::size_t size);
};

} // namespace engine
