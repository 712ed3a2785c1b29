/*
 * Builds a JSON object with one array of dated periods for each mode in kPlans and registers it as
 * a login table. TableText walks 14 days, from three before today to ten after, and Period writes
 * each day that suits the mode's parity.
 */
#include "services/game/missions/battle/limited_time_calendar.h"

#include "services/game/login_steps.h"

#include "engine/base/date_time.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Monday 2024-01-01: day 1 of the plan.
constexpr std::int64_t kFirstDay = 1704067200 / kSecondsPerDay;

struct ModePlan {
    const char* mode;
    /// 0 every day, else the days whose number has this remainder by 2, plus one.
    int parity;
    int startHour;
    int hours;
    int noticeHours;
};

constexpr ModePlan kPlans[] = {
    {"CLG_SC", 0, 8, 14, 8},
    {"CLG_BB", 1, 10, 10, 10},
    {"CLG_SDW", 2, 10, 10, 10},
};

std::string Period(std::int64_t day, const ModePlan& plan) {
    // The start carries no zone shift: day 19723 with startHour 8 gives 2024-01-01 08:00 and the
    // id 1.
    const engine::DateTime start =
        engine::DateTime::FromUnixSeconds(static_cast<double>(day * kSecondsPerDay)).AddHours(plan.startHour);
    return fmt::format(R"({{"id": {}, "s": "{}", "h": {}, "p": {}}})", day - kFirstDay + 1, start.ToString(),
                       plan.hours, plan.noticeHours);
}

// The table goes out at login beside the other dated tables.
const LoginTable kLimitedTimePeriods("limitedTimeActPeriod",
                                     [](std::int64_t now) { return LimitedTimeCalendar::TableText(now); });

} // namespace

std::string LimitedTimeCalendar::TableText(std::int64_t unixSeconds) {
    const std::int64_t today = unixSeconds / kSecondsPerDay;
    std::string text = "{";
    for (const ModePlan& plan : kPlans) {
        std::vector<std::string> periods;
        for (std::int64_t day = today - kDaysBefore; day <= today + kDaysAfter; ++day) {
            // Day 1 has offset 0, so parity 1 takes the odd ids; day 2 has offset 1, which parity
            // 2 matches.
            if (plan.parity == 0 || (day - kFirstDay) % 2 == plan.parity - 1)
                periods.push_back(Period(day, plan));
        }
        // A length of 1 means only the opening brace is there, so the first mode gets no comma.
        text += fmt::format(R"({}"{}": [{}])", text.size() > 1 ? ", " : "", plan.mode, fmt::join(periods, ", "));
    }
    return text + "}";
}

} // namespace Zarn::Services
