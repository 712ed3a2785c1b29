#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"
#include "game/teams/gifts/team_gift.h"
#include "game/teams/team_member.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

class JsonRPCResult;

/// A team as the client knows it: its name, avatar and rules, its members and their titles, the
/// players waiting for admission and those barred for a while, its money and territory scores.
/// `ProfileMgr::Get<TeamProfile>()` is the player's own team, refreshed from every reply that
/// carries "Team" (with "TeamId" beside it); other teams get a fresh instance for each look
/// (`TeamInfoMgr`). The title rules here only decide what the pages offer; the server decides.
///
/// A record that names team 0 changes nothing but the id: the old team's rows stay, and the pages
/// read them only while `UserProfile::InTeam`.
class TeamProfile : public IProfile {
public:
    static constexpr std::int32_t NULL_ID = 0;
    static constexpr std::int32_t TEAMID_NULL = 0;
    /// The event after the player's own team was reloaded (no argument).
    static constexpr const char* kTeamProfileUpdate = "TeamProfileUpdate";
    /// The digits of the tag that pages show after "#".
    static constexpr std::int32_t kTagLength = 6;

    /// Reasons `CanJoin` refuses, in the order they are checked.
    static constexpr std::int32_t kJoinUnavailable = 1;
    static constexpr std::int32_t kJoinClosed = 2;
    static constexpr std::int32_t kJoinFull = 3;
    static constexpr std::int32_t kJoinBlackListed = 4;
    static constexpr std::int32_t kJoinTooFewMedals = 5;

    /// The player's own team, as `ProfileMgr` holds it.
    static std::shared_ptr<TeamProfile> Own();

    /// Reads "Team" of any reply, successful or not, and "_sn" beside it; broadcasts
    /// "TeamProfileUpdate" when the record is the player's own team.
    void LoadProfile(const JsonRPCResult& reply);
    /// Applies one team record; a value that is no object changes nothing.
    void LoadTeam(const engine::Value& record);
    /// Rebuilds `DonationMessages` from the members' open requests in the player's current team.
    void ProcessDonationMsg();

    std::int32_t TeamId() const { return id; }
    std::string TeamTag() const;
    std::int32_t TeamMemberCount() const;
    bool HasTeamMember() const { return !TeamMembers.empty(); }
    const TeamMember* GetTeamMember(std::int32_t memberId) const;
    std::int32_t GetTeamTitle(std::int32_t playerId) const;
    std::int32_t GetTitleCount(std::int32_t titleEnum) const;
    bool IsInTeam(std::int32_t playerId) const;
    bool IsMyTeam(std::int32_t teamId) const { return teamId == id; }
    bool IsCommander() const;
    // The four rights of the deputies and the commander; kept apart so that one can change alone.
    bool CanEditTeam(std::int32_t playerId) const { return IsOfficer(playerId); }
    bool CanSendMail(std::int32_t playerId) const { return IsOfficer(playerId); }
    bool CanInvite(std::int32_t playerId) const { return IsOfficer(playerId); }
    bool CanKickout(std::int32_t playerId) const { return IsOfficer(playerId); }
    bool IsFull() const;
    bool TeamUpgradeable() const;
    bool InPendingList(std::int32_t playerId) const { return PendingList.contains(playerId); }
    std::int32_t PendingListCnt() const { return static_cast<std::int32_t>(PendingList.size()); }
    bool IsInBlackList(std::int32_t playerId) const;
    /// Whether a player with these medals may ask to join, with the first reason that stops him
    /// and, when he is barred, the whole days of the bar that are left.
    bool CanJoin(std::int32_t playerId, std::int32_t medal, std::int32_t& reason, std::int32_t& forbiddenDay) const;
    std::int64_t GetJoinTime(std::int32_t playerId) const;
    std::int64_t GetRealyJoinTime(std::int32_t playerId) const;
    std::int32_t SeasonReward(std::int32_t playerId) const;
    bool HasSeasonReward(std::int32_t playerId) const;
    bool IsEliteTeam() const;
    const std::vector<TeamGift>& GetTeamGifts() const { return TeamGifts; }
    /// The gifts the player may still take a share of: another member's, with shares left, not
    /// yet taken by him, and still open.
    std::int32_t GetCanReceiveTeamGiftCount() const;
    /// The holding score of the squadron's regions of that level.
    std::int32_t GetTerritoryBasicScore(std::int32_t level) const;
    /// The territory score that neither battles nor holding regions brought: what the regions
    /// produced, never below 0.
    std::int32_t GetTerritoryProduceScore() const;

    std::int32_t GetHashCode() const { return id; }
    std::string ToString() const;

    std::int32_t id = NULL_ID;
    std::string TeamName;
    std::string TeamAvatar;
    std::int32_t TeamType = 0;
    std::int32_t TeamRequire = 0;
    std::int32_t TeamCount = 0;
    std::int32_t TeamPoint = 0;
    std::string TeamDesc;
    std::map<std::int32_t, TeamMember> TeamMembers;
    std::int32_t responseTeamMemberCount = 0;
    std::map<std::int32_t, PendingData> PendingList;
    std::map<std::int32_t, double> BlackList;
    std::int32_t Status = 0;
    std::int32_t ConvId = 0;
    std::int32_t SeasonRank = 0;
    /// The open team gifts, newest first.
    std::vector<TeamGift> TeamGifts;
    std::int32_t Money = 0;
    std::int32_t TerritoryScore = 0;
    std::int32_t TerritoryFightScore = 0;
    std::int32_t TerritoryCnt = 0;
    std::int32_t TerritoryRank = 0;
    TeamMember Myself;
    std::int32_t eliteId = 0;
    std::int64_t SN = 0;
    std::vector<engine::ValueDict> DonationMessages;

private:
    bool IsOfficer(std::int32_t playerId) const;
    void LoadMembers(const engine::Value& value);
};

} // namespace Zarn
