#include "game/platform/sdk/android_prefs.h"

namespace Zarn {

// This build carries no phone system, so there is no store behind these: every read answers as
// for a key that is not there.

engine::Value AndroidPrefs::Edit() {
    return {};
}

bool AndroidPrefs::HasKey(const std::string&) {
    return false;
}

std::string AndroidPrefs::GetString(const std::string&, const std::string& defaultValue) {
    return defaultValue;
}

int AndroidPrefs::GetInt(const std::string&, int defaultValue) {
    return defaultValue;
}

std::int64_t AndroidPrefs::GetLong(const std::string&, std::int64_t defaultValue) {
    return defaultValue;
}

float AndroidPrefs::GetFloat(const std::string&, float defaultValue) {
    return defaultValue;
}

bool AndroidPrefs::GetBool(const std::string&, bool defaultValue) {
    return defaultValue;
}

} // namespace Zarn
