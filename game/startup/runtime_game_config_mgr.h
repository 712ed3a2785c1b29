#pragma once

#include <map>
#include <string>

namespace Zarn {

/// Corrects the build configuration at start-up from the installed package: the channel from a
/// developer's preference override, the package's meta-data "Zarn.Channel" or the package name,
/// and from the channel the platform and the server region. Runs once, before anything else reads
/// the configuration; only the in-memory copy changes.
class RuntimeGameConfigMgr {
public:
    static constexpr const char* kChannelKey = "Zarn.Channel";

    static void UpdateGameConfig();
    static void SetUpChannelId(const std::string& identifier);
    static void SetUpPlatformAndRegion();

private:
    static const std::map<std::string, std::string>& IdentifierChannelMap();
};

} // namespace Zarn
