#pragma once

#include <string>
#include <string_view>

namespace Zarn {

/// The preference store with keys as they stand: device-wide settings, and the boolean form
/// (1 and 0) that every local store shares.
class PlayerPrefsJQ {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// True only when the stored integer is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void SetBool(std::string_view key, bool value);
    static void Save();
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Zarn
