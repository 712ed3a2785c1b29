/*
 * Parses the daily reward windows from JSON and answers which one is open at a time of day, or
 * which one has a given id. Load turns hours into seconds, the unit both the stored windows and
 * the lookups use. It builds a new list beside the old one and swaps it in at the end, so pointers
 * handed out by the lookups hold only until the next successful load.
 */
#include "game/activities/reward_tasks/daily_period_rwd_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/activities/activity_periods.h"
#include "game/core/data/data_util.h"

namespace Zarn {
namespace {

constexpr float kSecondsPerHour = 60.0f * 60.0f;

float Hours(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::FormatError(std::string("a daily window lacks \"") + key + "\"");
    const auto hours = engine::NumberParse::TryParseSingle(value->ToString());
    if (!hours)
        throw engine::FormatError(std::string("a daily window's \"") + key + "\" is no number");
    return *hours * kSecondsPerHour;
}

int SecondsOfDay(engine::DateTime time) {
    return time.Hour() * 3600 + time.Minute() * 60 + time.Second();
}

} // namespace

std::string DailyPeriodRwdCfgItem::ToString() const {
    return engine::Format("[DailyPeriodRwdCfgItem: id={0}, tag={1}, startOffset={2}, sustain={3}, reward={4}]", id, tag,
                          startOffset, sustain, reward);
}

const DailyPeriodRwdCfgItem* DailyPeriodRwdCfgData::GetActivePeriod(engine::DateTime now) const {
    const float time = static_cast<float>(SecondsOfDay(now));
    for (const DailyPeriodRwdCfgItem& window : allItems) {
        // With "s" 12 and "h" 2 the window runs from 43200 to 50400: 12:00:00 itself is outside,
        // 12:00:01 inside. Where windows overlap, the earlier in the table wins.
        if (window.startOffset < time && time < window.startOffset + window.sustain)
            return &window;
    }
    return nullptr;
}

const DailyPeriodRwdCfgItem* DailyPeriodRwdCfgData::GetPeriod(std::int32_t id) const {
    for (const DailyPeriodRwdCfgItem& window : allItems) {
        if (window.id == id)
            return &window;
    }
    return nullptr;
}

void DailyPeriodRwdCfgData::Load(const std::optional<std::string>& text) {
    // Absent text changes nothing: earlier windows stay, and _loaded keeps its value.
    if (!text)
        return;
    const auto list = engine::Json::Parse(*text).AsList();
    if (list == nullptr)
        throw engine::FormatError("dailyPeriodRwd is no list of windows");
    std::vector<DailyPeriodRwdCfgItem> windows;
    for (const engine::Value& element : *list) {
        const auto row = element.AsDict();
        if (row == nullptr)
            throw engine::FormatError("dailyPeriodRwd holds a window that is no object");
        DailyPeriodRwdCfgItem window;
        window.id = DataUtil::TryGetInt(*row, "id", 0);
        // Skipped before its hours are read, so a row with a negative id may lack them without
        // failing the load. A row with no id counts as id 0.
        if (window.id < 0)
            continue;
        if (window.id > kMaxWindowId)
            throw engine::FormatError("a daily window's id is past the claim flags' last bit");
        window.tag = ActivityPeriodFormat::Text(*row, "tag");
        window.startOffset = Hours(*row, "s");
        window.sustain = Hours(*row, "h");
        window.reward = ActivityPeriodFormat::Text(*row, "rwd");
        windows.push_back(std::move(window));
    }
    // Reached only when every row was accepted; a throw above leaves the old windows in place. An
    // empty list also counts as loaded.
    allItems = std::move(windows);
    _loaded = true;
}

} // namespace Zarn
