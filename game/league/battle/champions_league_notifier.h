#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// Watches, once a second in the hangar, the player's next scheduled champions cup battle, and
/// raises "MSG_HasNewChampionsLeagueNotice" five minutes and again two minutes before it, each at
/// most once per run of the game (a battle first seen inside two minutes gets only the second).
/// It also notices the league day's change, which frees the daily window the player had used and
/// asks for the profile a little later, once the server has turned its day too. Driven every
/// frame by the game environment.
class ChampionsLeagueNotifier {
public:
    static constexpr double NotifyTime_5 = 300.0;
    static constexpr double NotifyTime_2 = 120.0;
    /// Game seconds after a change of day before the profile is asked for.
    static constexpr float kSyncDelay = 80.0f;

    void OnFrame();
    void CheckTBBattle();
    void CheckNewDay();
    static void delay2SyncUserprofile();

    /// The notice keys raised this run: a record's id with "_5" or "_2".
    static const std::vector<std::string>& NotifiedRecord() { return _notifiedRecord; }

private:
    double _nextCheckTime = 0.0;
    static inline std::vector<std::string> _notifiedRecord;
    std::int32_t lastDay = -1;
};

} // namespace Zarn
