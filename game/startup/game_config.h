#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarn {

/// The distribution a build is made for.
enum class Platform : std::int32_t { Official = 0, AppStore = 1, GooglePlay = 2, China = 3, Amazon = 4, Overseas = 5 };

/// The server regions a build can play in.
enum class ServerRegion : std::int32_t { Global = 0, China = 1 };

/// The build's edition: platform, distribution channel and server region, from the built-in
/// settings resource "GameConfig" ({"Platform": "Overseas", "Channel": "desktop", "Region":
/// "Global"}), read on first use. A build without the resource is the overseas desktop edition.
class GameConfig {
public:
    static constexpr std::string_view kResourceName = "GameConfig";

    static Platform GetPlatform();
    static const std::string& Channel();
    static ServerRegion Region();
    /// The platform's member name, which keys such as the loading tips carry.
    static std::string PlatformName();
    /// The build's version text, which every server request carries ("Version" of the resource,
    /// else the program's own version).
    static const std::string& Version();
    /// The game's symbol, as the server-state service knows it.
    static constexpr std::string_view GameSymbol = "Zarn";

    /// Takes the settings from a JSON text in the resource's form; members it lacks keep the
    /// defaults. False, changing nothing, for a text that is not such an object.
    static bool Load(std::string_view json);

private:
    static void EnsureLoaded();

    static inline bool _loaded = false;
    static inline Platform _platform = Platform::Overseas;
    static inline std::string _channel = "desktop";
    static inline std::string _version;
    static inline ServerRegion _region = ServerRegion::Global;
};

/// Questions about the edition that several features ask.
class GameConfigExtensions {
public:
    /// The Chinese editions: the official and China builds, and the App Store build for China.
    static bool IsChinaVersion();
    /// The channel that hides the language choice.
    static bool IsOppoChannel();
};

} // namespace Zarn
