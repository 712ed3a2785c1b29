/*
 * Loads two lookups from one JSON object and answers icon queries by chaining them: resource id to
 * icon name, then icon name to scale. Each load drops the old data first, so after a text that
 * does not parse every id gives nothing.
 */
#include "game/data/tables/db_icon_cfg_data.h"

#include "engine/base/json.h"

namespace Zarn {

void DBIconCfgData::Load(const std::optional<std::string>& text) {
    _iconDic.reset();
    _scaleDic.clear();
    std::shared_ptr<engine::ValueDict> root;
    if (text)
        if (std::optional<engine::Value> parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    if (!root)
        return;
    if (const engine::Value* icons = root->Find("icon"))
        _iconDic = icons->AsDict();
    if (const engine::Value* scales = root->Find("scale"); scales && scales->AsDict()) {
        for (const auto& [icon, value] : *scales->AsDict()) {
            // One number serves all three axes: 2 becomes (2, 2, 2).
            const float s = value.ToSingle();
            _scaleDic.insert_or_assign(icon, engine::Vector3{s, s, s});
        }
    }
}

std::optional<std::string> DBIconCfgData::GetIcon(const std::string& resId) const {
    if (!_iconDic)
        return std::nullopt;
    const engine::Value* icon = _iconDic->Find(resId);
    if (!icon)
        return std::nullopt;
    return icon->Get<std::string>();
}

std::optional<std::string> DBIconCfgData::GetIcon(const std::string& resId, engine::Vector3& iconScale) const {
    // Written before the lookup, so the caller's vector holds the default even when no icon is
    // found.
    iconScale = {kDefaultScale, kDefaultScale, kDefaultScale};
    std::optional<std::string> icon = GetIcon(resId);
    if (icon)
        if (auto it = _scaleDic.find(*icon); it != _scaleDic.end())
            iconScale = it->second;
    return icon;
}

} // namespace Zarn
