/*
 * Draws a season's calendar: its title, its months, a weekday header and one cell for each day,
 * marked with its stage and whether it is today. OnBringIn takes the season from the page's
 * parameter or else the active one, and hides the page if there is neither. One display shift is
 * worked out there and subtracted from the season's times and from the current time, so that
 * months, day cells, stages and today agree on where a day begins.
 */
#include "game/league/pages/schedule/pop_page_champions_schedule.h"

#include "game/core/time/time_util.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {
namespace {

constexpr std::int32_t kDaysPerWeek = 7;
constexpr double kSecondsPerDay = 86400.0;
/// A stage's days on the calendar; 0 marks a day between stages.
constexpr std::int32_t kNoStage = 0;

// Seconds to subtract from a time before it is shown; the China version shows times unshifted.
double DisplayShift() {
    return Zarn::GameConfigExtensions::IsChinaVersion() ? 0.0 : Zarn::TimeUtil::GetServerLogicZoneOffset();
}

engine::DateTime DayStart(engine::DateTime at) {
    // Goes back by the time already passed in the day: 15:30:20 loses 55820 seconds and lands on
    // midnight.
    return at.AddSeconds(-(at.Hour() * 3600.0 + at.Minute() * 60.0 + at.Second()));
}

} // namespace

void ChampionsScheduleDayItem::Set(std::string day, std::int32_t stage, bool today) {
    _privateDayProperty.SetValue(std::move(day));
    _privateStageProperty.SetValue(stage);
    _privateIsTodayProperty.SetValue(today);
}

// The empty first entry lets a month number from 1 to 12 index the table directly.
const std::array<const char*, 13> PopPage_ChampionsSchedule::MonDesList{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

std::int32_t PopPage_ChampionsSchedule::MonthShown(engine::DateTime at, double shift) {
    // The shift can change the month: 1 March 02:00 with a shift of 28800 becomes the evening
    // before, so February is shown.
    return at.AddSeconds(-shift).Month();
}

void PopPage_ChampionsSchedule::OnCreate() {
    _privateIsGlobalProperty.SetValue(!Zarn::GameConfigExtensions::IsChinaVersion());
}

std::string PopPage_ChampionsSchedule::MonthsLine(const std::string& startMonth, const std::string& endMonth) {
    return startMonth == endMonth ? startMonth
                                  : Zarn::LanguageManager::GetValue("ScheduleMonths", startMonth, endMonth);
}

void PopPage_ChampionsSchedule::OnBringIn() {
    auto season = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem", nullptr);
    if (!season)
        season = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (!season) {
        Hide(true);
        return;
    }
    using Zarn::LanguageManager;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("ScheduleCalendar", season->SeasonId));
    const double shift = DisplayShift();
    _privateStartMonProperty.SetValue(LanguageManager::GetValue(MonDesList[MonthShown(season->StartTime, shift)]));
    _privateEndMonProperty.SetValue(LanguageManager::GetValue(MonDesList[MonthShown(season->EndTime, shift)]));
    // Reads back the two month names set just above, so it must follow them.
    _privateMonthsProperty.SetValue(MonthsLine(StartMon(), EndMon()));
    _privateIsGlobalProperty.SetValue(!Zarn::GameConfigExtensions::IsChinaVersion());
    _privateSeasonScheduleProperty.SetValue("Calendar_S" + std::to_string(season->SeasonId));
    FillDays(*season, shift);
}

// The calendar is drawn from the season's own dates, so every season has one.
void PopPage_ChampionsSchedule::FillDays(const Zarn::ChampionsLeagueCfgItem& season, double shift) {
    const engine::DateTime first = DayStart(season.StartTime.AddSeconds(-shift));
    // Unlike the first day, the end keeps its time of day: a season ending at 10:00 still gets a
    // cell for that day, one ending at midnight gets none for the day then beginning.
    const engine::DateTime last = season.EndTime.AddSeconds(-shift);
    const engine::DateTime today = DayStart(Zarn::ChampionsLeagueCfgItem::NowTime().AddSeconds(-shift));
    const std::int32_t firstWeekday = Zarn::ChampionsLeagueCfgItem::Weekday(first);
    for (std::int32_t i = 0; i < kDaysPerWeek; ++i) {
        // Weekdays run from 1 to 7 and wrap round: if the first day is 6, the header reads 6, 7,
        // 1, 2, 3, 4, 5.
        const std::int32_t weekday = (firstWeekday - 1 + i) % kDaysPerWeek + 1;
        Zarn::UIBindingHelper::GetItem(i, _privateWeekdayList)
            ->SetName(Zarn::LanguageManager::GetValue("Weekday_" + std::to_string(weekday)));
    }
    const struct {
        const Zarn::ChampionsLeagueCfgTimeItem& time;
        std::int32_t stage;
    } stages[] = {{season.Finalization, 1}, {season.GroupCompetition, 2}, {season.FinalsCompetition, 3}};
    int count = 0;
    for (engine::DateTime day = first; day < last; day = day.AddSeconds(kSecondsPerDay), ++count) {
        const engine::DateTime end = day.AddSeconds(kSecondsPerDay);
        std::int32_t stage = kNoStage;
        // The first match wins, so the order of the table decides a shared day: if stage 1 ends at
        // noon and stage 2 starts that evening, the day shows 1.
        for (const auto& s : stages) {
            // A stage marks the days it covers, from its start to its end.
            if (s.time.StartTime.AddSeconds(-shift) < end && s.time.EndTime.AddSeconds(-shift) > day) {
                stage = s.stage;
                break;
            }
        }
        // Equality works because both values are midnights under the same shift.
        Zarn::UIBindingHelper::GetItem(count, _privateDayList)->Set(Zarn::DateText::DayShort(day), stage, day == today);
    }
    // Drops the cells left over from a longer season shown before.
    PageHepler::RemoveMoreoutItem(count, &_privateDayList);
}

} // namespace ZarnGUI
