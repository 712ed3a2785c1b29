/*
 * Reads the advert settings from the region's configuration asset and picks the values that fit
 * the running platform. `GetParams` starts from the defaults in the structs and lays over them
 * whatever the asset holds in the right type, field by field, through the `Read` overloads. The
 * selectors then choose between the Android, Amazon and iOS fields when they are called, so a
 * loaded struct carries the values of all platforms.
 */
#include "game/platform/ads/ad_params.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/device/device_info.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/config_file_loader.h"

namespace Zarn {

namespace {

using Device = engine::DeviceInfo::RuntimePlatform;

// Writes only when the key exists and holds a string. In all other cases `into` keeps what it had,
// which is how the defaults survive an incomplete asset.
void Read(const engine::ValueDict& dict, const char* key, std::string& into) {
    if (const engine::Value* value = dict.Find(key); value != nullptr && value->Type() == engine::ValueType::String)
        into = value->ToString();
}

void Read(const engine::ValueDict& dict, const char* key, bool& into) {
    if (const engine::Value* value = dict.Find(key); value != nullptr && value->Type() == engine::ValueType::Bool)
        into = value->ToBool();
}

// Takes the fields that are neither string nor bool, for which the plain overloads win. The value
// passes through a double, so a fraction is cut off for an integer field: 7.9 is stored as 7. A
// number written as a string is not accepted.
template <typename Number>
void Read(const engine::ValueDict& dict, const char* key, Number& into) {
    if (const engine::Value* value = dict.Find(key); value != nullptr && value->IsNumber())
        into = static_cast<Number>(value->ToDouble());
}

} // namespace

std::string VideoAdsParam::ZoonId() const {
    switch (engine::DeviceInfo::Platform()) {
    case Device::Android:
        // Amazon builds run on Android too, so the store is asked only within this case.
        return GameConfig::GetPlatform() == Platform::Amazon ? amazonZoonId : androidZoonId;
    case Device::IPhonePlayer:
        return iOSZoonId;
    default:
        return {};
    }
}

// Chooses by the same rule as `ZoonId`, so the app id and the zone id come from the same set; a
// change to one must be made in the other.
std::string VideoAdsParam::AppID() const {
    switch (engine::DeviceInfo::Platform()) {
    case Device::Android:
        return GameConfig::GetPlatform() == Platform::Amazon ? amazonAppId : androidAppId;
    case Device::IPhonePlayer:
        return iOSAppId;
    default:
        return {};
    }
}

std::string OfferWallParam::SdkKey() const {
    switch (engine::DeviceInfo::Platform()) {
    case Device::Android:
        return androidKey;
    case Device::IPhonePlayer:
        return iOSKey;
    default:
        return {};
    }
}

// On other platforms the factor is 1, which leaves amounts unchanged, whereas the key is empty
// there.
float OfferWallParam::Multiplier() const {
    switch (engine::DeviceInfo::Platform()) {
    case Device::Android:
        return androidMultiplier;
    case Device::IPhonePlayer:
        return iOSMultiplier;
    default:
        return 1.0f;
    }
}

AdParams AdParams::GetParams() {
    AdParams params;
    const engine::Value asset = ConfigFileLoader::ScriptableConfigLoader(
        GameConfig::Region() == ServerRegion::China ? "AdParams_China" : "AdParams_Global", true);
    const auto root = asset.AsDict();
    // Without a readable asset the caller still gets usable defaults, such as 10 adverts a day and
    // the placement "PointWall".
    if (root == nullptr)
        return params;
    // Each section stands alone: one that is absent or is not an object leaves its own struct at
    // the defaults while the other is still read.
    if (const engine::Value* offer = root->Find("OfferWallParam_"); offer != nullptr && offer->AsDict() != nullptr) {
        const engine::ValueDict& dict = *offer->AsDict();
        OfferWallParam& p = params.OfferWallParam_;
        Read(dict, "androidKey", p.androidKey);
        Read(dict, "androidMultiplier", p.androidMultiplier);
        Read(dict, "iOSKey", p.iOSKey);
        Read(dict, "iOSMultiplier", p.iOSMultiplier);
        Read(dict, "PlacementId", p.PlacementId);
        Read(dict, "EnableLog", p.EnableLog);
    }
    if (const engine::Value* video = root->Find("VideoAdsParam_"); video != nullptr && video->AsDict() != nullptr) {
        const engine::ValueDict& dict = *video->AsDict();
        VideoAdsParam& p = params.VideoAdsParam_;
        Read(dict, "EnableLog", p.EnableLog);
        Read(dict, "amazonAppId", p.amazonAppId);
        Read(dict, "amazonZoonId", p.amazonZoonId);
        Read(dict, "androidAppId", p.androidAppId);
        Read(dict, "androidZoonId", p.androidZoonId);
        Read(dict, "iOSAppId", p.iOSAppId);
        Read(dict, "iOSZoonId", p.iOSZoonId);
        Read(dict, "ShowCountPerDay", p.ShowCountPerDay);
    }
    return params;
}

} // namespace Zarn
