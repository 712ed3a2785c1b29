/*
 * Packs and unpacks gzip bodies in memory with zlib, and looks for gzip in a header value without
 * regard to case. Compress works in a single call on a buffer sized beforehand, while Decompress
 * cannot know its output size and gathers it in chunks. Both release zlib's state before they
 * judge the result, so the throwing paths leak nothing.
 */
#include "services/core/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Zarn::Services {
namespace {

// zlib's window bits plus 16 select the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16384;

} // namespace

std::string Gzip::Compress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("gzip: deflateInit2 failed");
    // deflateBound gives the worst-case size for the settings just initialised, so it must follow
    // deflateInit2. With that much room one Z_FINISH call completes the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("gzip: deflate failed");
    return out;
}

std::string Gzip::Decompress(std::string_view data, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::runtime_error("gzip: inflateInit2 failed");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int result = Z_OK;
    char buffer[kChunk];
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(buffer, sizeof(buffer) - stream.avail_out);
        if (out.size() > limit)
            break;
        // Input used up with room left in the buffer means that the stream is cut short; `result`
        // stays Z_OK and the check below throws. A full buffer may still have output pending, so
        // the loop then goes on.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break;
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error(out.size() > limit ? "gzip: body too large" : "gzip: not a gzip body");
    return out;
}

bool Gzip::Accepts(std::string_view acceptEncoding) {
    std::string lower(acceptEncoding);
    // Takes unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("gzip") != std::string::npos;
}

} // namespace Zarn::Services
