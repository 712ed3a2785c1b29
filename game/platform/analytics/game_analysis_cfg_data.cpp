#include "game/platform/analytics/game_analysis_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

void GameAnalysisCfgData::Load(const std::optional<std::string>& text) {
    _gameDic.clear();
    const std::optional<engine::Value> parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const std::shared_ptr<engine::ValueDict> rows = parsed ? parsed->AsDict() : nullptr;
    if (!rows)
        return;
    for (const auto& [key, label] : *rows)
        _gameDic[key] = label.ToString();
}

std::string GameAnalysisCfgData::GetKeyForValue(const std::string& key) const {
    const auto it = _gameDic.find(key);
    if (it != _gameDic.end())
        return it->second;
    engine::Log::Error("埋点文字 " + key + " 未配置");
    return key;
}

} // namespace Zarn
