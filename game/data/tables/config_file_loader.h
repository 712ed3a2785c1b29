#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace Zarn {

/// Reads configuration assets out of the packed content. Text tables are "<name>.json" (or
/// "<name>.txt"), and the scriptable data assets are JSON files beside them; the packer puts
/// content/config, flattened, into the configuration bundle and into the content's "config"
/// folder, so a name alone finds its asset. Once the bundle manager has opened the configuration
/// bundle (which a content update replaces), the game reads the bundle; before that, and on any
/// thread but the main one (a game server in the same process, the server program, the tools),
/// the folder is read. A name is a plain file name: one with a path separator or a leading dot is
/// refused, since names also arrive with server replies.
class ConfigFileLoader {
public:
    static constexpr const char* kConfigFolderName = "config";
    static constexpr const char* kConfigBundle = "encrypted/configfile.ab";

    /// The text of the named asset; nothing when the name is empty or refused or there is no such
    /// asset (logged when `logError` is set).
    static std::optional<std::string> ConfigLoader(std::string_view name, bool logError);
    /// The named data asset as parsed JSON; none when it is missing (logged when `logError` is
    /// set) or is not JSON (always logged).
    static engine::Value ScriptableConfigLoader(std::string_view name, bool logError);
    /// The folder the assets are read from while the bundle is not.
    static std::string ConfigFolder();
    /// Whether a load on this thread now reads the configuration bundle.
    static bool ReadsBundle();
};

} // namespace Zarn
