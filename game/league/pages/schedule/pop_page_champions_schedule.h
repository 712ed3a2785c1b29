#pragma once

#include "engine/base/date_time.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// One day of the season's calendar: its date and the stage that flies that day (0 for none).
class ChampionsScheduleDayItem : public Zarn::ItemContext {
public:
    const std::string& Day() const { return _privateDayProperty.Value; }
    std::int32_t Stage() const { return _privateStageProperty.Value; }
    bool IsToday() const { return _privateIsTodayProperty.Value; }

    void Set(std::string day, std::int32_t stage, bool today);

private:
    Zarn::Property<std::string> _privateDayProperty;
    Zarn::IntProperty _privateStageProperty;
    Zarn::BoolProperty _privateIsTodayProperty;
};

/// One column head of the calendar: a weekday's short name.
class ChampionsScheduleWeekdayItem : public Zarn::ItemContext {
public:
    const std::string& Name() const { return _privateNameProperty.Value; }
    void SetName(std::string name) { _privateNameProperty.SetValue(std::move(name)); }

private:
    Zarn::Property<std::string> _privateNameProperty;
};

/// The season's calendar: its title, the months it runs through, and a day for each date from the
/// season's first to its last, marked by the stage that flies then, with today underlined.
class PopPage_ChampionsSchedule : public AbstractPage {
public:
    static const std::array<const char*, 13> MonDesList;

    /// The month a league-clock time shows in: moved back by `shift` seconds to the table's date.
    static std::int32_t MonthShown(engine::DateTime at, double shift);
    /// The calendar's heading: the two months the season runs through, or one month once.
    static std::string MonthsLine(const std::string& startMonth, const std::string& endMonth);

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& StartMon() const { return _privateStartMonProperty.Value; }
    const std::string& EndMon() const { return _privateEndMonProperty.Value; }
    const std::string& Months() const { return _privateMonthsProperty.Value; }
    const std::string& SeasonSchedule() const { return _privateSeasonScheduleProperty.Value; }
    Zarn::Collection<ChampionsScheduleWeekdayItem>& WeekdayList() { return _privateWeekdayList; }
    Zarn::Collection<ChampionsScheduleDayItem>& DayList() { return _privateDayList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    void FillDays(const Zarn::ChampionsLeagueCfgItem& season, double shift);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateStartMonProperty;
    Zarn::Property<std::string> _privateEndMonProperty;
    Zarn::Property<std::string> _privateMonthsProperty;
    Zarn::BoolProperty _privateIsGlobalProperty;
    Zarn::Property<std::string> _privateSeasonScheduleProperty;
    Zarn::Collection<ChampionsScheduleWeekdayItem> _privateWeekdayList;
    Zarn::Collection<ChampionsScheduleDayItem> _privateDayList;
};

} // namespace ZarnGUI
