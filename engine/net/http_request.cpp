/*
 * Finds a reply header by name. Sizes are compared first because std::equal reads as many
 * characters from name as key has; of repeated headers the first is returned.
 */
#include "engine/net/http_request.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto same = [name](const std::string& key) {
        return key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [key, value] : headers) {
        if (same(key))
            return value;
    }
    return std::nullopt;
}

} // namespace engine
