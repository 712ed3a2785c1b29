#include "game/platform/sdk/android.h"

#include "engine/device/app_meta_data.h"

namespace Zarn {

std::optional<std::string> Android::GetMetaData(const std::string& key) {
    return engine::AppMetaData::Get(key);
}

std::string Android::GetLanguage() {
    return "en";
}

std::string Android::GetCountry() {
    return "US";
}

std::optional<std::string> Android::GetWifiSSID() {
    return std::nullopt;
}

bool Android::ShowDialog(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                         std::function<void(int)>) {
    // This build carries no phone's dialog kit; the caller keeps its own way to tell the player.
    return false;
}

bool Android::ShowToast(const std::string&) {
    return false;
}

} // namespace Zarn
