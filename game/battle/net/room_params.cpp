/*
 * Reads the two room configuration assets, each loaded again on every call. GetParams starts from
 * the defaults in the struct and lays over them, field by field, what the asset holds in a usable
 * form, so a partial asset still gives a complete set. The server address has no default and comes
 * back as an empty string without its asset.
 */
#include "game/battle/net/room_params.h"

#include "engine/base/number_parse.h"
#include "engine/base/value.h"
#include "game/core/extensions/dictionary_extensions.h"
#include "game/data/tables/config_file_loader.h"

namespace Zarn {

namespace {

// The type of the field selects the conversion. A missing key or a value that does not convert
// leaves the field as it was; a string field takes only a real string, so a number there is
// ignored.
template <typename T>
void Take(const engine::ValueDict& asset, std::string_view key, T& field) {
    const engine::Value* v = asset.Find(key);
    if (v == nullptr)
        return;
    if constexpr (std::is_same_v<T, bool>) {
        field = v->TryToBool().value_or(field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v->Is<std::string>())
            field = v->Get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        field = v->TryToSingle().value_or(field);
    } else {
        // The number is read as 32 bits and then narrowed to the field's type. SerializeChannel is
        // one byte, so its value has to lie within 0 to 255; 256 would become 0.
        field = static_cast<T>(v->TryToInt32().value_or(field));
    }
}

} // namespace

RoomParams RoomParams::GetParams() {
    RoomParams params;
    const engine::Value loaded = ConfigFileLoader::ScriptableConfigLoader(kAssetName, true);
    const auto asset = loaded.AsDict();
    if (!asset)
        return params;
    Take(*asset, "PluginName", params.PluginName);
    Take(*asset, "EmptyRoomTtl", params.EmptyRoomTtl);
    Take(*asset, "SendRate", params.SendRate);
    Take(*asset, "MaxSendRateSerialize", params.MaxSendRateSerialize);
    Take(*asset, "OnePlayerSendRate", params.OnePlayerSendRate);
    if (const auto rates = Extensions::SafeGet<std::shared_ptr<engine::ValueDict>>(*asset, "SendRateSerializeOfPing")) {
        // The asset's table replaces the default one instead of merging with it: an asset with the
        // single entry 100 to 8 leaves just that entry, and an empty table leaves none.
        params.SendRateSerializeOfPing.clear();
        for (const auto& entry : *rates) {
            // The keys are text and have to be parsed; an entry whose ping or rate is not an
            // integer is skipped and the others still count.
            const auto ping = engine::NumberParse::TryParseInt32(entry.key);
            const auto rate = entry.value.TryToInt32();
            if (ping && rate)
                params.SendRateSerializeOfPing[*ping] = *rate;
        }
    }
    Take(*asset, "SerializeChannel", params.SerializeChannel);
    Take(*asset, "SerializeEncrypt", params.SerializeEncrypt);
    Take(*asset, "SerializeReliability", params.SerializeReliability);
    Take(*asset, "BaseDelay", params.BaseDelay);
    Take(*asset, "PlayBackModulus", params.PlayBackModulus);
    if (const auto range = Extensions::SafeGet<std::shared_ptr<engine::ValueDict>>(*asset, "PlayBackPingThreshold")) {
        Take(*range, "Min", params.PlayBackPingThreshold.Min);
        Take(*range, "Max", params.PlayBackPingThreshold.Max);
        // Runs once both ends are in, because an asset that gives only a Min of 3 pairs it with
        // the default Max of 2.
        params.PlayBackPingThreshold.Validate();
    }
    Take(*asset, "InterpolationDelaySmoothTime", params.InterpolationDelaySmoothTime);
    Take(*asset, "InterpolationLerpValue", params.InterpolationLerpValue);
    Take(*asset, "ExtrapolationLerpModulus", params.ExtrapolationLerpModulus);
    Take(*asset, "FirstReconnectTime", params.FirstReconnectTime);
    Take(*asset, "SecondReconnectTime", params.SecondReconnectTime);
    Take(*asset, "CrcCheckEnabled", params.CrcCheckEnabled);
    Take(*asset, "GroupLobbyName", params.GroupLobbyName);
    Take(*asset, "MatchVersion", params.MatchVersion);
    Take(*asset, "FullSerializeAtLeast", params.FullSerializeAtLeast);
    return params;
}

std::string RoomServerCfg::GetServerAddress() {
    const engine::Value loaded = ConfigFileLoader::ScriptableConfigLoader(kAssetName, false);
    const auto asset = loaded.AsDict();
    if (!asset)
        return {};
    return Extensions::SafeGet<std::string>(*asset, "ServerAddress");
}

} // namespace Zarn
