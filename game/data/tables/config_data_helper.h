#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// Gives the text of a configuration file by name: the text that the game server sent at login
/// for that file, else the game's own file. A server entry without text stands for no text, and
/// then the game's own file is not consulted either.
class ConfigDataHelper {
public:
    static std::optional<std::string> ReadFileContent(std::string_view fileName, bool logError);
    /// Stores or replaces the server's text of one file.
    static void SetServerConfigData(std::string_view fileName, std::optional<std::string> content);
    /// Forgets every server text.
    static void ClearServerConfigData();
    /// Moves on whenever the server's texts change, so that a reader keeping a text knows when
    /// to read it again.
    static std::uint64_t ServerConfigGeneration();
};

} // namespace Zarn
