/*
 * Works out the half-month medal season around a moment by shifting it into the server's zone,
 * picking the calendar bounds there and shifting those back to Unix time.
 */
#include "services/game/season/medal_season.h"

#include "engine/base/date_time.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::Services {
namespace {

std::int64_t ZoneOffset() {
    return static_cast<std::int64_t>(CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds());
}

std::int64_t UnixOf(const engine::DateTime& local) {
    return static_cast<std::int64_t>(local.ToUnixSeconds()) - ZoneOffset();
}

} // namespace

MedalSeason MedalSeason::At(std::int64_t nowSeconds) {
    const engine::DateTime local =
        engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(nowSeconds + ZoneOffset()));
    const engine::DateTime start = local.Day() < 16 ? engine::DateTime(local.Year(), local.Month(), 1)
                                                    : engine::DateTime(local.Year(), local.Month(), 16);
    // The end is the next season's first second; from December 16 it is January 1 of the following
    // year.
    const engine::DateTime end = local.Day() < 16 ? engine::DateTime(local.Year(), local.Month(), 16)
                                                  : engine::DateTime(local.Year(), local.Month(), 1).AddMonths(1);
    return {UnixOf(start), UnixOf(end), start.ToString("yyyy-MM-dd HH:mm:ss"), end.ToString("yyyy-MM-dd HH:mm:ss")};
}

MedalSeason MedalSeason::Previous() const {
    // One second before the start lies in the season before, whatever the length of the month.
    return At(startUnix - 1);
}

} // namespace Zarn::Services
