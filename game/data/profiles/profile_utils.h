#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

enum class ServerRegion : std::int32_t;

/// Keeps the client's copy of the player's data fresh: the profile refresh request, the answer to
/// a server callback, and the version arithmetic that scripts use to compare versions.
class ProfileUtils {
public:
    static constexpr std::string_view kUpdateUserProfile = "UpdateUserProfile";
    static constexpr std::string_view kClientResponseCallbackMsg = "ClientResponseCallbackMsg";

    /// Asks the server for the whole profile; its reply goes through the ordinary import.
    static void RequestUpdateUserProfile();
    /// The build's server region.
    static ServerRegion GetServerRegion();
    static void ResponseServerCallbackMsg(const std::string& msg);
    /// Negative, 0 or positive as the first version is earlier, the same or later.
    static std::int32_t CompareVersion(std::string_view a, std::string_view b);
    /// "1.2.3" gives 1002003: each further piece times 1000. Throws `FormatError` for a piece that is
    /// not a number and `OverflowError` for a value beyond 32 bits.
    static std::int32_t CalcVersionVal(std::string_view version);
};

} // namespace Zarn
