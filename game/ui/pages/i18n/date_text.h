#pragma once

#include "engine/base/date_time.h"

#include <string>

namespace Zarn {

/// The one way pages write a calendar date, in the form of the language that is set: a day with
/// its year ("Jan 11, 2027", "2027年1月11日"), a day of this season ("Jan 11"), a month ("Dec
/// 2026"), and ranges of each joined by the language's range sign; a range within one day or month
/// is written as that day or month alone. The forms and the month names
/// are texts of each language (`DateDay`, `DateDayShort`, `DateMonth`, `DateRange`,
/// `DateMonthNames`), so no page writes its own digits and dots. Times of day stay with the page.
class DateText {
public:
    static std::string Day(engine::DateTime at);
    static std::string DayShort(engine::DateTime at);
    static std::string Month(engine::DateTime at);
    static std::string DayRange(engine::DateTime from, engine::DateTime to);
    static std::string DayShortRange(engine::DateTime from, engine::DateTime to);
    static std::string MonthRange(engine::DateTime from, engine::DateTime to);
};

} // namespace Zarn
