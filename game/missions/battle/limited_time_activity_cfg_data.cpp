/*
 * Turns the text of limited-time periods into a table of dated periods per game mode, then answers
 * questions about a given moment from that table. Load throws on a malformed entry and has to run
 * before the queries, which otherwise find nothing. The queries take the current time as an
 * argument and change no state, so an answer depends only on that time and on the loaded table.
 */
#include "game/missions/battle/limited_time_activity_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/battle/modes/game_mode.h"

namespace Zarn {
namespace {

// A key that holds null counts as missing, so the callers below need no check of their own.
const engine::Value& Required(const engine::ValueDict& period, const char* key) {
    const engine::Value* value = period.Find(key);
    if (value == nullptr || value->IsNone())
        throw engine::FormatError(std::string("A limited-time period lacks \"") + key + "\"");
    return *value;
}

// The number is read from the value's text form as a float, so a fraction such as 1.5 hours is
// accepted.
float HoursOf(const engine::ValueDict& period, const char* key) {
    const auto hours = engine::NumberParse::TryParseSingle(Required(period, key).ToString());
    if (!hours)
        throw engine::FormatError(std::string("A limited-time period's \"") + key + "\" is no number");
    return *hours;
}

ActModePeriodItem PeriodOf(const engine::Value& value) {
    const auto period = value.AsDict();
    if (!period)
        throw engine::FormatError("A limited-time period is no object");
    ActModePeriodItem item;
    const auto id = engine::NumberParse::TryParseInt32(Required(*period, "id").ToString());
    if (!id)
        throw engine::FormatError("A limited-time period's id is no integer");
    item.id = *id;
    item.startTime = engine::DateTime::Parse(Required(*period, "s").ToString());
    // Both other times are derived from the start: with a start at 10:00, "h" 2 and "p" 1, the
    // period ends at 12:00 and its notice begins at 09:00.
    item.endTime = item.startTime.AddHours(HoursOf(*period, "h"));
    item.noticeTime = item.startTime.AddHours(-HoursOf(*period, "p"));
    return item;
}

} // namespace

std::string ActModePeriodItem::ToString() const {
    return engine::Format("[ActModePeriodItem: id={0}, noticeTime={1}, startTime={2}, endTime={3}]", id,
                          noticeTime.ToString(), startTime.ToString(), endTime.ToString());
}

void LimitedTimeActivityCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before anything is read, so an absent text leaves an empty table and not the
    // previous periods.
    _periodDataDic.clear();
    if (!text)
        return;
    const auto file = engine::Json::Parse(*text).AsDict();
    if (!file)
        throw engine::FormatError("limitedTimeActPeriod is no object");
    for (const auto& [name, periods] : *file) {
        const auto value = engine::EnumTypes::Parse(typeid(GameMode), name, false);
        // The parsed value must give back the very same name, so a text that reaches a mode by any
        // other spelling is refused.
        if (!value || engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), *value)) != name)
            throw engine::FormatError("limitedTimeActPeriod names no game mode: " + name);
        const auto list = periods.AsList();
        if (!list)
            throw engine::FormatError("The periods of " + name + " are no list");
        std::vector<ActModePeriodItem> items;
        for (const engine::Value& period : *list)
            items.push_back(PeriodOf(period));
        // Stored once the whole list has been read, so a bad period never leaves its mode half
        // filled.
        _periodDataDic[static_cast<GameMode>(*value)] = std::move(items);
    }
}

PeriodStatusInfo LimitedTimeActivityCfgData::CalcPeriodStatus(engine::DateTime now, GameMode mode) const {
    PeriodStatusInfo info;
    const auto it = _periodDataDic.find(mode);
    if (it == _periodDataDic.end() || it->second.empty())
        return info;
    bool notice = false;
    for (auto period = it->second.rbegin(); period != it->second.rend(); ++period) {
        // The start instant counts as open and the end instant does not, so back-to-back periods
        // never overlap.
        if (period->startTime <= now && now < period->endTime) {
            info.periodId = period->id;
            info.timeTo = static_cast<std::int32_t>((period->endTime - now).TotalSeconds());
            info.status = PeriodStatus::Active;
            return info;
        }
        const auto toStart = static_cast<std::int32_t>((period->startTime - now).TotalSeconds());
        // Periods already past give a negative distance and are skipped; -1 means that no coming
        // one was found yet. With starts 7200 and 3600 seconds ahead, the second is the one kept.
        if (toStart > 0 && (info.timeTo == -1 || toStart < info.timeTo)) {
            info.periodId = period->id;
            info.timeTo = toStart;
            // Tested only for a period that is the nearest found so far; once raised, the flag
            // stays up when a nearer one replaces it.
            if (period->noticeTime < now)
                notice = true;
        }
    }
    // Even with status Empty, periodId and timeTo may name the next period, so callers that need
    // an open one must test the status.
    info.status = notice ? PeriodStatus::AdvanceNotice : PeriodStatus::Empty;
    return info;
}

// Returns the first period with this id, or null when the mode or id is unknown. The pointer leads
// into the table and dies with the next Load.
const ActModePeriodItem* LimitedTimeActivityCfgData::GetPeriod(GameMode mode, std::int32_t periodId) const {
    const auto it = _periodDataDic.find(mode);
    if (it == _periodDataDic.end())
        return nullptr;
    for (const ActModePeriodItem& period : it->second) {
        if (period.id == periodId)
            return &period;
    }
    return nullptr;
}

// Both ends are excluded here, whereas CalcPeriodStatus counts the start instant as open.
bool LimitedTimeActivityCfgData::IsGameModeActive(GameMode mode, std::int32_t periodId, engine::DateTime now) const {
    const ActModePeriodItem* period = GetPeriod(mode, periodId);
    return period != nullptr && period->startTime < now && now < period->endTime;
}

} // namespace Zarn
