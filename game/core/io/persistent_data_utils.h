#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zarn {

/// Picks the folders the game may keep downloaded files in, best first, and saves into the first
/// one that takes the bytes. On the desktop that is the persistent data folder alone; the phone
/// builds also try app-private and shared storage, so the list is kept general.
class PersistentDataUtils {
public:
    /// App-private storage where the platform has one; none on the desktop.
    static std::optional<std::string> PersistentDataPathInternal();
    /// Shared storage on phones; the persistent data folder elsewhere.
    static std::optional<std::string> PersistentDataPathExternal();
    /// Worked out on first use and kept for the run.
    static const std::vector<std::string>& PersistentDataPaths();
    static std::optional<std::string> PersistentDataPath();
    /// The full path in the first folder that holds the file.
    static std::optional<std::string> GetPersistentFile(const std::string& relativePath);
    static bool FileExists(const std::string& folder, const std::string& relativePath);
    /// Writes over an existing copy, else into the first folder that takes the bytes.
    static bool SaveData(const std::string& relativePath, std::span<const std::uint8_t> bytes);
    static bool SaveData(const std::string& relativePath, std::span<const std::uint8_t> bytes, std::size_t firstFolder);

    /// The folder the components name from the root, made when its parent exists; none when it
    /// cannot be used.
    static std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);
    static bool IsDirectoryWritable(const std::string& folder);
};

} // namespace Zarn
