#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_cfg_data.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_record.h"

#include <cstdio>
#include <numeric>

namespace Zarn {
namespace {

/// A JSON text's object; none for no text, no JSON or another kind of value.
std::shared_ptr<engine::ValueDict> ObjectOf(const std::optional<std::string>& text) {
    return JsonProfile::ParseOrNone(text).AsDict();
}

} // namespace

std::shared_ptr<TeamPvpBonusProfile> ProfileMgr::TeamPvpBonusProfile() {
    return Get<Zarn::TeamPvpBonusProfile>();
}

void TeamPvpBonusProfile::Load(const std::optional<std::string>& jsonContent) {
    try {
        const auto record = ObjectOf(jsonContent);
        if (record == nullptr)
            return;
        ++_loads;
        currentBonusId = DataUtil::TryGetInt(*record, "bId");
        joinTeamTime = DataUtil::TryGetDouble(*record, "jt");
        realJoinTeamTime = DataUtil::TryGetDouble(*record, "rjt");
        monthDayFlag = DataUtil::TryGetString(*record, "md");
        killsThisDay = DataUtil::TryGetInt(*record, "ks");
        rewardTerritorySeason = DataUtil::TryGetInt(*record, "rts");
    } catch (const std::exception& error) {
        engine::Log::Error(jsonContent.value_or("") + "\n" + error.what());
    }
}

void TeamPvpBonusProfile::LoadPvpBonusFieldInTeamTable(const std::optional<std::string>& text) {
    _boxId = 0;
    _boxLevel = 0;
    teamMemberKills.clear();
    teamDateFlag.clear();
    teamStatusTag = TEAM_PVP_BONUS_TAG_INIT;
    teamBonusId = 0;
    try {
        const auto record = ObjectOf(text);
        if (record == nullptr)
            return;
        teamDateFlag = DataUtil::TryGetString(*record, "dateFlag");
        teamStatusTag = DataUtil::TryGetInt(*record, "tag2");
        teamBonusId = DataUtil::TryGetInt(*record, "bId2");
        // The settled chest as "box id:box level".
        const std::string bonus = DataUtil::TryGetString(*record, "bonus2");
        if (!bonus.empty()) {
            const auto parts = DataUtil::ParseStringList(bonus, ':');
            if (parts.size() >= 2) {
                try {
                    const std::int32_t box = std::stoi(parts[0]);
                    const std::int32_t level = std::stoi(parts[1]);
                    _boxId = box;
                    _boxLevel = level;
                } catch (const std::exception& error) {
                    engine::Log::Warning(bonus);
                    engine::Log::Warning(std::string(" 奖励数据格式不对") + error.what());
                }
            }
        }
        const auto players = DataUtil::TryGetDictionary(record.get(), "players");
        if (players == nullptr)
            return;
        for (const auto& entry : *players)
            teamMemberKills[std::stoi(entry.key)] = std::stoi(entry.value.ToString());
    } catch (const std::exception& error) {
        engine::Log::Error(text.value_or("") + "\n" + error.what());
    }
}

void TeamPvpBonusProfile::LoadTerritorySeasonReward(const std::optional<std::string>& text) {
    territorySeasonId = 0;
    territorySeasonRwdTimestamp = 0;
    territorySeasonRank = 0;
    try {
        const auto record = ObjectOf(text);
        if (record == nullptr)
            return;
        territorySeasonId = DataUtil::TryGetInt(*record, "id");
        territorySeasonRwdTimestamp = DataUtil::TryGetDouble(*record, "tm");
        territorySeasonRank = DataUtil::TryGetInt(*record, "rk");
    } catch (const std::exception& error) {
        engine::Log::Error(text.value_or("") + "\n" + error.what());
    }
}

bool TeamPvpBonusProfile::IsPlayerCanParticipate() const {
    const UserProfile& user = UserProfile::Inst();
    return user.InTeam() && IsMemberCanParticipateById(user.id());
}

bool TeamPvpBonusProfile::IsMemberCanParticipateById(std::int32_t memberId) const {
    return IsMemberCanParticipate(ProfileMgr::Get<TeamProfile>()->GetTeamMember(memberId));
}

bool TeamPvpBonusProfile::IsMemberCanParticipate(const TeamMember* member) {
    if (member == nullptr)
        return false;
    const double monday =
        TimeUtil::GetMondayTimestamp(TeamRecord::ServerNow(), TimeManager::ServerTimezoneOffsetSeconds());
    return static_cast<double>(member->JoinTeamTime) <= monday;
}

bool TeamPvpBonusProfile::HasTeamPvpBonus() const {
    if (teamStatusTag == TEAM_PVP_BONUS_TAG_CLOSING && _boxId > 0)
        return true;
    return CfgDataCollection::GetTeamPvpBonusCfgData()->IsClosing();
}

bool TeamPvpBonusProfile::IsReceived() const {
    return teamStatusTag == TEAM_PVP_BONUS_TAG_CLOSING && currentBonusId >= teamBonusId;
}

bool TeamPvpBonusProfile::IsPlayerCanReceive() const {
    return HasTeamPvpBonus() && !IsReceived() && IsPlayerCanParticipate() &&
           GetTeamMemberKills(UserProfile::Inst().id()) > 0;
}

std::int32_t TeamPvpBonusProfile::GetTeamMemberKills(std::int32_t memberId) const {
    const auto found = teamMemberKills.find(memberId);
    return found == teamMemberKills.end() ? 0 : found->second;
}

void TeamPvpBonusProfile::RecieveBonus() {
    if (!IsPlayerCanReceive())
        return;
    const std::int32_t before = currentBonusId;
    const std::int32_t loads = _loads;
    currentBonusId = teamBonusId;
    const std::weak_ptr<TeamPvpBonusProfile> self = weak_from_this();
    AsyncRPCExtensions::OnRequestCompleted(Client::BlockedRequest("MapLogic:ReceiveTeamPvpBonus"),
                                           [self, before, loads](const JsonRPCResult& reply) {
                                               if (const auto profile = self.lock())
                                                   profile->OnBonusAnswered(reply, before, loads);
                                           });
}

void TeamPvpBonusProfile::OnBonusAnswered(const JsonRPCResult& reply, std::int32_t previousBonusId,
                                          std::int32_t loadsAtClaim) {
    // An unchanged "TeamEtc" is not applied again, so only a newer one may stand for the server.
    if (!reply.Success() && _loads == loadsAtClaim)
        currentBonusId = previousBonusId;
}

std::int32_t TeamPvpBonusProfile::GetValidTotalKills() const {
    if (!UserProfile::Inst().InTeam())
        return 0;
    return std::accumulate(teamMemberKills.begin(), teamMemberKills.end(), 0,
                           [](std::int32_t sum, const auto& entry) { return sum + entry.second; });
}

std::int32_t TeamPvpBonusProfile::GetKillsThisDay() {
    if (!TimeManager::Exist())
        return killsThisDay;
    const engine::DateTime today = TimeManager::Inst()->ClientTrustyNowTime();
    char flag[8];
    std::snprintf(flag, sizeof flag, "%02d%02d", today.Month(), today.Day());
    if (monthDayFlag != flag) {
        monthDayFlag = flag;
        killsThisDay = 0;
    }
    return killsThisDay;
}

void TeamPvpBonusProfile::AddKillsThisDay(std::int32_t kills) {
    killsThisDay = std::min(killsThisDay + kills, CfgDataCollection::GetTeamPvpBonusCfgData()->KillsLimitPerDay());
}

std::int32_t TeamPvpBonusProfile::GetTerritorySeasonRewardRank() const {
    if (territorySeasonId <= 0)
        return 0;
    if (territorySeasonRank > 0 && realJoinTeamTime < territorySeasonRwdTimestamp)
        return rewardTerritorySeason < territorySeasonId ? territorySeasonRank : -1;
    return 0;
}

engine::Task<JsonRPCResult> TeamPvpBonusProfile::ReceiveTerritorySeasonRwd() const {
    return Client::BlockedRequest("TerritoryLogic:ReceiveTSRwd");
}

std::shared_ptr<TeamPvpBonusProfile> TeamPvpBonusProfile::Own() {
    return ProfileMgr::Get<TeamPvpBonusProfile>();
}

} // namespace Zarn
