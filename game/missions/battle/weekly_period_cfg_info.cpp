/*
 * Turns the tables' weekly schedule entries into windows counted in seconds and tells whether one
 * is open at a given time. FromEntry reads an entry, CalcWeeklyPeriodStatus places a single window
 * in the week of `now`, and CalcOpenStatus runs that over a list. No state is kept here between
 * calls.
 */
#include "game/missions/battle/weekly_period_cfg_info.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/cfg_data_utils.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr float kMinutesPerHour = 60.0f;
constexpr float kSecondsPerMinute = 60.0f;

/// The exact difference of two times, its fraction dropped.
std::int32_t WholeSeconds(engine::DateTime from, engine::DateTime to) {
    return static_cast<std::int32_t>((to - from).TotalSeconds());
}

std::int32_t SustainSeconds(const engine::ValueDict& entry) {
    const engine::Value* sustain = entry.Find("sustain");
    if (sustain == nullptr || sustain->IsNone())
        return 0;
    // The table gives hours, so 3.5 becomes 12600 seconds.
    const float hours = CfgDataUtils::TryParseFloat(sustain->ToString(), 0.0f);
    // Single precision throughout, as the tables' designers reckon it, then up to a whole second.
    const float seconds = hours * kMinutesPerHour * kSecondsPerMinute;
    return static_cast<std::int32_t>(std::ceil(seconds));
}

} // namespace

WeeklyPeriodCfgInfo WeeklyPeriodCfgInfo::FromEntry(const engine::Value& entry, bool readId) {
    const auto dict = entry.AsDict();
    if (!dict)
        throw engine::FormatError("A weekly window is no object: " + entry.ToString());
    if (!dict->Contains("from"))
        throw engine::FormatError("A weekly window has no \"from\": " + entry.ToString());
    WeeklyPeriodCfgInfo info;
    // Without readId the id stays 0, even if the entry has one.
    if (readId) {
        if (const engine::Value* id = dict->Find("id"))
            info.id = CfgDataUtils::TryParseInt(id->ToString(), 0);
    }
    info.offset = TimeManager::ReadTime("from", *dict);
    info.sustain = SustainSeconds(*dict);
    return info;
}

std::string WeeklyPeriodCfgInfo::ToString() const {
    return fmt::format("[WeeklyPeriodCfgInfo: id={}, offset={}, sustain={}]", id, offset, sustain);
}

bool CfgDataHelper::CalcWeeklyPeriodStatus(engine::DateTime now, std::int32_t openOffsetSeconds,
                                           std::int32_t sustainSeconds, std::int32_t& restTime) {
    const engine::DateTime start = TimeManager::GetWeekFirstDay(now);
    const engine::DateTime open = start.AddSeconds(openOffsetSeconds);
    const engine::DateTime close = open.AddSeconds(sustainSeconds);
    // With offset 505800 and sustain 12600 the window opens on Saturday at 20:30; at 23:00 the
    // rest is 3600.
    if (open <= now && now <= close) {
        restTime = WholeSeconds(now, close);
        return true;
    }
    if (now < open) {
        restTime = WholeSeconds(now, open);
        return false;
    }
    // The same window on Sunday at 12:00 opened 55800 seconds ago, so 604800 - 55800 = 549000
    // seconds remain until it opens again.
    restTime = TimeUtil::SecondsPerWeek - WholeSeconds(open, now);
    return false;
}

std::int32_t CfgDataHelper::CalcOpenStatus(std::span<const WeeklyPeriodCfgInfo> periodList, engine::DateTime now,
                                           std::int32_t& restTime) {
    // Starts at the largest value, so that the first real wait replaces it.
    std::int32_t least = kNoWindowRestTime;
    for (const WeeklyPeriodCfgInfo& period : periodList) {
        std::int32_t rest = 0;
        // List order decides between overlapping windows: the first open one wins, even if a later
        // one stays open longer.
        if (CalcWeeklyPeriodStatus(now, period.offset, period.sustain, rest)) {
            restTime = rest;
            return period.id;
        }
        least = std::min(least, rest);
    }
    restTime = least;
    return -1;
}

} // namespace Zarn
