#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace Zarn {

/// Reads configuration assets out of the packed content. Text tables are "<name>.json" (or
/// "<name>.txt") in the content's "config" folder, and the scriptable data assets are JSON files
/// of the same folder; the build copies content/config there, flattened, so a name alone finds
/// its file. A name is a plain file name: one with a path separator or a leading dot is refused,
/// since names also arrive with server replies.
class ConfigFileLoader {
public:
    static constexpr const char* kConfigFolderName = "config";

    /// The text of the named asset; nothing when the name is empty or refused or there is no such
    /// asset (logged when `logError` is set).
    static std::optional<std::string> ConfigLoader(std::string_view name, bool logError);
    /// The named data asset as parsed JSON; none when it is missing (logged when `logError` is
    /// set) or is not JSON (always logged).
    static engine::Value ScriptableConfigLoader(std::string_view name, bool logError);
    /// The folder the assets are read from.
    static std::string ConfigFolder();
};

} // namespace Zarn
