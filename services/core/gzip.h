#pragma once

#include <string>
#include <string_view>

namespace Zarn::Services {

/// Gzip framing of HTTP bodies, over zlib.
class Gzip {
public:
    static std::string Compress(std::string_view data);
    /// Throws std::runtime_error for data that is not gzip, or that inflates beyond `limit` bytes.
    static std::string Decompress(std::string_view data, std::size_t limit);
    /// Whether an Accept-Encoding header value admits gzip.
    static bool Accepts(std::string_view acceptEncoding);
};

} // namespace Zarn::Services
