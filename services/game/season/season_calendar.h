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
/// runs out of dates: six-week seasons from a fixed Monday, numbered from 1, each lending two
/// premium planes for trial. Six weeks open the whole track to a player without the privilege. The client gets the
/// season before, the one running and the one after, each with its level track, on top of the shipped
/// "seasonManualMisc".
class SeasonCalendar {
public:
    static constexpr int kSeasonDays = 42;
    static constexpr int kTrackLevels = 50;
    static constexpr int kScorePerLevel = 120;

    /// One level of a season's track: its minimum score and its two rewards ("" for none).
    struct Level {
        int level = 0;
        int score = 0;
        std::string privileged;
        std::string free;
    };

    /// The id of the season running at that Unix time (1 for any time before the first).
    static int SeasonIdAt(double unixSeconds);
    /// Start of the season as Unix seconds.
    static double SeasonStart(int seasonId);
    /// The files to send at that time: "seasonManualMisc", "seasonManualOverview" and one
    /// "seasonManualReward_<id>" per season listed. `shippedMisc` is the shipped misc file, whose
    /// prices and durations are kept.
    static std::vector<ConfigText> Files(double unixSeconds, const std::string& shippedMisc);
    /// The season's two theme planes, in the order the client lists them.
    static std::vector<std::string> ThemePlaneList(int seasonId);
    /// A season's levels, level 1 first.
    static std::vector<Level> Levels(int seasonId);
    /// A season's level track in the client's layout ("lv" header, then one row per level).
    static std::string Track(int seasonId);
};

} // namespace Zarn::Services
