// The festival plane packs, planned around the server's clock: the first pack of the shipped
// table runs from the day before the login for a week, the others follow it week by week, so that
// the store always has a pack on show.
#include "services/game/login_steps.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/tables/config_file_loader.h"

namespace Zarn::Services {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kWeekHours = 168.0;

std::string FestivalPlanePacks(std::int64_t nowSeconds) {
    const auto shipped = ConfigFileLoader::ConfigLoader("festivalPlaneIapPack", true);
    const auto parsed = engine::Json::TryParse(shipped.value_or("[]"));
    const auto rows = parsed ? parsed->AsList() : nullptr;
    if (rows == nullptr)
        return shipped.value_or("[]");
    const engine::DateTime today = engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(nowSeconds)).Date();
    for (std::size_t i = 0; i < rows->Count(); ++i) {
        const auto row = (*rows)[i].AsDict();
        if (!row)
            continue;
        const engine::DateTime start = today.AddSeconds(-kSecondsPerDay).AddHours(kWeekHours * static_cast<double>(i));
        row->Set("date", start.ToString("yyyy-MM-dd HH:mm:ss"));
        row->Set("sustain", kWeekHours);
    }
    return engine::Json::Write(*parsed);
}

const LoginTable kFestivalPlanePacks("festivalPlaneIapPack", &FestivalPlanePacks);

} // namespace
} // namespace Zarn::Services
