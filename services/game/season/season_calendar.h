#pragma once

#include <string>
#include <vector>

namespace Zarn::Services {

/// One configuration file that the login reply hands the client under "ConfigData".
struct ConfigText {
    std::string fileName;
    std::string text;
};

/// The season manual's seasons, planned around the server's own clock so that the game never
/// runs out of dates: four-week seasons from a fixed Monday, numbered from 1, each lending two
/// premium planes for trial. The client gets the season before, the one running and the one
/// after, each with its level track, on top of the shipped "seasonManualMisc".
class SeasonCalendar {
public:
    static constexpr int kSeasonDays = 28;
    static constexpr int kTrackLevels = 40;
    static constexpr int kScorePerLevel = 120;

    /// The id of the season running at that Unix time (1 for any time before the first).
    static int SeasonIdAt(double unixSeconds);
    /// Start of the season as Unix seconds.
    static double SeasonStart(int seasonId);
    /// The files to send at that time: "seasonManualMisc", "seasonManualOverview" and one
    /// "seasonManualReward_<id>" per season listed. `shippedMisc` is the shipped misc file, whose
    /// prices and durations are kept.
    static std::vector<ConfigText> Files(double unixSeconds, const std::string& shippedMisc);
    /// A season's level track in the client's layout ("lv" header, then one row per level).
    static std::string Track(int seasonId);
};

} // namespace Zarn::Services
