#pragma once

#include "engine/storage/sql_value.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

class ServerDatabase;

/// One round of a league series as the server keeps it; the client reads it as a battle record.
struct LeagueRecord {
    std::int32_t season = 0;
    std::int32_t battleId = 0;
    std::int32_t groupId = 0;
    std::int32_t stage = 0;
    std::int32_t gameMode = 0;
    std::int32_t state = 0;
    std::int64_t attacker = 0;
    std::int64_t defender = 0;
    std::int64_t winner = 0;
    std::int64_t riser = 0;
    std::int64_t battleTime = 0;
    std::string attackerPlane;
    std::string defenderPlane;
    std::int32_t attackerScore = 0;
    std::int32_t defenderScore = 0;

    /// The record id: season, slot and stage, the stage standing once in it.
    std::string Id() const;
    std::int32_t Round() const { return stage % 10; }
    /// The battle id of the series' third round, under which stakes on the series are filed.
    std::int32_t SeriesBattleId() const { return battleId - Round() + 3; }
    bool Finished() const;
};

/// One stake of gold, as the client reads it under "ChampionsStakeInfos".
struct LeagueStake {
    std::int64_t id = 0;
    std::int32_t season = 0;
    std::int64_t playerId = 0;
    std::int32_t stakeId = 0;
    std::int64_t stakePlayer = 0;
    std::int32_t type = 0;
    std::int32_t gold = 0;
    double multiple = 0.0;
    std::int32_t groupId = 0;
    std::int32_t stage = 0;
    std::int32_t result = 0;
    std::int32_t received = 0;
};

struct LeagueDaily {
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t battleIndex = 0;
};

/// The league's tables: the qualifying ladder and the day's counters per season and player, the
/// rounds of the bracket, the stakes, and each player's final rank with the state of its reward.
/// The players who joined a scheduled round before its hour, and the room it is flown in once
/// the hour came with every player of it there. Kept with the league, so that a restart of the
/// server or of a client finds who came and which room runs.
struct LeagueJoinedRound {
    struct Member {
        std::string clientId;
        std::int64_t playerId = 0;
        /// The actor properties he joined with, as JSON.
        std::string actor;
    };
    std::int32_t season = 0;
    std::int32_t battleId = 0;
    std::vector<Member> members;
    std::string room;
};

class LeagueStore {
public:
    explicit LeagueStore(ServerDatabase& db);

    std::int32_t Score(std::int32_t season, std::int64_t playerId);
    void AddScore(std::int32_t season, std::int64_t playerId, std::int32_t score);
    /// The ladder, best first (ties by who scored first), at most `limit` players.
    std::vector<std::pair<std::int64_t, std::int32_t>> Ladder(std::int32_t season, std::int32_t limit);
    /// The player's place on the ladder; 0 when he has no score.
    std::int32_t LadderRank(std::int32_t season, std::int64_t playerId);
    LeagueDaily Daily(std::int32_t season, std::int64_t playerId, std::int64_t day);
    void SetDaily(std::int32_t season, std::int64_t playerId, std::int64_t day, const LeagueDaily& daily);

    void PutRecord(const LeagueRecord& record);
    std::optional<LeagueRecord> Record(std::int32_t season, std::int32_t battleId);
    /// The season's rounds in battle-id order.
    std::vector<LeagueRecord> Records(std::int32_t season);

    std::int64_t AddStake(const LeagueStake& stake);
    std::vector<LeagueStake> Stakes(std::int32_t season, std::int64_t playerId);
    std::vector<LeagueStake> StakesOn(std::int32_t season, std::int32_t stakeId);
    std::optional<LeagueStake> Stake(std::int64_t playerId, std::int64_t id);
    void SetStakeResult(std::int64_t id, std::int32_t result);
    void SetStakeReceived(std::int64_t id);
    /// {battle key, player, stakes}: the stakes each side of a series, or each candidate, drew.
    std::vector<std::tuple<std::int32_t, std::int64_t, std::int32_t>> StakeCounts(std::int32_t season);

    /// A player's client joins a round (again: with new actor properties).
    void Join(std::int32_t season, std::int32_t battleId, const std::string& clientId, std::int64_t playerId,
              const std::string& actor);
    /// The client leaves the rounds it joined whose room is not open yet; false when it was in none.
    bool LeaveUnstarted(const std::string& clientId);
    std::vector<LeagueJoinedRound> JoinedRounds();
    void SetJoinedRoom(std::int32_t season, std::int32_t battleId, const std::string& room);
    void DropJoined(std::int32_t season, std::int32_t battleId);
    /// The players who came to a round.
    std::vector<std::int64_t> JoinedPlayers(std::int32_t season, std::int32_t battleId);

    /// The final rank and its reward state (1 waiting, 2 collected); none before the season ends.
    std::optional<std::pair<std::int32_t, std::int32_t>> Result(std::int32_t season, std::int64_t playerId);
    void SetResult(std::int32_t season, std::int64_t playerId, std::int32_t rank, std::int32_t state);
    std::vector<std::pair<std::int64_t, std::int32_t>> Results(std::int32_t season);

    /// Whether the bracket was brought up to this league time with nothing left to do, and no
    /// record of the cup written since: then nothing can have come due.
    bool CaughtUp(std::int64_t leagueNow);
    /// Notes that bringing the bracket up to this time found nothing to do.
    void SetCaughtUp(std::int64_t leagueNow);
    /// Writes to the cup's records on this database so far.
    std::uint64_t Writes();

private:
    int Write(std::string_view sql, std::initializer_list<engine::SqlValue> values);

    ServerDatabase& _db;
};

} // namespace Zarn::Services
