#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value.h"
#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/world/territory/data/territory_region_record.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

class JsonRPCResult;
enum class PlaneCategory : std::int32_t;
enum class TerritoryBattleStatus : std::int32_t;

/// The client's copy of the territory war: every region's owner, the week's highest bid and
/// bidder, where its battle stands. Replies and the realtime channel feed it; the map, the
/// territory pages, the battle groups and the marks read regions only through it. It answers the
/// war's questions about squadrons (what one holds, bids for, may attack, may collect) and sends
/// the player's three requests: bid, abandon, collect a region's weekly reward.
///
/// Weeks are keyed by the date of their Monday at UTC+8, yymmdd ("the bid sequence"): bids,
/// battles, abandonments and collected rewards carry it. Records are shared and live until the
/// next login; a reply or push may name only the regions that changed.
///
/// A list of region rows is applied whole or not at all: a malformed row is logged and every
/// record keeps its last good state.
class TerritoryProfile : public IProfile {
public:
    static constexpr const char* kTerritoryUpdate = "MSG_TerritoryUpdate";
    static constexpr const char* kReplaceDeclare = "MSG_HasNewTerritoryReplaceDeclare";
    /// The name of game mode 51, under which the plane for territory battles is remembered.
    static constexpr const char* kPlaneMode = "Territory";

    /// The player's own copy of the war.
    static std::shared_ptr<TerritoryProfile> Own();

    using ReplacedDeclaration = std::pair<std::int32_t, std::string>;

    /// Applies the territory keys of a reply, each when present: "#Territory" (with "_sn"),
    /// "#mTTS", "#mTFS", "#mMNY" and "#replaceDeclare". A fault is logged and ends the load there.
    void LoadProfile(const engine::ValueDict& reply);
    /// Applies region rows and raises "MSG_TerritoryUpdate"; a null list changes nothing. Throws
    /// on a malformed row, with no record changed.
    void LoadTerritoryData(const std::shared_ptr<engine::ValueList>& rows);

    std::int64_t sn() const { return _sn; }
    void SetSn(std::int64_t value) { _sn = value; }
    /// This week's bids of the player's squadron that another outbid, waiting to be shown.
    std::deque<ReplacedDeclaration>& ReplaceQueue() { return _replaceQueue; }

    std::shared_ptr<TerritoryRegionRecord> GetTerritoryRegionRecord(std::int32_t regionId) const;
    /// Every record, in the order the server first named them.
    const std::vector<std::shared_ptr<TerritoryRegionRecord>>& Records() const { return _records; }

    std::vector<std::int32_t> GetOwnTerritory(std::int32_t teamId) const;
    std::int32_t OwnTerritoryCount(std::int32_t teamId) const;
    bool IsOwnTerritory(std::int32_t regionId, std::int32_t teamId) const;
    /// The regions the squadron is this week's highest bidder for, other than its own.
    std::vector<std::int32_t> BidTerritoryList(std::int32_t teamId) const;
    std::int32_t BidTerritoryCount(std::int32_t teamId) const;
    /// The regions the squadron holds or is named bidder of, in any week.
    std::vector<std::int32_t> GetRelateCityIds(std::int32_t teamId) const;
    std::int32_t GetOwnTerritoryCountInArea(std::int32_t teamId, std::int32_t areaTag) const;
    std::int32_t GetOwnTerritoryCountByLev(std::int32_t teamId, std::int32_t level) const;
    /// Whether any region the squadron holds lists the region as a neighbour.
    bool HasAnyOwnTerritoryLinkTo(std::int32_t teamId, std::int32_t regionId) const;
    /// Whether held plus bid regions reach the holding limit, or bids alone the bid limit.
    bool OverflowTerritoryLimit(std::int32_t teamId, std::int32_t teamHonour) const;
    /// Next to a region it holds in the same war area, or of level 1 in an area where it holds none.
    std::vector<std::int32_t> GetCanAttackTerritoryList(std::int32_t teamId) const;
    /// Each region's owner (0 without a record); true when the first is a squadron and all agree.
    bool IsSameTeam(std::vector<std::int32_t>& owners, const std::vector<std::int32_t>& regionIds) const;
    /// The squadron's regions fought for in that week, soonest battle first.
    std::vector<std::int32_t> AllBattleInSeq(std::int32_t teamId, std::int32_t seq) const;
    /// The player's squadron's battles of this week still to come.
    std::int32_t RemainTerritoryBattleCnt() const;
    bool HasAnyBattleForPrepare(std::int32_t teamId) const;
    TerritoryBattleStatus GetTerritoryBattleStatus(std::int32_t teamId, std::int32_t regionId) const;
    /// The region's battle status for a squadron, with the seconds to its next step.
    TerritoryBattleStatus GetTerritoryBattleStatusDetail(std::int32_t teamId, std::int32_t regionId,
                                                         double& seconds) const;
    TerritoryBattleStatus GetTerritoryBattleStatusDetailAt(std::int32_t teamId, std::int32_t regionId, double now,
                                                           double& seconds) const;
    /// Whether a late bid holds the area's declaration open past its nominal close.
    bool AnyTerritoryInBidDefer(std::int32_t areaTag, double timestamp, double& seconds) const;
    std::optional<std::string> ConvertToColor(std::int32_t colourIndex) const;
    /// The plane chosen for the region's battles while it may still fight this week, else none;
    /// `category` is the class the region asks for.
    std::optional<std::string> GetUsefulPlane(std::int32_t regionId, PlaneCategory& category) const;
    // The map's refresh asks for these; the records are always current.
    void RefreshAllTerritory() {}
    void RefreshPartialTerritory(const std::vector<std::int32_t>&) {}

    /// The week key of the week holding `timestamp`.
    static std::int32_t BidSeqAt(double timestamp);
    static std::int32_t GetThisWeekBidSeq();
    static std::int32_t GetLastWeekBidSeq();
    /// This week's issue of the weekly rewards on the wall clock of UTC+8.
    static engine::DateTime GetThisWeekIssueRwdDateTime();
    /// The same moment as Unix seconds.
    static double GetThisWeekIssueRwdTimestamp();
    static double IssueRwdTimestampAt(double timestamp);
    /// Whether this week's rewards are out; `seconds` runs to their issue, or once out to next
    /// week's.
    static bool IsRewardProducedThisWeek(double& seconds);
    /// The weekly rewards the player may collect now, by region; empty without a squadron or
    /// without the player's own member record in it.
    std::map<std::int32_t, std::int32_t> CanReceivedRwdRegion() const;
    std::int32_t GetCanReceiveReward() const;

    static engine::Task<JsonRPCResult> BidTerritory(std::int32_t regionId, std::int32_t price);
    /// Not awaited: the reply updates the regions.
    static void AbandonTerritory(std::int32_t regionId);
    static engine::Task<JsonRPCResult> ReceiveTerritoryReward(std::int32_t regionId);

private:
    static double Now();

    std::vector<std::shared_ptr<TerritoryRegionRecord>> _records;
    std::unordered_map<std::int32_t, std::shared_ptr<TerritoryRegionRecord>> _byId;
    std::deque<ReplacedDeclaration> _replaceQueue;
    std::int64_t _sn = 0;
};

} // namespace Zarn
