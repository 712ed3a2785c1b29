/*
 * Constructing the store fixes the clock, reads the whole profile key into memory, loads the
 * period table and renews the week. Callers then change the objects that Activity hands out, and
 * nothing, the renewed week included, reaches the profile until Save.
 */
#include "services/game/missions/battle/activity_mode_store.h"

#include "services/game/missions/battle/limited_time_calendar.h"
#include "services/game/profile_json.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/limited_time_activity_cfg_data.h"

#include <fmt/format.h>

namespace Zarn::Services {
namespace {

constexpr double kSecondsPerHour = 3600.0;

} // namespace

ActivityModeStore::ActivityModeStore(GameCall& call)
    : _call(call), _clock(ClockOf(call.Player(), static_cast<double>(call.Server().Clock().NowSeconds()))),
      _root(ProfileJson::ReadObject(call.Player().profile, kKey)) {
    Periods(_clock.serverTimestamp);
    RenewWeek();
}

// "Zoom" counts hours, so 8 becomes an offset of 28800 seconds; a missing or non-numeric value
// gives 0.
ActivityClock ActivityModeStore::ClockOf(const PlayerRecord& player, double unixSeconds) {
    const engine::Value* zoom = player.profile.Find("Zoom");
    const double zone = zoom != nullptr && zoom->IsNumber() ? zoom->ToDouble() * kSecondsPerHour : 0.0;
    return {unixSeconds, zone};
}

std::shared_ptr<LimitedTimeActivityCfgData> ActivityModeStore::Periods(double unixSeconds) {
    auto table = CfgDataCollection::Get<LimitedTimeActivityCfgData>();
    // Loaded again only when the plan moved on by a day.
    table->LoadConfig(LimitedTimeCalendar::TableText(static_cast<std::int64_t>(unixSeconds)));
    return table;
}

// Only "week" is rewritten; the activities' own objects stay as they are. Dividing ticks by
// 864000000000 gives a day number, so player 10 on day 739000 gets the seed 79190 + 739000 =
// 818190, and 7 more the week after. The remainder keeps the seed within 32 bits.
void ActivityModeStore::RenewWeek() {
    const engine::DateTime monday = TimeManager::GetWeekFirstDay(_clock.Now());
    const std::string day = fmt::format("{:04}-{:02}-{:02}", monday.Year(), monday.Month(), monday.Day());
    engine::ValueDict& week = Activity("week");
    const engine::Value* known = week.Find("day");
    if (known != nullptr && known->ToString() == day)
        return;
    week.Set("day", day);
    // The week's seed: the same for a player all week, different from week to week.
    week.Set("seed", static_cast<std::int32_t>((_call.Player().playerId * 7919 + monday.Ticks() / 864000000000LL) %
                                               2147483647));
}

// A stored value that is no object is replaced by an empty one. The reference points into the
// store's data, so it must not outlive the store.
engine::ValueDict& ActivityModeStore::Activity(const std::string& name) {
    engine::Value* value = _root.Find(name);
    if (value == nullptr || !value->AsDict()) {
        _root.Set(name, engine::Value(std::make_shared<engine::ValueDict>()));
        value = _root.Find(name);
    }
    return *value->AsDict();
}

void ActivityModeStore::Save() {
    ProfileJson::Write(_call, kKey, _root);
}

} // namespace Zarn::Services
