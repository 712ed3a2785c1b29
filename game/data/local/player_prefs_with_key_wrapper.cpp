/*
 * Turns each bare key into its final form through MakeKey and then uses the same preference store
 * as PlayerPrefsJQ. The key function is the only state held here, which is why the setters can be
 * const: they change the store, not this object.
 */
#include "game/data/local/player_prefs_with_key_wrapper.h"

#include "engine/device/preferences.h"
#include "game/data/local/player_prefs_jq.h"

#include <utility>

namespace Zarn {

PlayerPrefsWithKeyWrapper::PlayerPrefsWithKeyWrapper(KeyWrapper keyWrapper) : _keyWrapper(std::move(keyWrapper)) {}

std::string PlayerPrefsWithKeyWrapper::MakeKey(std::string_view key) const {
    // The function runs again on each call, so a change in what it returns takes effect at the
    // next read or write. Callers pass bare keys; a key that was already wrapped would be wrapped
    // twice.
    return _keyWrapper ? _keyWrapper(key) : std::string(key);
}

int PlayerPrefsWithKeyWrapper::GetInt(std::string_view key, int defaultValue) const {
    return engine::Preferences::GetInt(MakeKey(key), defaultValue);
}
float PlayerPrefsWithKeyWrapper::GetFloat(std::string_view key, float defaultValue) const {
    return engine::Preferences::GetFloat(MakeKey(key), defaultValue);
}
std::string PlayerPrefsWithKeyWrapper::GetString(std::string_view key, std::string_view defaultValue) const {
    return engine::Preferences::GetString(MakeKey(key), defaultValue);
}
bool PlayerPrefsWithKeyWrapper::GetBool(std::string_view key, bool defaultValue) const {
    // Booleans go through PlayerPrefsJQ so that both classes keep one stored form.
    return PlayerPrefsJQ::GetBool(MakeKey(key), defaultValue);
}
void PlayerPrefsWithKeyWrapper::SetBool(std::string_view key, bool value) const {
    PlayerPrefsJQ::SetBool(MakeKey(key), value);
}
void PlayerPrefsWithKeyWrapper::SetInt(std::string_view key, int value) const {
    engine::Preferences::SetInt(MakeKey(key), value);
}
void PlayerPrefsWithKeyWrapper::SetFloat(std::string_view key, float value) const {
    engine::Preferences::SetFloat(MakeKey(key), value);
}
void PlayerPrefsWithKeyWrapper::SetString(std::string_view key, std::string value) const {
    engine::Preferences::SetString(MakeKey(key), std::move(value));
}
bool PlayerPrefsWithKeyWrapper::HasKey(std::string_view key) const {
    return engine::Preferences::HasKey(MakeKey(key));
}
void PlayerPrefsWithKeyWrapper::DeleteKey(std::string_view key) const {
    engine::Preferences::DeleteKey(MakeKey(key));
}
void PlayerPrefsWithKeyWrapper::Save() const {
    // This flushes values written under other keys as well, including those set through
    // PlayerPrefsJQ.
    engine::Preferences::Save();
}

} // namespace Zarn
