#pragma once

#include <string_view>
#include <vector>

namespace Zarn::Extensions {

/// `str` cut at every occurrence of `separator`, empty parts kept: "a,,b," gives four parts, and the
/// empty text one empty part. The parts view `str`.
inline std::vector<std::string_view> SplitKeepingEmpty(std::string_view str, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t hit = str.find(separator, start);
        if (hit == std::string_view::npos) {
            parts.push_back(str.substr(start));
            return parts;
        }
        parts.push_back(str.substr(start, hit - start));
        start = hit + separator.size();
    }
}

/// `str` without every "(" and ")" at either end; brackets inside stay.
inline std::string_view TrimBrackets(std::string_view str) {
    const std::size_t first = str.find_first_not_of("()");
    if (first == std::string_view::npos)
        return {};
    return str.substr(first, str.find_last_not_of("()") - first + 1);
}

} // namespace Zarn::Extensions
