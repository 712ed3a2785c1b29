/*
 * Turns shipped table rows into dated periods around a given time. Registration stores a plan
 * under its file name and hooks the table into the login; a later request looks the plan up,
 * fetches the cached shipped text and expands it into JSON. The expansion depends only on its
 * text, plan and time, so equal inputs give equal periods.
 */
#include "services/game/activities/activity_calendar.h"

#include "services/game/login_steps.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/config_file_loader.h"

#include <map>
#include <mutex>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Monday 2024-01-01: the first day of cycle 0.
constexpr std::int64_t kFirstDay = 1704067200 / kSecondsPerDay;

// Built on first use, since tables register from namespace-scope objects whose construction order
// across source files is not fixed.
std::map<std::string, ActivityPlan>& Plans() {
    static std::map<std::string, ActivityPlan> plans;
    return plans;
}

// Rounds down for negative values too, given a positive b: -1 over 7 gives -1, where plain
// division gives 0 and would put the day before the first one in cycle 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// The shipped rows of a table, read once.
const std::string& Shipped(const std::string& fileName) {
    static std::mutex guard;
    static std::map<std::string, std::string> texts;
    const std::lock_guard lock(guard);
    auto found = texts.find(fileName);
    // A file that cannot be loaded is remembered as an empty list and not tried again.
    if (found == texts.end())
        found = texts.emplace(fileName, ConfigFileLoader::ConfigLoader(fileName, true).value_or("[]")).first;
    // The reference outlives the lock because map entries never move and none is erased here.
    return found->second;
}

engine::Value PeriodOf(const engine::ValueDict& pattern, std::int32_t id, std::int64_t day, double hours) {
    // Copies the row, as one pattern may serve several periods with different ids and starts.
    auto period = std::make_shared<engine::ValueDict>(pattern);
    period->Set("id", id);
    period->Set("s", engine::DateTime::FromUnixSeconds(static_cast<double>(day * kSecondsPerDay)).ToString());
    period->Set("h", hours);
    return engine::Value(period);
}

} // namespace

void ActivityCalendar::Register(std::string fileName, ActivityPlan plan) {
    Plans()[fileName] = plan;
    LoginSteps::RegisterTable(fileName, [fileName](std::int64_t now) { return *TableText(fileName, now); });
}

std::optional<std::string> ActivityCalendar::TableText(const std::string& fileName, std::int64_t unixSeconds) {
    const auto found = Plans().find(fileName);
    if (found == Plans().end())
        return std::nullopt;
    return Planned(Shipped(fileName), found->second, unixSeconds);
}

std::string ActivityCalendar::Planned(const std::string& shippedText, const ActivityPlan& plan,
                                      std::int64_t unixSeconds) {
    std::vector<std::shared_ptr<engine::ValueDict>> rows;
    if (const auto parsed = engine::Json::TryParse(shippedText)) {
        if (const auto list = parsed->AsList()) {
            for (const engine::Value& row : *list) {
                if (auto object = row.AsDict())
                    rows.push_back(std::move(object));
            }
        }
    }
    auto periods = std::make_shared<engine::ValueList>();
    const std::int64_t cycleDays = plan.cycleDays > 0 ? plan.cycleDays : 1;
    const std::int64_t today = FloorDiv(unixSeconds, kSecondsPerDay);
    // With weekly cycles, 2024-01-17 is 16 days after the first day, so it falls in cycle 2, which
    // starts on 2024-01-15 and gets id 3.
    const std::int64_t current = FloorDiv(today - kFirstDay, cycleDays);
    if (!rows.empty()) {
        // Cycles are added in ascending order; the double-diamond table relies on it when it takes
        // the first period that has not ended.
        for (std::int64_t cycle = current - plan.cyclesBefore; cycle <= current + plan.cyclesAfter; ++cycle) {
            if (cycle < 0)
                continue;
            const std::int64_t day = kFirstDay + cycle * cycleDays;
            if (plan.everyRow) {
                // Cycle 3, place 2 gets id 402; ids stay distinct while there are fewer than 100
                // rows.
                for (std::size_t place = 0; place < rows.size(); ++place)
                    periods->Add(
                        PeriodOf(*rows[place], static_cast<std::int32_t>((cycle + 1) * 100 + place), day, plan.hours));
            } else {
                std::size_t place = static_cast<std::size_t>(cycle) % rows.size();
                if (plan.seasonal) {
                    const int month =
                        engine::DateTime::FromUnixSeconds(static_cast<double>(day * kSecondsPerDay)).Month();
                    // December gives 12 % 12 / 3 = 0, April 1, July 2 and November 3; the last
                    // modulo keeps the index valid with fewer than four rows.
                    place = static_cast<std::size_t>(month % 12 / 3) % rows.size();
                }
                const auto& pattern = *rows[place];
                periods->Add(PeriodOf(pattern, static_cast<std::int32_t>(cycle + 1), day, plan.hours));
            }
        }
    }
    return engine::Json::Write(engine::Value(periods));
}

} // namespace Zarn::Services
