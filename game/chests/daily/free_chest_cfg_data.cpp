/*
 * Reads the weekly periods of the free chests and answers how long it is to the next one. Load
 * turns each "from" and "sustain" pair into start and end offsets in seconds from the start of the
 * week and sorts them by start. TimeToNextNearestPeriod depends on that order. Errors thrown while
 * reading, by Part and ReadTime among others, are caught and logged in Load and do not reach its
 * caller.
 */
#include "game/chests/daily/free_chest_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/core/time/time_manager.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

constexpr double kSecondsPerWeek = TimeManager::kSecondsPerWeek;

// A part that is left out is an error, not a zero, so a time of whole hours still has to state "d"
// and "m".
std::int32_t Part(const engine::ValueDict& time, const char* key) {
    const engine::Value* value = time.Find(key);
    if (value == nullptr)
        throw engine::FormatError(std::string("freeChestCfgData: a time without \"") + key + "\"");
    return value->ToInt32();
}

} // namespace

std::int32_t FreeChestCfgData::ReadTime(const std::string& key, const engine::ValueDict& dic) {
    const engine::Value* value = dic.Find(key);
    if (value == nullptr)
        return 0;
    const auto time = value->AsDict();
    if (time == nullptr)
        throw engine::FormatError("freeChestCfgData: \"" + key + "\" is not a time");
    return TimeManager::CalcTotalSeconds(Part(*time, "d"), Part(*time, "h"), Part(*time, "m"));
}

double FreeChestCfgData::TimeToNextNearestPeriod(double t) const {
    // The first start after t is the nearest because the list is sorted. With starts at 36000 and
    // 72000, t = 40000 gives 32000; t = 36000 also gives 36000, as a period that starts exactly
    // now is passed over.
    for (const TimePeriod& period : allPeriod)
        if (period.openOffset > t)
            return period.openOffset - t;
    const double first = allPeriod.empty() ? 0.0 : allPeriod.front().openOffset;
    // Past the last start, the rest of this week is added to next week's first start: t = 80000
    // gives 604800 - 80000 + 36000 = 560800. Without periods the answer is just the rest of the
    // week.
    return kSecondsPerWeek - std::fmod(t, kSecondsPerWeek) + first;
}

void FreeChestCfgData::Load(const std::optional<std::string>& text) {
    // Reset first, so that a reload with no text or a bad one does not keep values from the text
    // before.
    allPeriod.clear();
    interval = kNoInterval;
    _score = 0;
    if (!text)
        return;
    try {
        const auto root = engine::Json::Parse(*text).AsDict();
        if (root == nullptr)
            return;
        // Interval and score are stored before the periods are read, so a faulty "period" costs
        // only the periods.
        if (const engine::Value* value = root->Find("interval"))
            interval = value->ToInt32();
        if (const engine::Value* value = root->Find("score"))
            _score = value->ToInt32();
        const engine::Value* periods = root->Find("period");
        const auto dict = periods != nullptr ? periods->AsDict() : nullptr;
        if (dict == nullptr)
            throw engine::FormatError("freeChestCfgData has no \"period\" object");
        std::vector<TimePeriod> read;
        for (const auto& [name, value] : *dict) {
            const auto period = value.AsDict();
            if (period == nullptr)
                throw engine::FormatError("freeChestCfgData: the period " + name + " is not an object");
            const std::int32_t open = ReadTime("from", *period);
            // A start of 36000 with a "sustain" of 7200 becomes {36000, 43200}. Without "sustain"
            // the end equals the start, and the strict comparisons in
            // FreeChestProfile::IsInFreeChestDay do not match such a period.
            read.push_back({open, open + ReadTime("sustain", *period)});
        }
        std::sort(read.begin(), read.end(),
                  [](const TimePeriod& a, const TimePeriod& b) { return a.openOffset < b.openOffset; });
        // Filled from a local list only when every period has been read, so a half-read set is not
        // used.
        allPeriod = std::move(read);
    } catch (const std::exception& error) {
        allPeriod.clear();
        engine::Log::Exception(error, "freeChestCfgData");
    }
}

} // namespace Zarn
