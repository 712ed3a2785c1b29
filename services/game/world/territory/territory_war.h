// The territory war of the server: the weekly calendar brought up to the server's clock, and the
// region data as the client reads it.
//
// The week, on the territory clock (UTC+8, from Monday 00:00):
// - In an area's declaration window, commanders and deputy commanders bid team money for regions
//   ("TerritoryLogic:BidTerritory"). The highest bid holds its money; an outbid team gets its
//   money back at once. A bid in the window's last minute, or after its nominal close while the
//   region is still open, keeps that region open until the start of the second minute after it.
// - When a region's window has shut, its battle is arranged: the highest bidder against the
//   owner, or the region's computer guard, at the area's battle hour.
// - At the battle hour a side that sent nobody into the battle's group loses without a fight:
//   the server settles it at once and tells both teams' members with "QuickFinish_TB". The
//   region's guard and the server's own squadrons are flown by computer pilots and never stay
//   away. A battle that both sides fly is fought in a room of game mode 51, whose result settles
//   it; one that no room settled by its end is a draw, and the owner keeps the region.
// - A settled battle scores for both teams by the region's score columns, hands the region to a
//   winning attacker and leaves a battle chest (box 30100 + the region's level) with every member
//   of the winning team.
// - At the weekly reward hour every held region adds its output score to its owner; members
//   claim the region's reward themselves ("TerritoryLogic:ReceiveTerritoryReward").
// - When a four-week season ends, the teams are ranked by territory score, the standings kept,
//   each ranked team's season reward offered to its members, every region freed and every score
//   cleared; online players hear "TerritorySeasonReset".
//
// Region rows (replies' "#Territory", the pushes' and "GetTerritoryData"'s "data"), 15 values:
// [id, owner, bidPrice, bidCnt, bidder, btSeq, btState, bTime, tTime, abandonment
// ("{\"team\":..,\"abSeq\":..}" or ""), owner's name, owner's avatar, colour index, bidder's name,
// bidder's avatar]. Once a battle is arranged, bidCnt counts its joined members, the defenders'
// in the hundreds and the attackers' in the units. Every change moves "_sn" up and is pushed as
// "UpdateTerritoryData" to the links that subscribed ("SubsTerritoryData"); rules that the owner
// replaces while the server runs reach them as "SyncTerritoryMisc" {"host", "content"}.
#pragma once

#include "services/game/world/territory/territory_rules.h"
#include "services/game/world/territory/territory_store.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

class TerritoryWar {
public:
    /// The box id of a region's battle chest is this plus the region's level.
    static constexpr std::int32_t kBattleBoxBase = 30100;

    explicit TerritoryWar(ServerContext& server);

    ServerContext& Server() { return _server; }
    TerritoryStore& Store() { return _store; }
    const TerritoryRules& Rules() const { return *_rules; }
    WarRegion Region() const { return _region; }
    std::int64_t Now() const { return _now; }
    std::int32_t SeasonId() const { return _seasonId; }
    /// Whether the season plays on the new map ("territory") rather than the first one.
    bool NewMap() const { return _newMap; }
    std::int32_t ThisWeek() const;

    /// Brings the war up to the server's clock. Does nothing while the tables are missing.
    void Advance();

    /// The region's record, as stored.
    std::optional<RegionRecord> Record(std::int32_t id) { return _store.Region(id); }
    /// Marks a region as changed: its row goes into the next push and reply.
    void Touch(std::int32_t id) { _changed.insert(id); }
    void Save(const RegionRecord& record) {
        _store.Save(record);
        Touch(record.id);
    }

    /// Whether a region's window is open now, given its record.
    bool InBidWindow(const TerritoryCfgItem& region, const RegionRecord& record) const;
    /// The regions a team holds.
    std::vector<std::int32_t> Owned(std::int64_t teamId);
    /// The regions a team holds the highest bid of this week without owning them.
    std::vector<std::int32_t> BidFor(std::int64_t teamId);
    /// Whether a team may attack the region by the map: next to one of its regions, or, in an
    /// area where it holds nothing, of level 1.
    bool Reachable(std::int64_t teamId, const TerritoryCfgItem& region);

    /// Whether the team won last season, and so may not declare war on outer regions.
    bool IsElite(std::int64_t teamId);

    /// The row the client reads of a record.
    engine::Value Row(const RegionRecord& record);
    /// Every region's row, in table order.
    engine::Value AllRows();
    /// A team's territory score: fight and produce scores and the occupy scores it holds now.
    std::int32_t Score(std::int64_t teamId);

    /// Settles a battle its room decided: the winning team (the defender keeps the region on a
    /// draw). Nothing for a battle already settled.
    void SettleFought(std::int32_t region, std::int32_t seq, std::int64_t winner);

    /// A war log entry {"kind": [values]}.
    void Log(const std::string& kind, std::vector<engine::Value> values);
    /// Tells a team's online members (when `teamId` is a team).
    void TellTeam(std::int64_t teamId, const engine::ValueDict& push);

    /// Sends the changed rows to the subscribed links with a new "_sn" and answers them, with the
    /// same "_sn", in `reply` when one is given. Call once the work is done.
    void Publish(engine::ValueDict* reply);

    /// Links that follow the region data ("SubsTerritoryData"), with the host they named.
    static void Subscribe(ServerContext& server, const std::string& clientId, const std::string& host);
    /// Runs `Advance` in a transaction of its own and publishes, for the server's clock.
    static void OnClock(ServerContext& server);
    /// Sends new rules to the links ("SyncTerritoryMisc") when the owner has replaced them since
    /// the war was last published.
    static void TellNewRules(ServerContext& server);

private:
    void AdvanceSeason();
    void FreeRegionsOfGoneTeams();
    void ArrangeClosedWindows();
    void SettleDueBattles();
    void IssueWeeklyScores();
    void SeededTeamsBid();
    void Settle(TerritoryBattle& battle, RegionRecord& record, const TerritoryCfgItem& region);
    std::string TeamName(std::int64_t teamId);
    std::int32_t TeamAvatar(std::int64_t teamId);

    ServerContext& _server;
    TerritoryStore _store;
    std::int64_t _now = 0;
    std::int32_t _seasonId = 0;
    bool _newMap = false;
    WarRegion _region = WarRegion::Global;
    std::shared_ptr<const TerritoryRules> _rules;
    std::set<std::int32_t> _changed;
    std::vector<std::pair<std::string, engine::ValueDict>> _pushes;
    bool _seasonReset = false;
};

} // namespace Zarn::Services
