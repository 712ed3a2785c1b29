#include "game/startup/update/update_setting.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {
namespace {

std::shared_ptr<engine::ValueDict> ObjectOf(std::string_view text) {
    const auto parsed = engine::Json::TryParse(text);
    return parsed ? parsed->AsDict() : nullptr;
}

template <typename T>
void Read(const engine::ValueDict& dict, const char* key, T& field) {
    if (const engine::Value* value = dict.Find(key)) {
        if (auto typed = value->TryGet<T>())
            field = *typed;
    }
}

} // namespace

std::optional<UpdateSetting> UpdateSetting::FromJson(std::string_view text) {
    const auto dict = ObjectOf(text);
    if (!dict)
        return std::nullopt;
    UpdateSetting setting;
    Read(*dict, "_baseUrl", setting._baseUrl);
    Read(*dict, "_versionUpdate", setting._versionUpdate);
    Read(*dict, "_assetUpdate", setting._assetUpdate);
    Read(*dict, "_replaceUrl", setting._replaceUrl);
    if (const engine::Value* timeout = dict->Find("Timeout")) {
        if (const auto seconds = timeout->TryToInt32())
            setting.Timeout = *seconds;
    }
    return setting;
}

std::optional<VersionInfo> VersionInfo::FromJson(std::string_view text) {
    const auto dict = ObjectOf(text);
    if (!dict)
        return std::nullopt;
    VersionInfo info;
    Read(*dict, "Upgrade", info.Upgrade);
    Read(*dict, "Mandatory", info.Mandatory);
    Read(*dict, "Url", info.Url);
    return info;
}

} // namespace Zarn
