#pragma once

#include <string>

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

    std::string Url(std::string_view path) const { return BaseAddress + std::string(path); }
};

} // namespace Zarn
