/*
 * Builds complete PNG images in memory, with zlib for the packing and the checksums. The two
 * public functions only settle the sample layout and hand a flat byte array to Encode, which
 * writes the signature and then wraps header, pixels and end mark through Chunk. The pixel array
 * must hold width times height pixels, since its size is not checked against the two numbers.
 */
#include "png_file.h"

#include <stdexcept>
#include <string>
#include <zlib.h>

namespace terrain {
namespace {

// PNG numbers have their highest byte first, so 161 goes out as 00 00 00 A1 on any machine.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the four type letters as well, so
// start is taken after the length is written.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Rows stored unfiltered, each behind its filter byte, then deflated at a fixed level.
std::vector<std::uint8_t> Encode(int width, int height, int bitDepth, int colourType, int bytesPerPixel,
                                 const std::uint8_t* pixels) {
    std::vector<std::uint8_t> raw;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Filter type 0 says that the row's bytes follow unchanged.
        raw.push_back(0);
        raw.insert(raw.end(), pixels + y * rowBytes, pixels + (y + 1) * rowBytes);
    }
    // compressBound gives the worst case; compress2 then puts the true size in packedSize, and the
    // buffer is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("the image cannot be compressed");
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

} // namespace

// PNG wants 16-bit samples high byte first, so 0x1234 is stored as 12 34 whatever the machine's
// own order.
std::vector<std::uint8_t> EncodeGrey16(int width, int height, const std::vector<std::uint16_t>& pixels) {
    std::vector<std::uint8_t> bigEndian;
    bigEndian.reserve(pixels.size() * 2);
    for (std::uint16_t value : pixels) {
        bigEndian.push_back(static_cast<std::uint8_t>(value >> 8));
        bigEndian.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
    return Encode(width, height, 16, 0, 2, bigEndian.data());
}

std::vector<std::uint8_t> EncodeRgb8(int width, int height, const std::vector<std::uint8_t>& pixels) {
    return Encode(width, height, 8, 2, 3, pixels.data());
}

} // namespace terrain
