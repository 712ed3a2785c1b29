/*
 * Reads the champions league's seasons from JSON and answers which stage, daily window or battle
 * is running and how long it lasts or is still away. A season shifts its dates into the league
 * clock and works out its battle days once, when built; later questions compare these with the
 * current league time. The slot index from the player's profile picks a finalization window, whose
 * start is added to the group and finals battle times when they are read, so two players can get
 * different hours.
 */
#include "game/league/data/champions_league_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_profile.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

constexpr std::int32_t kMinutesPerHour = 60;
constexpr const char* kChinaWindows = "China";
constexpr const char* kGlobalWindows = "Global";

// The reference stays good only while the parsed value still owns the dict, so callers must not
// keep it past the parse. The error names the part that could not be read and ends up in Load's
// log.
const engine::ValueDict& DictOf(const engine::Value& value, const char* what) {
    const std::shared_ptr<engine::ValueDict> dict = value.AsDict();
    if (!dict)
        throw engine::FormatError(std::string("championsLeague: ") + what + " is no object");
    return *dict;
}

const engine::ValueList& ListOf(const engine::ValueDict& dict, const char* key) {
    const std::shared_ptr<engine::ValueList> list = dict.At(key).AsList();
    if (!list)
        throw engine::FormatError(std::string("championsLeague: ") + key + " is no list");
    return *list;
}

/// A date text of the table, shifted into the league clock.
engine::DateTime DateOf(const engine::ValueDict& dict, const char* key, double zone) {
    return engine::DateTime::Parse(dict.At(key).ToString()).AddSeconds(zone);
}

ChampionsLeagueCfgTimeItem StageOf(const engine::ValueDict& stage, double zone) {
    ChampionsLeagueCfgTimeItem item;
    item.StartTime = DateOf(stage, "startTime", zone);
    item.EndTime = DateOf(stage, "endTime", zone);
    for (const engine::Value& day : ListOf(stage, "startdaysInWeekly"))
        item.StartdaysWeekly.push_back(day.ToInt32());
    return item;
}

std::vector<double> NumbersOf(const engine::ValueDict& dict, const char* key) {
    std::vector<double> numbers;
    for (const engine::Value& number : ListOf(dict, key))
        numbers.push_back(number.ToDouble());
    return numbers;
}

// A minute count in the table comes back as seconds, 5 as 300, since the herald times are compared
// with seconds of the day. A missing key gives 0.
std::int32_t MinutesOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->ToInt32() * kMinutesPerHour : 0;
}

bool HasDay(const std::vector<std::int32_t>& days, std::int32_t weekday) {
    return std::find(days.begin(), days.end(), weekday) != days.end();
}

// The date is dropped: 19:30:05 on any day gives 70205.
std::int32_t SecondsOfDay(engine::DateTime at) {
    return at.Hour() * TimeUtil::SecondsPerHour + at.Minute() * TimeUtil::SecondsPerMinute + at.Second();
}

/// The top class of the season manual's trial planes in the season that runs now.
std::int32_t TopTrialPlaneCategory() {
    const auto manual = CfgDataCollection::Get<SeasonManualCfgData>();
    const SeasonManualCfgSeason* season = manual->GetSeasonById(ProfileMgr::Get<SeasonManualProfile>()->GetSeasonId());
    // The profile's season comes first; the server clock is asked only when that id finds no
    // season and a TimeManager exists. If no season is found at all, the answer is 0.
    if (season == nullptr && TimeManager::Exist())
        season = manual->GetSeasonAtGivenTime(TimeManager::Inst()->ServerTimestamp());
    std::int32_t top = 0;
    if (season == nullptr)
        return top;
    const auto planes = CfgDataCollection::GetPlaneEtcInfoCfgData();
    for (const std::string& plane : season->planeList)
        top = std::max(top, static_cast<std::int32_t>(planes->GetPlaneCategory(plane)));
    return top;
}

} // namespace

// The stages are read in playing order, because the group battle times need the finalization's end
// and the finals' need the group stage's end. A part of the wrong shape throws, and the season is
// then not built.
ChampionsLeagueCfgItem::ChampionsLeagueCfgItem(std::int32_t id, const engine::Value& value) : SeasonId(id) {
    const double zone = TimeUtil::GetServerLogicZoneOffset();
    const engine::ValueDict& season = DictOf(value, "a season");
    StartTime = DateOf(season, "startTime", zone);
    EndTime = DateOf(season, "endTime", zone);

    const engine::ValueDict& finalization = DictOf(season.At("finalization"), "finalization");
    Finalization = StageOf(finalization, zone);
    const engine::ValueDict& regions = DictOf(finalization.At("timeOffsetsDaily"), "timeOffsetsDaily");
    const char* region = GameConfig::Region() == ServerRegion::China ? kChinaWindows : kGlobalWindows;
    for (const engine::Value& window : ListOf(regions, region)) {
        const engine::ValueDict& bounds = DictOf(window, "a daily window");
        // Windows become seconds of the day in the league clock: with a zone offset of 3600, a
        // start of 19.3 is 3600 + 70200 = 73800.
        const auto shift = static_cast<std::int32_t>(zone);
        Finalization.TimeOffsetsDaily.emplace_back(shift + floatHour2Second(bounds.At("s").ToDouble()),
                                                   shift + floatHour2Second(bounds.At("e").ToDouble()));
    }

    const engine::ValueDict& group = DictOf(season.At("groupCompetition"), "groupCompetition");
    GroupCompetition = StageOf(group, zone);
    GroupCompetition.CompetitionBattleTime =
        CalcBattleTime(GroupCompetition.StartTime, GroupCompetition.StartdaysWeekly, NumbersOf(group, "battleTime"),
                       Finalization.EndTime);
    GroupCompetition.HeraldLastTime = MinutesOf(group, "heraldLastTime");
    GroupCompetition.HeraldEarlyTime = MinutesOf(group, "heraldEarlyTime");

    const engine::ValueDict& finals = DictOf(season.At("finalsCompetition"), "finalsCompetition");
    FinalsCompetition = StageOf(finals, zone);
    FinalsCompetition.CompetitionBattleTime =
        CalcBattleTime(FinalsCompetition.StartTime, FinalsCompetition.StartdaysWeekly, NumbersOf(finals, "battleTime"),
                       GroupCompetition.EndTime);
    FinalsCompetition.HeraldLastTime = MinutesOf(finals, "heraldLastTime");
    FinalsCompetition.HeraldEarlyTime = MinutesOf(finals, "heraldEarlyTime");

    MaxUsePlaneCategory = TopTrialPlaneCategory();
    calcAllFinalizationBattleTime();
}

engine::DateTime ChampionsLeagueCfgItem::NowTime() {
    // Without a TimeManager the machine's own UTC clock stands in, moved by the server's offset.
    if (TimeManager::Exist())
        return TimeManager::Inst()->ServerDateTimeAtServerTimeZoom();
    return engine::DateTime::UtcNow().AddSeconds(TimeManager::ServerTimezoneOffsetSeconds());
}

// Reads a table hour written as hours.minutes, not as a decimal fraction: 19.3 is 19:30, or 70200
// seconds, and 8.05 is 8:05, or 29100. Minutes are capped at a full hour, so 7.75 reads as 75
// minutes and ends at 8:00.
std::int32_t ChampionsLeagueCfgItem::floatHour2Second(double hour) {
    const double hours = std::floor(hour);
    // The first two decimals read as a whole number of minutes; a little slack keeps 19.3 at 30.
    const auto minutes = static_cast<std::int32_t>(std::floor((hour - hours) * 100.0 + 1e-6));
    return static_cast<std::int32_t>(hours) * TimeUtil::SecondsPerHour +
           std::min(minutes * TimeUtil::SecondsPerMinute, static_cast<std::int32_t>(TimeUtil::SecondsPerHour));
}

// Monday is 1 and Sunday 7, the count the weekday lists use; CalcBattleTime relies on it when it
// takes weekday - 1 as days after Monday.
std::int32_t ChampionsLeagueCfgItem::Weekday(engine::DateTime at) {
    const auto day = static_cast<std::int32_t>(at.DayOfWeek()); // 0 = Sunday
    return day == 0 ? 7 : day;
}

// Gives one list of battle times per weekday, in the order of the weekday list. The slot start is
// not in them yet: 0.3 on weekday 3 is Monday plus 172800 + 1800 seconds, and a slot that opens at
// 70200 later moves that battle to 20:00.
std::vector<std::vector<engine::DateTime>>
ChampionsLeagueCfgItem::CalcBattleTime(engine::DateTime startTime, const std::vector<std::int32_t>& startDaysWeekly,
                                       const std::vector<double>& battleTimes, engine::DateTime calcTime) {
    std::vector<std::vector<engine::DateTime>> days;
    if (startDaysWeekly.empty())
        return days;
    engine::DateTime monday = TimeUtil::GetMonday00(startTime);
    // If the first battle day began before the previous stage's end, the whole schedule moves one
    // week on. With battles from Tuesday and an earlier stage that ends on Wednesday of that week,
    // they start the Tuesday after. Midnight of the day is compared, not the battle's hour.
    if (monday.AddDays(startDaysWeekly.front() - 1) < calcTime)
        monday = monday.AddSeconds(TimeUtil::SecondsPerWeek);
    for (const std::int32_t weekday : startDaysWeekly) {
        std::vector<engine::DateTime>& day = days.emplace_back();
        for (const double battle : battleTimes)
            day.push_back(monday.AddSeconds(static_cast<double>((weekday - 1) * TimeUtil::SecondsPerDay) +
                                            floatHour2Second(battle)));
    }
    return days;
}

void ChampionsLeagueCfgItem::calcAllFinalizationBattleTime() {
    allFinalizationBattleTime.clear();
    // Days are walked from midnight to midnight, as the windows count from midnight. The day limit
    // ends the loop even when the table's end lies far off.
    engine::DateTime day = Finalization.StartTime.Date();
    for (std::int32_t i = 0; i < kMaxFinalizationDays && day < Finalization.EndTime; ++i, day = day.AddDays(1)) {
        if (!HasDay(Finalization.StartdaysWeekly, Weekday(day)))
            continue;
        std::vector<ChampionsLeagueWindow>& windows = allFinalizationBattleTime.emplace_back();
        for (const auto& [s, e] : Finalization.TimeOffsetsDaily)
            windows.push_back({day.AddSeconds(s), day.AddSeconds(e)});
    }
}

// Both ends count as inside, so two stages that share an instant both claim it.
bool ChampionsLeagueCfgItem::IsIn(const ChampionsLeagueCfgTimeItem& stage, engine::DateTime now) {
    return stage.StartTime <= now && now <= stage.EndTime;
}

std::int32_t ChampionsLeagueCfgItem::LeftTo(engine::DateTime end) {
    return static_cast<std::int32_t>((end - NowTime()).TotalSeconds());
}

std::int32_t ChampionsLeagueCfgItem::SlotIndex() {
    return ProfileMgr::Get<ChampionsLeagueProfile>()->ChampionsBattleTimeIndex();
}

// The index counts from 0. One outside the windows gives 0, so battle times are then left
// unshifted.
std::int32_t ChampionsLeagueCfgItem::SlotStart(std::int32_t slotIndex) const {
    const auto& windows = Finalization.TimeOffsetsDaily;
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= windows.size())
        return 0;
    return windows[static_cast<std::size_t>(slotIndex)].first;
}

// Gives the window's number counted from 1, so that 0 can mean none is open. Only weekday and hour
// are tested, not the stage's dates. Where two windows touch, the shared second belongs to the
// earlier one in the list.
std::int32_t ChampionsLeagueCfgItem::OpenFinalizationWindowAt(engine::DateTime now) const {
    if (!HasDay(Finalization.StartdaysWeekly, Weekday(now)))
        return 0;
    const std::int32_t t = SecondsOfDay(now);
    const auto& windows = Finalization.TimeOffsetsDaily;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i].first <= t && t <= windows[i].second)
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

bool ChampionsLeagueCfgItem::IsInFinalizationBattleTime(std::int32_t& leftTime, std::int32_t curBattleIndex) const {
    return IsInFinalizationBattleTimeAt(NowTime(), leftTime, curBattleIndex);
}

bool ChampionsLeagueCfgItem::IsInFinalizationBattleTimeAt(engine::DateTime now, std::int32_t& leftTime,
                                                          std::int32_t curBattleIndex) const {
    leftTime = 0;
    const std::int32_t open = OpenFinalizationWindowAt(now);
    if (open == 0)
        return false;
    // Set even when the answer is then false, so for a player held to another window it still
    // tells how long this one runs.
    leftTime = Finalization.TimeOffsetsDaily[static_cast<std::size_t>(open - 1)].second - SecondsOfDay(now);
    // Once a player has fought in one window of the day, only that window stays open to him.
    return curBattleIndex == 0 || curBattleIndex == open;
}

bool ChampionsLeagueCfgItem::IsInGroupCompetitionBattleTime(std::int32_t& leftTime,
                                                            std::int32_t& leftTime2Battle) const {
    return IsInCompetitionBattleTimeAt(GroupCompetition, NowTime(), SlotIndex(), leftTime, leftTime2Battle);
}

bool ChampionsLeagueCfgItem::IsInFinalsCompetitionBattleTime(std::int32_t& leftTime,
                                                             std::int32_t& leftTime2Battle) const {
    return IsInCompetitionBattleTimeAt(FinalsCompetition, NowTime(), SlotIndex(), leftTime, leftTime2Battle);
}

// Judges every battle day by one hour: the first battle of the first day, shifted to the player's
// slot and stripped of its date. The battle counts as open from then through HeraldLastTime. With
// a start at 70200 and 300 seconds to run, 70300 leaves 200.
bool ChampionsLeagueCfgItem::IsInCompetitionBattleTimeAt(const ChampionsLeagueCfgTimeItem& stage, engine::DateTime now,
                                                         std::int32_t slotIndex, std::int32_t& leftTime,
                                                         std::int32_t& leftTime2Battle) const {
    leftTime = 0;
    // The largest value stands for no battle today, so that a comparison with the herald time does
    // not announce one.
    leftTime2Battle = 2147483647;
    if (!HasDay(stage.StartdaysWeekly, Weekday(now)) || stage.CompetitionBattleTime.empty() ||
        stage.CompetitionBattleTime.front().empty())
        return false;
    const std::int32_t t = SecondsOfDay(now);
    const std::int32_t first =
        SecondsOfDay(stage.CompetitionBattleTime.front().front().AddSeconds(SlotStart(slotIndex)));
    if (first <= t && t <= first + stage.HeraldLastTime) {
        leftTime = first + stage.HeraldLastTime - t;
        return true;
    }
    leftTime2Battle = first - t;
    return false;
}

bool ChampionsLeagueCfgItem::IsAllFinalizationBattleTimeOverAt(engine::DateTime now) const {
    if (Finalization.StartdaysWeekly.empty())
        return true;
    // True only from the day after the last listed weekday, within the ending week; on that last
    // day it is still false, even past its last window. The last entry is taken as the latest
    // weekday, so the list has to ascend.
    return TimeUtil::IsSameWeek(now, Finalization.EndTime) && Weekday(now) > Finalization.StartdaysWeekly.back();
}

std::int32_t ChampionsLeagueCfgItem::GetNextFinalizationBattleLeftTime(std::int32_t curBattleIndex) const {
    return GetNextFinalizationBattleLeftTimeAt(NowTime(), curBattleIndex);
}

std::int32_t ChampionsLeagueCfgItem::GetNextFinalizationBattleLeftTimeAt(engine::DateTime now,
                                                                         std::int32_t curBattleIndex) const {
    if (!IsIn(Finalization, now) || IsAllFinalizationBattleTimeOverAt(now))
        return 0;
    // The days were built in ascending order, so the first window found to start after now is the
    // next one. A window already open is passed over, as its start lies behind.
    for (const auto& day : allFinalizationBattleTime)
        for (const ChampionsLeagueWindow& window : day) {
            // A player who has fought today waits for another day's window.
            if (window.s > now && (curBattleIndex == 0 || window.s.Day() != now.Day()))
                return static_cast<std::int32_t>((window.s - now).TotalSeconds());
        }
    return 0;
}

bool ChampionsLeagueCfgItem::IsGroupCompetitionAllBattleCompleted() const {
    const auto arranged = GetCompetitionBattleArrangeTime(GroupCompetition.CompetitionBattleTime);
    // Without any battle times the stage is not called completed. Otherwise the last battle in the
    // player's own slot decides, plus a margin for settling.
    if (arranged.empty() || arranged.back().empty())
        return false;
    return NowTime() > arranged.back().back().AddSeconds(kGroupSettleSeconds);
}

std::vector<std::vector<engine::DateTime>> ChampionsLeagueCfgItem::GetCompetitionBattleArrangeTime(
    const std::vector<std::vector<engine::DateTime>>& battleTimes) const {
    return ArrangeForSlot(battleTimes, SlotIndex());
}

// Works on a copy, so the season keeps its unshifted times and they can be arranged for another
// slot.
std::vector<std::vector<engine::DateTime>>
ChampionsLeagueCfgItem::ArrangeForSlot(const std::vector<std::vector<engine::DateTime>>& battleTimes,
                                       std::int32_t slotIndex) const {
    const std::int32_t shift = SlotStart(slotIndex);
    std::vector<std::vector<engine::DateTime>> arranged = battleTimes;
    for (auto& day : arranged)
        for (engine::DateTime& at : day)
            at = at.AddSeconds(shift);
    return arranged;
}

engine::DateTime ChampionsLeagueCfgItem::Arranged(const ChampionsLeagueCfgTimeItem& stage, std::size_t day,
                                                  std::size_t battle) const {
    // A stage with fewer days or battles than asked answers its stage end rather than failing.
    const auto& days = stage.CompetitionBattleTime;
    if (day >= days.size() || battle >= days[day].size())
        return stage.EndTime;
    return days[day][battle].AddSeconds(SlotStart(SlotIndex()));
}

// The last day's first battle; a stage without battle days answers its end.
engine::DateTime ChampionsLeagueCfgItem::GetFinalsCompetitionEndBattleTime() const {
    const auto& days = FinalsCompetition.CompetitionBattleTime;
    return days.empty() ? FinalsCompetition.EndTime : Arranged(FinalsCompetition, days.size() - 1, 0);
}

void ChampionsLeagueCfgData::Load(const std::optional<std::string>& text) {
    // A missing text is no error: the seasons held stay and nothing is logged.
    if (!text)
        return;
    // The new seasons replace the old only once the whole text has read well.
    std::vector<std::shared_ptr<ChampionsLeagueCfgItem>> seasons;
    try {
        const engine::Value parsed = engine::Json::Parse(*text);
        const std::shared_ptr<engine::ValueDict> file = parsed.AsDict();
        if (!file)
            throw engine::FormatError("championsLeague is no object of seasons");
        for (const auto& [key, season] : *file)
            seasons.push_back(std::make_shared<ChampionsLeagueCfgItem>(engine::Value(key).ToInt32(), season));
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "championsLeague");
        return;
    }
    _dataArr = std::move(seasons);
}

std::shared_ptr<ChampionsLeagueCfgItem> ChampionsLeagueCfgData::ActiveSeasonAt(engine::DateTime now) const {
    for (const auto& season : _dataArr)
        if (season->StartTime <= now && now <= season->EndTime)
            return season;
    return nullptr;
}

std::shared_ptr<ChampionsLeagueCfgItem> ChampionsLeagueCfgData::CheckActiveSeason() const {
    return ActiveSeasonAt(NowTime());
}

// The seconds returned mean nothing without the type. An active season sets id even when the type
// stays Null, and 0 can also be the last second of an open battle, so callers tell the cases apart
// by the type.
std::int32_t ChampionsLeagueCfgData::CheckCurCompetitionBattleLeftTime(ChampionsLeagueCompetitionType& type,
                                                                       std::int32_t& id) const {
    type = ChampionsLeagueCompetitionType::Null;
    id = 0;
    const auto season = CheckActiveSeason();
    if (!season)
        return 0;
    id = season->SeasonId;
    std::int32_t leftTime = 0;
    std::int32_t leftTime2Battle = 0;
    if (season->IsInFinalization()) {
        // Asked with battle index 0, so the player's earlier fights of the day do not narrow the
        // answer.
        if (!season->IsInFinalizationBattleTime(leftTime, 0))
            return 0;
        type = ChampionsLeagueCompetitionType::Finalization;
        return leftTime;
    }
    // Both times are captured by reference: the calls below fill them while the arguments are
    // evaluated, before this body reads them.
    const auto stage = [&](bool open, const ChampionsLeagueCfgTimeItem& item, ChampionsLeagueCompetitionType running,
                           ChampionsLeagueCompetitionType early) {
        if (open) {
            type = running;
            return leftTime;
        }
        if (leftTime2Battle <= item.HeraldEarlyTime) {
            type = early;
            return leftTime2Battle;
        }
        return 0;
    };
    if (season->IsInGroupCompetition())
        return stage(season->IsInGroupCompetitionBattleTime(leftTime, leftTime2Battle), season->GroupCompetition,
                     ChampionsLeagueCompetitionType::GroupCompetition,
                     ChampionsLeagueCompetitionType::EarlyTime2GroupCompetition);
    if (season->IsInFinalsCompetition())
        return stage(season->IsInFinalsCompetitionBattleTime(leftTime, leftTime2Battle), season->FinalsCompetition,
                     ChampionsLeagueCompetitionType::FinalsCompetition,
                     ChampionsLeagueCompetitionType::EarlyTime2FinalsCompetition);
    return 0;
}

bool ChampionsLeagueCfgData::CheckChampionsEntryBtnVisable() const {
    // Always the cached table, whichever instance is asked.
    const auto table = CfgDataCollection::GetChampionsLeagueCfgData();
    const auto season = table->CheckActiveSeason();
    if (!season)
        return false;
    // Holds through the gaps between stages too. After the finals the button stays only while
    // ReceiveState is 1 or a stake reward is unclaimed, and no longer than the season itself,
    // which was checked above.
    if (NowTime() <= season->FinalsCompetition.EndTime)
        return true;
    const auto profile = ProfileMgr::Get<ChampionsLeagueProfile>();
    return profile->ReceiveState() == 1 || profile->HavStakeRwdNtReceived();
}

} // namespace Zarn
