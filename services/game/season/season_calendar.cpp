/*
 * Computes the whole season plan from a fixed first start and a fixed season length, with no
 * stored state. A time gives a season id, and the id gives the start, the trial planes and the
 * level rows. The same rows serve the server's manual record directly and, written out by Track,
 * the config texts that Files assembles, so a change to scores or rewards in Levels reaches both.
 * Changing the first start or the length renumbers the seasons that stored records refer to.
 */
#include "services/game/season/season_calendar.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zarn::Services {

namespace {

// Monday 2026-01-05 00:00 in UTC+8, the zone the season files are written in.
constexpr double kFirstSeasonStart = 1767542400.0;
// Added before formatting, so that the first season's start reads 2026-01-05 00:00:00 in the
// files.
constexpr double kPlanZoneSeconds = 8 * 3600.0;
constexpr double kDaySeconds = 86400.0;
// The overview shows the season for its first week.
constexpr double kOverviewHours = 7 * 24.0;
// The premium planes that seasons lend out on trial, two a season in turn.
constexpr const char* kThemePlanes[] = {"B08", "A103", "B114", "A301", "A302", "S02"};
constexpr int kThemePlaneCount = sizeof(kThemePlanes) / sizeof(kThemePlanes[0]);

std::string PlanTime(double unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds + kPlanZoneSeconds).ToString("yyyy-MM-dd HH:mm:ss");
}

// The free track pays gold and experience every level; the privileged track pays diamonds, rare
// parts, chest keys and, every tenth level, a chest, the last level's the largest. Level 1's privileged reward is
// empty: the privilege is sold on what comes after.
std::string FreeReward(int level) {
    // Level 3 pays gold:550 and level 4 pays T1:100.
    return level % 2 == 0 ? fmt::format("T1:{}", 60 + 10 * level) : fmt::format("gold:{}", 400 + 50 * level);
}

std::string PrivilegedReward(int level) {
    if (level == 1)
        return {};
    // The order of the tests settles levels that fit several rules: the last level comes before
    // the tens, the tens before the fives and the fives before the threes. So level 15 gives a key
    // and not diamonds, level 12 gives diamond:32, and level 7, which fits none, gives A2:3
    // because 7 / 4 rounds down to 1.
    if (level == SeasonCalendar::kTrackLevels)
        return "chest-14:1";
    if (level % 10 == 0)
        return "chest-13:1";
    if (level % 5 == 0)
        return "CKey:1";
    if (level % 3 == 0)
        return fmt::format("diamond:{}", 20 + level);
    return fmt::format("A2:{}", 2 + level / 4);
}

} // namespace

int SeasonCalendar::SeasonIdAt(double unixSeconds) {
    const double elapsed = unixSeconds - kFirstSeasonStart;
    // Times before the first season count as season 1, so an id is never below 1.
    if (elapsed < 0)
        return 1;
    // The exact second of a season's start already belongs to that season.
    return 1 + static_cast<int>(std::floor(elapsed / (kSeasonDays * kDaySeconds)));
}

double SeasonCalendar::SeasonStart(int seasonId) {
    return kFirstSeasonStart + (seasonId - 1) * kSeasonDays * kDaySeconds;
}

std::vector<std::string> SeasonCalendar::ThemePlaneList(int seasonId) {
    // Seasons 1, 2 and 3 start at index 0, 2 and 4, and season 4 is back at 0. Raising the id to
    // at least 1 keeps the index from going negative.
    const int first = (2 * (std::max(1, seasonId) - 1)) % kThemePlaneCount;
    return {kThemePlanes[first], kThemePlanes[(first + 1) % kThemePlaneCount]};
}

std::vector<SeasonCalendar::Level> SeasonCalendar::Levels(int seasonId) {
    std::vector<Level> levels;
    for (int level = 1; level <= kTrackLevels; ++level) {
        // Level 1 needs no score in any season. From season 4 each further level costs 10 more, so
        // level 11 needs 100 points more there than in season 3.
        const int score = (level - 1) * kScorePerLevel + (seasonId > 3 ? (level - 1) * 10 : 0);
        levels.push_back({level, score, PrivilegedReward(level), FreeReward(level)});
    }
    return levels;
}

std::string SeasonCalendar::Track(int seasonId) {
    engine::ValueDict track;
    // Names the columns of the rows below and has to keep their order: score, privileged reward,
    // free reward. Level 1 becomes "0//gold:450", its privileged column being empty.
    track.Set("lv", "sc/r1/r2");
    for (const Level& level : Levels(seasonId))
        track.Set(std::to_string(level.level), fmt::format("{}/{}/{}", level.score, level.privileged, level.free));
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(track))));
}

std::vector<ConfigText> SeasonCalendar::Files(double unixSeconds, const std::string& shippedMisc) {
    const int current = SeasonIdAt(unixSeconds);
    // The shipped settings are kept and only their "season" entry is replaced; if the text does
    // not hold an object, a new one is started.
    std::shared_ptr<engine::ValueDict> misc = engine::Json::Parse(shippedMisc).AsDict();
    if (!misc)
        misc = std::make_shared<engine::ValueDict>();
    auto seasons = std::make_shared<engine::ValueList>();
    auto overview = std::make_shared<engine::ValueList>();
    std::vector<ConfigText> files;
    // Covers the previous, the current and the next season; during season 1 there is no previous
    // one and only two are written.
    for (int id = std::max(1, current - 1); id <= current + 1; ++id) {
        engine::ValueDict season;
        season.Set("id", id);
        // Runs from 1 to 4 and starts over, so season 5 has 1 again.
        season.Set("nb", (id - 1) % 4 + 1);
        season.Set("s", PlanTime(SeasonStart(id)));
        season.Set("d", kSeasonDays);
        const std::vector<std::string> planes = ThemePlaneList(id);
        season.Set("pln", planes[0] + "," + planes[1]);
        seasons->Add(engine::Value(std::make_shared<engine::ValueDict>(std::move(season))));

        engine::ValueDict period;
        period.Set("id", id);
        period.Set("tag", "season");
        period.Set("s", PlanTime(SeasonStart(id)));
        period.Set("h", kOverviewHours);
        overview->Add(engine::Value(std::make_shared<engine::ValueDict>(std::move(period))));

        files.push_back({"seasonManualReward_" + std::to_string(id), Track(id)});
    }
    misc->Set("season", engine::Value(seasons));
    files.push_back({"seasonManualMisc", engine::Json::Write(engine::Value(misc))});
    files.push_back({"seasonManualOverview", engine::Json::Write(engine::Value(overview))});
    return files;
}

} // namespace Zarn::Services
