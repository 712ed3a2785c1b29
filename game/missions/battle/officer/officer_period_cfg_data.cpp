/*
 * Loads the weekly windows and the stage count of an officer mission, finds a window by its id,
 * and leaves the open-window calculation to CfgDataHelper.
 */
#include "game/missions/battle/officer/officer_period_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"

namespace Zarn {

void OfficerPeriodCfgData::Load(const std::optional<std::string>& text) {
    // Both values are cleared first, so missing text, or JSON that yields no dictionary, leaves no
    // windows and a stage count of 0.
    _maxStage = 0;
    _periods.clear();
    const auto file = text ? engine::Json::Parse(*text).AsDict() : nullptr;
    if (!file)
        return;
    _maxStage = DataUtil::TryGetInt(*file, "maxStage");
    if (const auto list = DataUtil::TryGetList(file.get(), "period"))
        for (const engine::Value& entry : *list)
            _periods.push_back(WeeklyPeriodCfgInfo::FromEntry(entry, true));
}

const WeeklyPeriodCfgInfo* OfficerPeriodCfgData::GetPeriod(std::int32_t id) const {
    for (const WeeklyPeriodCfgInfo& period : _periods)
        if (period.id == id)
            return &period;
    return nullptr;
}

std::int32_t OfficerPeriodCfgData::CalcOpenStatus(engine::DateTime now, std::int32_t& restTime) const {
    return CfgDataHelper::CalcOpenStatus(_periods, now, restTime);
}

} // namespace Zarn
