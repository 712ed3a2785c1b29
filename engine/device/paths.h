#pragma once

#include <string>

namespace engine {

/// Where the game keeps what it writes and where it finds what it ships.
///
/// The persistent data folder is the player's: the XDG data folder's "cloudwing-arena"
/// ($XDG_DATA_HOME, else ~/.local/share), or CLOUDWING_DATA_DIR when set, which tests and the
/// walk driver use to keep off the real one. The streaming-assets folder is the packed content
/// beside the executable, or CLOUDWING_CONTENT_DIR when set. The temporary cache folder holds
/// downloads that may be thrown away: "cache" inside CLOUDWING_DATA_DIR when that is set, else the
/// XDG cache folder's "cloudwing-arena". All are read afresh on each call.
class Paths {
public:
    static constexpr const char* kDataDirVariable = "CLOUDWING_DATA_DIR";
    static constexpr const char* kContentDirVariable = "CLOUDWING_CONTENT_DIR";
    static constexpr const char* kAppFolderName = "cloudwing-arena";
    static constexpr const char* kContentFolderName = "content";

    /// The persistent data folder, created when missing.
    static std::string PersistentDataFolder();
    static std::string StreamingAssetsFolder();
    /// The temporary cache folder, created when missing.
    static std::string TemporaryCacheFolder();
    /// The folder that holds the running executable.
    static std::string ApplicationFolder();
};

} // namespace engine
