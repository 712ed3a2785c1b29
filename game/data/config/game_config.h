#pragma once

#include "game/data/config/game_config_extensions.h"
#include "game/data/config/platform_config.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The build configuration, the built-in settings resource "GameConfig": one `PlatformConfig`
/// per platform, which of them is current, and the game's symbol. It is read on first use and
/// lives for the run; start-up corrects the in-memory copy from the installed package
/// (`RuntimeGameConfigMgr`), and the server choice sets the region. Nothing is written back.
///
/// `GetPlatform` is the current entry's platform, not the index that chose the entry: writing it
/// changes that field and keeps the selection. An index with no entry is a build fault, and
/// every accessor then throws `std::out_of_range`.
class GameConfig {
public:
    static constexpr std::string_view kResourceName = "GameConfig";

    /// Reads the resource (a build without one gets six default entries, the overseas one current).
    static void LoadConfig();
    /// Takes the configuration from a JSON text: the resource's own form
    /// ({"_currentPlatform", "_platformConfigs", "_symbol"}), or the short form of one entry
    /// ({"Platform", "Channel", "Region"}), which becomes the current entry of a default set.
    /// False, changing nothing, for a text that is neither.
    static bool Load(std::string_view json);

    static GameConfig& Instance();
    PlatformConfig& CurrentConfig();
    void SetCurrentConfig(PlatformConfig config);

    static const std::string& GameSymbol();
    static Zarn::Platform GetPlatform();
    static void SetPlatform(Zarn::Platform platform);
    static const std::string& ChannelId();
    static void SetChannelId(std::string channel);
    static ServerRegion Region();
    static void SetRegion(ServerRegion region);
    static const std::string& Version();
    static const std::string& DisplayVersion();
    /// The platform's member name, which keys such as the loading tips carry.
    static std::string PlatformName();

private:
    static PlatformConfig& Current();

    Zarn::Platform _currentPlatform = Zarn::Platform::Overseas;
    std::vector<PlatformConfig> _platformConfigs;
    std::string _symbol;

    static inline bool _loaded = false;
    static inline GameConfig* _instance = nullptr;
};

} // namespace Zarn
