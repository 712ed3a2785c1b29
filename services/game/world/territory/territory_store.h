// The territory war's state in the server's database: one row for every region of the map, the
// teams' money and territory scores, the battles of the week, the war log, the final standings
// of every ended season, and a few counters. Used inside a game call's transaction (or the war's
// own, for what runs on the clock), on the server's thread. Every value reaches SQL bound.
#pragma once

#include "services/store/server_database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// Battle states as the client numbers them (`TerritoryBtState`).
namespace TerritoryState {
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kBid = 1;
constexpr std::int32_t kArranged = 2;
constexpr std::int32_t kFighting = 3;
constexpr std::int32_t kCompleted = 4;
} // namespace TerritoryState

/// One region's live record; the fields are those of the client's region row.
struct RegionRecord {
    std::int32_t id = 0;
    std::int64_t owner = 0;
    std::int32_t bidPrice = 0;
    std::int32_t bidCnt = 0;
    std::int64_t bidder = 0;
    std::int32_t btSeq = 0;
    std::int32_t btState = TerritoryState::kIdle;
    std::int64_t bTime = 0;
    std::int64_t tTime = 0;
    std::int64_t abandonTeam = 0;
    std::int32_t abandonSeq = 0;
};

/// A team's part in the war. The territory score the client reads is the fight and produce
/// scores plus the occupy scores of the regions it holds now.
struct TerritoryTeam {
    std::int64_t teamId = 0;
    std::int64_t money = 0;
    std::int32_t fightScore = 0;
    std::int32_t produceScore = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t draws = 0;
};

/// A battle of the week, arranged when its area's window closed. The joined counts are the
/// members of each side in the battle's group; a side that sent nobody loses without a fight.
struct TerritoryBattle {
    std::int32_t region = 0;
    std::int32_t seq = 0;
    std::int64_t attacker = 0;
    std::int64_t defender = 0; ///< 0: the region's computer guard
    std::int64_t battleTime = 0;
    std::int32_t attackersJoined = 0;
    std::int32_t defendersJoined = 0;
    bool settled = false;
    std::int64_t winner = -1; ///< -1 while unsettled; 0 the guard
};

struct SeasonStanding {
    std::int32_t rank = 0;
    std::int64_t teamId = 0;
    std::string name;
    std::string avatar;
    std::int32_t regions = 0;
    std::int32_t members = 0;
    std::int32_t capacity = 0;
    std::int32_t score = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t draws = 0;
};

struct WarLogRow {
    std::int64_t id = 0;
    std::string content;
    std::int64_t createdAt = 0;
};

/// A team's highest bid that another team's outbid, for its members to be told.
struct ReplacedBid {
    std::int64_t id = 0;
    std::int32_t region = 0;
    std::int32_t seq = 0;
    std::string byName;
};

class TerritoryStore {
public:
    explicit TerritoryStore(ServerDatabase& db);

    std::optional<RegionRecord> Region(std::int32_t id);
    std::vector<RegionRecord> Regions();
    /// Makes a record for every region id that has none.
    void EnsureRegions(const std::vector<std::int32_t>& ids);
    void Save(const RegionRecord& record);

    TerritoryTeam Team(std::int64_t teamId);
    void Save(const TerritoryTeam& team);
    /// Every team with a part in the war.
    std::vector<TerritoryTeam> Teams();
    void ResetScores();

    std::optional<TerritoryBattle> Battle(std::int32_t region, std::int32_t seq);
    std::vector<TerritoryBattle> Battles(std::int32_t seq);
    /// Battles not yet settled, earliest first.
    std::vector<TerritoryBattle> Unsettled();
    void Save(const TerritoryBattle& battle);

    std::int64_t AddLog(const std::string& content, std::int64_t createdAt);
    /// Entries above `afterId` made at `since` or later, newest first, at most `limit`.
    std::vector<WarLogRow> LogsAfter(std::int64_t afterId, std::int64_t since, std::int64_t limit);

    void AddReplaced(std::int64_t teamId, std::int32_t region, std::int32_t seq, const std::string& byName,
                     std::int64_t at);
    /// The team's replaced bids above `afterId`, oldest first.
    std::vector<ReplacedBid> ReplacedAfter(std::int64_t teamId, std::int64_t afterId);

    void SaveStandings(std::int32_t seasonId, const std::vector<SeasonStanding>& standings);
    std::vector<SeasonStanding> Standings(std::int32_t seasonId);

    /// Counters: the region data's "_sn", the steps of the war done so far.
    std::int64_t Meta(const std::string& name, std::int64_t fallback = 0);
    void SetMeta(const std::string& name, std::int64_t value);
    /// A new, higher "_sn" for changed region data.
    std::int64_t NextSerial();

private:
    ServerDatabase& _db;
};

} // namespace Zarn::Services
