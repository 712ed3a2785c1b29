#pragma once

#include "services/game/game_call.h"
#include "services/game/season/season_calendar.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn::Services {

/// Why the server refuses a season manual request; each has its text ("RequestResult_" and the code).
namespace SznManCodes {
/// The record's season is not the one running: claims and purchases wait for the rollover.
constexpr std::int32_t kOtherSeason = -24101;
/// The level is not on the season's track, or its reward of that track is empty.
constexpr std::int32_t kNoSuchReward = -24102;
/// The score does not reach the level, or the schedule has not opened it yet.
constexpr std::int32_t kNotReached = -24103;
/// The reward was received already.
constexpr std::int32_t kReceived = -24104;
/// The privileged track needs the season's privilege.
constexpr std::int32_t kNoPrivilege = -24105;
/// A bought level beyond what the schedule opens today.
constexpr std::int32_t kDayLimit = -24106;
/// The track's last level is held already.
constexpr std::int32_t kLastLevel = -24107;
/// Not a theme plane of the running season, or its trial was started already.
constexpr std::int32_t kNoTrial = -24108;
/// Below the player level that opens the season manual.
constexpr std::int32_t kLocked = -24109;
/// Nothing to claim.
constexpr std::int32_t kNothingToClaim = -24110;
} // namespace SznManCodes

/// The player's season manual record as the server keeps it, the "SznMan" text the client reads:
/// "sc" the season score, "ti" the privilege ticket, "id" the record's season, "dwc"/"lwt" the
/// wins of the day of the last win and its time, "task", "recLev" the received bits per level
/// (1 the free track, 2 the privileged one), "expPln" the trial starts, "tre" the treasure's
/// batches and "lgt" its last gain. Keys keep the order they were written in.
///
/// The record is loaded at construction and written back by `Save`. Levels, the schedule and the
/// rewards are the season calendar's; a day is the player's own (his zone offset).
class SznManRecord {
public:
    explicit SznManRecord(GameCall& call);

    double Now() const { return _now; }
    std::int32_t RecordSeason() const;
    std::int32_t RunningSeason() const;
    std::int32_t Score() const;
    std::int32_t Ticket() const;
    bool HasPrivilege() const;
    /// The level the score reaches on the record's season's track (1 at the least).
    std::int32_t Level() const;
    std::int32_t MaxLevel() const;
    /// The highest level the schedule opens today, with the privilege's head start.
    std::int32_t UnlockMaxLevel() const;
    std::int32_t ReceivedBits(std::int32_t level) const;
    const SeasonCalendar::Level* LevelRow(std::int32_t level) const;
    /// Wins counted on today's date; 0 when the last win was on another day.
    std::int32_t DailyWinCount() const;
    /// Whether the whole track is open and reached by a holder of the first ticket.
    bool IsTreasureOpen() const;

    /// Moves the record to the running season when a later one runs: the old season's score,
    /// claims, ticket and trials end. True when it moved.
    bool Refresh();
    void AddScore(std::int32_t score);
    /// Counts a won battle into the day's wins.
    void CountWin();
    void SetReceived(std::int32_t level, std::int32_t bits);
    void StartTrial(const std::string& planeCode);
    double TrialStart(const std::string& planeCode) const;

    /// Acknowledges a season manual page in the page record ("SMO" the opening, "SMTO" the
    /// treasure's opening) for the record's season; false for a key that is none of these.
    static bool AcknowledgePage(GameCall& call, const std::string& key, engine::ValueDict& pageRecord);

    /// The raw record, for the fields other families keep in it.
    engine::ValueDict& Raw() { return _record; }
    /// Writes the record back as the changed "SznMan" key when it changed.
    void Save();

    static constexpr const char* kProfileKey = "SznMan";
    /// Score of a won and a lost battle.
    static constexpr std::int32_t kWinScore = 60;
    static constexpr std::int32_t kLossScore = 20;

private:
    std::int32_t Int(const char* key) const;
    engine::ValueDict& Object(const char* key);
    void StartSeason(std::int32_t seasonId);

    GameCall& _call;
    engine::ValueDict _record;
    std::string _before;
    double _now;
    std::vector<SeasonCalendar::Level> _levels;
};

} // namespace Zarn::Services
