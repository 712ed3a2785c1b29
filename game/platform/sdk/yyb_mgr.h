#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// The sign-in platform a player chose on the YYB channel, kept across runs in the preference
/// "YYBPlatform", so that the next start signs in the same way.
class YYBMgr {
public:
    static constexpr const char* kPlatformKey = "YYBPlatform";

    /// An empty choice leaves the stored one alone.
    static void SaveChoosePlatform(const std::string& platform);
    /// The stored choice; none when there is none.
    static std::optional<std::string> IsChoosePlatform();
    /// Forgets the choice, on the YYB channel only.
    static void DeleteChoosePlatform();
};

} // namespace Zarn
