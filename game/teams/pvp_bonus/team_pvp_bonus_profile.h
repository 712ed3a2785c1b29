#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

class TeamMember;

/// The team's weekly PvP chest and its territory season reward. While the week's open window runs
/// every member's PvP kills count for the team, up to a daily cap; the team's total picks the
/// chest's level; once the team's cycle is settled (or while the closing window runs) each member
/// who joined by that week's Monday and made kills may open the chest once.
///
/// Three texts feed it: the player's own "TeamEtc" (which bonus he last received, today's counted
/// kills, the territory season he last claimed), and the own team's "PvpBonus" and "TSRwd", which
/// the team profile hands over on every load of the player's team (and none, resetting that part,
/// when the record lacks them).
class TeamPvpBonusProfile : public JsonProfile,
                            public IProfile,
                            public std::enable_shared_from_this<TeamPvpBonusProfile> {
public:
    /// The player's own chest record, as `ProfileMgr` holds it.
    static std::shared_ptr<TeamPvpBonusProfile> Own();
    static constexpr std::int32_t TEAM_PVP_BONUS_TAG_INIT = 0;
    static constexpr std::int32_t TEAM_PVP_BONUS_TAG_OPENING = 1;
    static constexpr std::int32_t TEAM_PVP_BONUS_TAG_CLOSING = 2;

    /// The team's cycle, from its "PvpBonus" text; always reset first.
    void LoadPvpBonusFieldInTeamTable(const std::optional<std::string>& text);
    /// The team's last territory season reward, from its "TSRwd" text; always reset first.
    void LoadTerritorySeasonReward(const std::optional<std::string>& text);

    std::int32_t BoxId() const { return _boxId; }
    void SetBoxId(std::int32_t value) { _boxId = value; }
    std::int32_t BoxLevel() const { return _boxLevel; }
    void SetBoxLevel(std::int32_t value) { _boxLevel = value; }
    double GetJoinTeamTime() const { return joinTeamTime; }

    bool IsPlayerCanParticipate() const;
    bool IsMemberCanParticipateById(std::int32_t memberId) const;
    /// Whether the member joined no later than this week's Monday 00:00 in the server's zone.
    static bool IsMemberCanParticipate(const TeamMember* member);
    bool HasTeamPvpBonus() const;
    bool IsReceived() const;
    bool IsPlayerCanReceive() const;
    std::int32_t GetTeamMemberKills(std::int32_t memberId) const;
    /// Claims the chest: it stops counting as receivable at once, and counts again when the server
    /// refuses, unless a newer "TeamEtc" arrived meanwhile.
    void RecieveBonus();
    /// The claim's answer: a refusal gives the chest back (`previousBonusId`), unless a "TeamEtc"
    /// text was applied after the claim (`loadsAtClaim` is `TeamEtcLoads` when it was sent).
    void OnBonusAnswered(const JsonRPCResult& reply, std::int32_t previousBonusId, std::int32_t loadsAtClaim);
    std::int32_t TeamEtcLoads() const { return _loads; }
    std::int32_t GetValidTotalKills() const;
    /// Today's counted kills; a new day (in the player's zone) starts at 0.
    std::int32_t GetKillsThisDay();
    /// Adds kills to today's count, never above the daily cap.
    void AddKillsThisDay(std::int32_t kills);
    /// The rank whose territory season reward the player may claim, -1 when he claimed it, 0 when
    /// there is none for him.
    std::int32_t GetTerritorySeasonRewardRank() const;
    engine::Task<JsonRPCResult> ReceiveTerritorySeasonRwd() const;

    std::int32_t currentBonusId = 0;
    double joinTeamTime = 0;
    double realJoinTeamTime = 0;
    std::string monthDayFlag;
    std::int32_t killsThisDay = 0;
    std::int32_t rewardTerritorySeason = 0;

    std::string teamDateFlag;
    std::int32_t teamStatusTag = TEAM_PVP_BONUS_TAG_INIT;
    std::int32_t teamBonusId = 0;
    std::map<std::int32_t, std::int32_t> teamMemberKills;

    std::int32_t territorySeasonId = 0;
    double territorySeasonRwdTimestamp = 0;
    std::int32_t territorySeasonRank = 0;

protected:
    /// The player's own part ("TeamEtc"); a text that is no object changes nothing.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::int32_t _boxId = 0;
    std::int32_t _boxLevel = 0;
    /// Counts the "TeamEtc" texts applied, so that a refused claim knows whether one came since.
    std::int32_t _loads = 0;
};

} // namespace Zarn
