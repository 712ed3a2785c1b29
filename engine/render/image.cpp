/*
 * Converts between pixels in memory and PNG or JPEG data through the stb libraries, which are
 * compiled into this unit as static functions with only the PNG and JPEG decoders. Loading copies
 * stb's buffer into a vector and frees it, so an image owns its pixels. Unreadable input and
 * failed saves end in exceptions, whereas a failed JPEG encoding yields an empty vector.
 */
#include "engine/render/image.h"

#include "engine/base/errors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma clang diagnostic pop

namespace engine {

// Four bytes make a pixel: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Bytes
// 12 34 56 78 (hex) there give 0x12345678.
std::uint32_t Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw IndexError("pixel outside the image");
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Swaps each row of the upper half with its mirror image below. With 5 rows, 0 and 4 then 1 and 3
// change places, and row 2 stays.
void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row, rgba.begin() + (height - 1 - y) * row);
}

void Image::SavePng(const std::string& path) const {
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path());
    // The encoder's own file writing does not look at what the writes return, so a full disk
    // left an empty file behind as if it had been saved: the bytes go through a stream that does.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = width > 0 && height > 0 && file &&
                         stbi_write_png_to_func(write, &file, width, height, 4, rgba.data(), width * 4) != 0;
    // Closing flushes what is still buffered, so the check for failure has to follow it to notice
    // a write that fails only then.
    file.close();
    if (!encoded || file.fail())
        throw Error("cannot write the image " + path);
}

std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> bytes;
    if (width <= 0 || height <= 0)
        return bytes;
    // The encoder delivers its output in pieces, so each call appends to what is already there.
    const auto write = [](void* out, void* data, int size) {
        auto* target = static_cast<std::vector<std::uint8_t>*>(out);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        target->insert(target->end(), begin, begin + size);
    };
    // Drops the partial output, so callers never receive half a JPEG.
    if (stbi_write_jpg_to_func(write, &bytes, width, height, 4, rgba.data(), quality) == 0)
        bytes.clear();
    return bytes;
}

Image Image::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; the file's own channel count goes into
    // `channels` and is not needed.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data)
        throw Error("cannot read the image " + path);
    // Widening before multiplying keeps the byte count from being computed in int.
    Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(data);
    return image;
}

Image Image::Decode(const std::uint8_t* bytes, std::size_t size) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data)
        throw FormatError("not an image the engine can read");
    Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(data);
    return image;
}

Image::Grey16 Image::DecodeGrey16(const std::uint8_t* bytes, std::size_t size) {
    int w = 0, h = 0, channels = 0;
    // Asks for one channel of 16 bits. An 8-bit sample is widened by repeating its byte, so 0x80
    // becomes 0x8080 and 0xFF becomes 0xFFFF.
    stbi_us* data = stbi_load_16_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 1);
    if (!data)
        throw FormatError("not a grey image the engine can read");
    Grey16 image{w, h, std::vector<std::uint16_t>(data, data + static_cast<std::size_t>(w) * h)};
    stbi_image_free(data);
    return image;
}

} // namespace engine
