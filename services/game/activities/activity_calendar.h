#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::Services {

/// How a period table of the activity centre runs around the server's clock: its shipped rows
/// (their tags, tasks, rewards and other members) are taken as the pattern of one period each,
/// and the plan repeats them every `cycleDays` days, each period `hours` long from 00:00 of its
/// first day; cycles count from Monday 2024-01-01, so that weekly ones begin on Mondays. A period's id is the number of
/// its cycle, so a plan made on another day names the same periods alike. With `everyRow` each cycle holds every
/// shipped row at once (a row's id is then the cycle times 100 plus its place), else one row a
/// cycle, taken in turn.
struct ActivityPlan {
    std::int32_t cycleDays = 7;
    double hours = 168;
    bool everyRow = false;
    /// The four shipped rows are winter, spring, summer and autumn: a period takes the row of the
    /// season its first day falls in (winter from December).
    bool seasonal = false;
    std::int32_t cyclesBefore = 2;
    std::int32_t cyclesAfter = 8;
};

/// The registry of the activity centre's dated tables. Each table registers its plan from its
/// family's folder with an `ActivityTable` at namespace scope; the login's "ConfigData" brings the
/// planned text to the client, and the server judges its claims by the same text.
class ActivityCalendar {
public:
    static void Register(std::string fileName, ActivityPlan plan);
    /// The planned text of a registered table around that Unix time; none for another file.
    static std::optional<std::string> TableText(const std::string& fileName, std::int64_t unixSeconds);
    /// The text of a plan over shipped rows (a JSON array of period objects).
    static std::string Planned(const std::string& shippedText, const ActivityPlan& plan, std::int64_t unixSeconds);

    /// The client's table T, loaded with its plan for that time (again only when the plan moved).
    template <typename T>
    static std::shared_ptr<T> Table(std::int64_t unixSeconds) {
        auto table = CfgDataCollection::Get<T>();
        if (const auto text = TableText(table->ConfigFileName(), unixSeconds))
            table->LoadConfig(*text);
        return table;
    }
};

struct ActivityTable {
    ActivityTable(std::string fileName, ActivityPlan plan) { ActivityCalendar::Register(std::move(fileName), plan); }
};

} // namespace Zarn::Services
