#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// Where the account service is and how long a request may take: the base address, one path per
/// operation, the game's code and the time limit in seconds. The addresses are the base and the
/// path joined with nothing between.
struct UserAccountSettings {
    std::string BaseAddress;
    std::string Game = "HN8";
    int Timeout = 20;

    /// The defaults, with the base address of the build's sealed "Http" setting.
    static UserAccountSettings Defaults();
    /// The settings asset's "Game" and "Timeout" over the defaults; the base address stays the
    /// sealed one. Nothing for text that is not a JSON object.
    static std::optional<UserAccountSettings> FromJson(std::string_view text);

    std::string Url(std::string_view path) const { return BaseAddress + std::string(path); }
};

} // namespace Zarn
