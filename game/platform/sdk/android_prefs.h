#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The phone system's own shared preferences of the application (not the game's preference
/// store), for script patches that must read what a phone kit wrote there. A desktop has no such
/// store: `Edit` gives none, `HasKey` false and every getter its default.
class AndroidPrefs {
public:
    /// The system store's editor; none where there is no such store.
    static engine::Value Edit();
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
};

} // namespace Zarn
