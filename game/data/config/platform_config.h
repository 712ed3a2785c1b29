#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zarn {

/// The distribution a build is made for.
enum class Platform : std::int32_t { Official = 0, AppStore = 1, GooglePlay = 2, China = 3, Amazon = 4, Overseas = 5 };

/// The server regions a build can play in. The member names are used as text (login, the chosen
/// region's preference key, server names).
enum class ServerRegion : std::int32_t { Global = 0, China = 1 };

/// Equality and hash of regions, for maps keyed by region.
struct ServerRegionComparer {
    bool operator()(ServerRegion a, ServerRegion b) const { return a == b; }
    std::size_t operator()(ServerRegion region) const { return static_cast<std::size_t>(region); }
};

/// What a build says about itself on one platform: its store channel, the version players see
/// and the one servers see, and the server region.
struct PlatformConfig {
    std::string ChannelId;
    std::string DisplayVersion = "1.0.0";
    std::string Version = "1.0.0";
    Zarn::Platform Platform = Zarn::Platform::Official;
    ServerRegion Region = ServerRegion::Global;

    PlatformConfig() = default;
    explicit PlatformConfig(Zarn::Platform platform) : Platform(platform) {}
    /// "Platform : GooglePlay, Channel : ... , Version : ..., DisplayVersion : ..., Region : Global".
    std::string ToString() const;
};

} // namespace Zarn
