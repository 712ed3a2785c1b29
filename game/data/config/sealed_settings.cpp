/*
 * Reads one JSON asset whose fields are enciphered and keeps the deciphered texts in static
 * members. The getters go through Load, which does its work once; Reset makes the next load read
 * the asset again. AssetBundleOf stands apart from that state and works on a text and key handed
 * in by the caller.
 */
#include "game/data/config/sealed_settings.h"

#include "engine/assets/resources.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/io/des_encryption.h"

#ifndef CW_SEALED_SETTINGS_KEY
#error "CW_SEALED_SETTINGS_KEY is a build setting (see game/CMakeLists.txt)"
#endif

namespace Zarn {
namespace {

std::string Field(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

} // namespace

std::string SealedSettings::Key() {
    return CW_SEALED_SETTINGS_KEY;
}

// Text that is not a JSON object, or that has no AssetBundle string, gives an empty result without
// a call to Decrypt. An exception from Decrypt reaches the caller, whereas Load logs it.
std::string SealedSettings::AssetBundleOf(std::string_view sealedJson, const std::string& sealingKey) {
    const auto parsed = engine::Json::TryParse(sealedJson);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const std::string sealed = dict ? Field(*dict, "AssetBundle") : std::string();
    return sealed.empty() ? std::string() : DESEncryption::Decrypt(sealed, sealingKey);
}

const std::string& SealedSettings::AssetBundle() {
    Load();
    return _assetBundle;
}

const std::string& SealedSettings::Http() {
    // Checked before Load, so while an override is set this getter does not touch the asset.
    if (!_httpOverride.empty())
        return _httpOverride;
    Load();
    return _http;
}

const std::string& SealedSettings::UpdateConfig() {
    Load();
    return _updateConfig;
}

void SealedSettings::Reset() {
    // The override is left alone, so an overridden address outlives a reset. References handed out
    // earlier now see emptied strings.
    _loaded = false;
    _assetBundle.clear();
    _http.clear();
    _updateConfig.clear();
}

void SealedSettings::Load() {
    if (_loaded)
        return;
    // Set before the work, so a missing or unreadable asset is logged once and not tried again
    // until Reset.
    _loaded = true;
    const auto text = engine::Resources::LoadText(kAssetName);
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict) {
        engine::Log::Error(std::string("The sealed settings ") + kAssetName + " are missing or unreadable.");
        return;
    }
    // Deciphered in this order, each under the build's key.
    const std::string key = Key();
    // A failure keeps what was deciphered before it: if Http throws, the bundle key is filled
    // while the other two stay empty.
    try {
        _assetBundle = DESEncryption::Decrypt(Field(*dict, "AssetBundle"), key);
        _http = DESEncryption::Decrypt(Field(*dict, "Http"), key);
        _updateConfig = DESEncryption::Decrypt(Field(*dict, "UpdateConfig"), key);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The sealed settings cannot be deciphered: ") + error.what());
    }
}

} // namespace Zarn
