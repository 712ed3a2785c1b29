/*
 * Passes each call straight to the device's preference store with the key unchanged and keeps no
 * state of its own; the player-keyed wrapper borrows the two boolean methods, so their stored form
 * must change together.
 */
#include "game/data/local/player_prefs_jq.h"

#include "engine/device/preferences.h"

#include <utility>

namespace Zarn {

int PlayerPrefsJQ::GetInt(std::string_view key, int defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}
std::string PlayerPrefsJQ::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Preferences::GetString(key, defaultValue);
}
float PlayerPrefsJQ::GetFloat(std::string_view key, float defaultValue) {
    return engine::Preferences::GetFloat(key, defaultValue);
}
bool PlayerPrefsJQ::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same 1 or 0 form, so it survives the comparison when nothing is
    // stored. A stored 2 reads false even with a default of true.
    return engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PlayerPrefsJQ::SetInt(std::string_view key, int value) {
    engine::Preferences::SetInt(key, value);
}
void PlayerPrefsJQ::SetFloat(std::string_view key, float value) {
    engine::Preferences::SetFloat(key, value);
}
void PlayerPrefsJQ::SetString(std::string_view key, std::string value) {
    engine::Preferences::SetString(key, std::move(value));
}
void PlayerPrefsJQ::SetBool(std::string_view key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
}
void PlayerPrefsJQ::Save() {
    engine::Preferences::Save();
}
bool PlayerPrefsJQ::HasKey(std::string_view key) {
    return engine::Preferences::HasKey(key);
}
void PlayerPrefsJQ::DeleteKey(std::string_view key) {
    engine::Preferences::DeleteKey(key);
}
void PlayerPrefsJQ::DeleteAll() {
    // The wrapper writes to this same store, so its players' records go too.
    engine::Preferences::DeleteAll();
}

} // namespace Zarn
