#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The device's key/value preference store: integers, floats and texts under text keys. It lives
/// in one file in the data folder, read on first use and written whole on `Save` (the engine also
/// saves on pause and quit), atomically: a crash leaves the old file or the new one, never half
/// of either. Reading a key as another type than it was stored gives the default.
class Preferences {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store when it changed since it was read or last written.
    static void Save();
    /// Forgets what is in memory (unsaved changes too) and reads the file again on next use;
    /// also picks up a changed data folder.
    static void Reload();
    /// The file the store lives in.
    static std::string FilePath();
};

} // namespace engine
