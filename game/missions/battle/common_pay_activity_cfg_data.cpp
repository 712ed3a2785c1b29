/*
 * Reads the weekly windows into an ordered list and answers which one is open at a time the caller
 * passes in, and how long ago one closed. A window is an offset from the week's first day and a
 * length, both in seconds.
 */
#include "game/missions/battle/common_pay_activity_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"

#include <algorithm>

namespace Zarn {

void CommonPayActivityCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before anything can fail, so absent text or a malformed file leaves no windows of an
    // earlier load.
    _periodDic.clear();
    if (!text)
        return;
    const auto file = engine::Json::Parse(*text).AsDict();
    if (!file)
        throw engine::FormatError("commonPayActPeriod is no object");
    for (const auto& [name, entry] : *file) {
        const auto value = engine::EnumTypes::Parse(typeid(ActMode), name, false);
        const auto mode = static_cast<ActMode>(value.value_or(0));
        // The key has to be the member's own name: text that parses but does not come back the
        // same from NameOf is logged and skipped too, and the remaining entries still load.
        if (!value || engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(ActMode), *value)) != name) {
            engine::Log::Error("未定义活动模式 => " + name);
            continue;
        }
        const WeeklyPeriodCfgInfo period = WeeklyPeriodCfgInfo::FromEntry(entry, false);
        const auto it =
            std::find_if(_periodDic.begin(), _periodDic.end(), [&](const auto& p) { return p.first == mode; });
        // A repeated mode takes the newer window but keeps its first place in the order.
        if (it != _periodDic.end())
            it->second = period;
        else
            _periodDic.emplace_back(mode, period);
    }
}

const WeeklyPeriodCfgInfo* CommonPayActivityCfgData::GetPeriod(ActMode mode) const {
    const auto it = std::find_if(_periodDic.begin(), _periodDic.end(), [&](const auto& p) { return p.first == mode; });
    // Points into the list, so it must not be kept across another Load.
    return it == _periodDic.end() ? nullptr : &it->second;
}

bool CommonPayActivityCfgData::IsActModeActive(ActMode mode, engine::DateTime now) const {
    const WeeklyPeriodCfgInfo* period = GetPeriod(mode);
    std::int32_t rest = 0;
    return period != nullptr && CfgDataHelper::CalcWeeklyPeriodStatus(now, period->offset, period->sustain, rest);
}

ActMode CommonPayActivityCfgData::GetActiveActMode(engine::DateTime now, std::int32_t& restTime) const {
    restTime = 0;
    for (const auto& [mode, period] : _periodDic) {
        if (CfgDataHelper::CalcWeeklyPeriodStatus(now, period.offset, period.sustain, restTime))
            return mode;
    }
    return ActMode::None;
}

std::int32_t CommonPayActivityCfgData::SecondsAfterPeriodFinish(ActMode mode, engine::DateTime now) const {
    const WeeklyPeriodCfgInfo* period = GetPeriod(mode);
    if (period == nullptr)
        return -1;
    const auto sinceMonday = static_cast<std::int32_t>((now - TimeManager::GetWeekFirstDay(now)).TotalSeconds());
    const std::int32_t end = period->offset + period->sustain;
    if (end < sinceMonday)
        return sinceMonday - end;
    // This week's window has not closed yet, so the count runs from last week's close. With an end
    // at 518400 (six days), two days into the week gives 172800 + 86400 = 259200, three days.
    return sinceMonday + std::max(TimeUtil::SecondsPerWeek - end, 0);
}

} // namespace Zarn
