/*
 * Holds a team's state and answers the pages' questions about it. LoadProfile takes the team out
 * of a server reply and passes it to LoadTeam, which merges the record into the fields, has
 * LoadMembers replace the member map and ends by rebuilding the donation messages from that map.
 * For most fields a missing key means unchanged, so partial records can be applied to a profile
 * already filled. The queries read the resulting maps, and those about titles, join times and
 * rewards go through GetTeamMember. Loading the player's own team also feeds the shared
 * TeamPvpBonusProfile.
 */
#include "game/teams/team_profile.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/core/data/data_util.h"
#include "game/core/data/tag_utils.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/json_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/json_rpc_result.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_record.h"
#include "game/teams/team_status_enum.h"
#include "game/teams/team_title_enum.h"
#include "game/teams/team_type_enum.h"
#include "game/world/territory/season_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Zarn {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr std::int32_t kDonationMessageType = 0;

/// A key parsed as a player id; none for a key that is not a whole number.
std::optional<std::int32_t> PlayerIdOf(const std::string& key) {
    try {
        std::size_t used = 0;
        const std::int32_t value = std::stoi(key, &used);
        // stoi stops quietly at the first character that is no digit, so "12ab" gives 12 with used
        // at 2 of 4 and is rejected here. Text without a number and numbers out of range throw
        // types derived from logic_error, caught below.
        if (used == key.size())
            return value;
    } catch (const std::logic_error&) {
    }
    return std::nullopt;
}

/// Reads an integer field only when the record has it; a value that does not read keeps the old.
void ReadInt(const engine::ValueDict& record, const char* key, std::int32_t& field) {
    if (record.Contains(key))
        field = DataUtil::TryGetInt(record, key, field);
}

void ReadText(const engine::ValueDict& record, const char* key, std::string& field) {
    // Unlike ReadInt, this passes no fallback, so a key that is present replaces the old text.
    if (record.Contains(key))
        field = DataUtil::TryGetString(record, key);
}

PendingData PendingFrom(std::int32_t playerId, const engine::ValueDict& entry) {
    PendingData data;
    data.id = playerId;
    data.name = DataUtil::TryGetString(entry, "name");
    data.time = DataUtil::TryGetLong(entry, "time");
    data.medal = DataUtil::TryGetInt(entry, "medal");
    data.avatar = DataUtil::TryGetString(entry, "avatar");
    data.vipTime = DataUtil::TryGetLong(entry, "Vip");
    data.hasSMPrivilege = DataUtil::TryGetInt(entry, "SMT") == 1;
    return data;
}

} // namespace

std::shared_ptr<TeamProfile> ProfileMgr::TeamProfile() {
    // Inside this method the plain name TeamProfile means the method itself, so the type needs its
    // namespace.
    return Get<Zarn::TeamProfile>();
}

void TeamProfile::LoadProfile(const JsonRPCResult& reply) {
    const engine::Value* team = reply.TryGetValue("Team");
    if (team == nullptr)
        return;
    // The catch stays inside this method so that a faulty record still lets "_sn" be read and the
    // update be broadcast below.
    try {
        LoadTeam(*team);
    } catch (const std::exception& error) {
        // What was read before the fault stays; the next record of the team replaces it.
        engine::Log::Exception(error, "Team");
    }
    // An "_sn" that is no integer keeps the previous SN.
    if (const engine::Value* sn = reply.TryGetValue("_sn"))
        SN = sn->TryToInt64().value_or(SN);
    // Compared after the load, because the record may have changed id. A profile of another team
    // loads without the event.
    if (id == UserProfile::Inst().TeamId())
        Messenger<>::Broadcast(kTeamProfileUpdate, MessengerMode::DontRequireListener);
}

void TeamProfile::LoadTeam(const engine::Value& value) {
    const auto record = value.AsDict();
    if (record == nullptr)
        return;
    const engine::ValueDict& r = *record;
    // A record without "id" updates the team already held; in a profile that has no team yet, id
    // is still NULL_ID and the load ends below.
    if (r.Contains("id"))
        id = DataUtil::TryGetInt(r, "id");
    if (id == NULL_ID)
        return;

    ReadText(r, "TeamName", TeamName);
    ReadText(r, "TeamAvatar", TeamAvatar);
    ReadInt(r, "TeamType", TeamType);
    ReadInt(r, "TeamPoint", TeamPoint);
    ReadInt(r, "TeamRequire", TeamRequire);
    ReadInt(r, "TeamCount", TeamCount);
    ReadInt(r, "TeamMemberCount", responseTeamMemberCount);
    ReadText(r, "TeamDesc", TeamDesc);

    // When the key is present the list is replaced, not merged, so a text that does not parse to
    // an object leaves it empty. Each value is the server time at which the bar ends; one that is
    // no number becomes 0, which counts as already over.
    if (r.Contains("BlackList")) {
        BlackList.clear();
        const engine::Value parsed = JsonProfile::ParseOrNone(TeamRecord::Text(r, "BlackList"));
        if (const auto entries = parsed.AsDict())
            for (const auto& entry : *entries)
                if (const auto player = PlayerIdOf(entry.key))
                    BlackList[*player] = entry.value.TryToDouble().value_or(0.0);
    }
    if (r.Contains("PendingList")) {
        PendingList.clear();
        const engine::Value parsed = JsonProfile::ParseOrNone(TeamRecord::Text(r, "PendingList"));
        if (const auto entries = parsed.AsDict())
            for (const auto& entry : *entries) {
                const auto player = PlayerIdOf(entry.key);
                // An entry needs both a numeric key and an object as its value; otherwise it is
                // skipped and the rest still load.
                if (const auto pending = entry.value.AsDict(); player && pending)
                    PendingList[*player] = PendingFrom(*player, *pending);
            }
    }
    if (const engine::Value* members = r.Find("TeamMembers"))
        LoadMembers(*members);
    if (const engine::Value* gifts = r.Find("TeamGift")) {
        TeamGifts.clear();
        if (const auto list = gifts->AsList())
            for (const engine::Value& element : *list)
                if (auto gift = TeamGift::Load(element))
                    TeamGifts.push_back(std::move(*gift));
        // Gifts with equal times are ordered by descending id; std::sort does not keep equal
        // elements in place, so without this their order could change between loads.
        std::sort(TeamGifts.begin(), TeamGifts.end(), [](const TeamGift& a, const TeamGift& b) {
            return a.Time != b.Time ? a.Time > b.Time : a.id > b.id;
        });
    }

    ReadInt(r, "SeasonRank", SeasonRank);
    ReadInt(r, "Status", Status);
    // Every record of the own team names its chat; one without it has none.
    ConvId = DataUtil::TryGetInt(r, "ConvId");

    // The bonus profile is shared and describes the player's own team, so looking at another team
    // must not overwrite it. Both loaders run even when the record lacks their key, and then
    // receive an empty optional.
    if (id == UserProfile::Inst().TeamId()) {
        const auto bonus = ProfileMgr::Get<TeamPvpBonusProfile>();
        bonus->LoadPvpBonusFieldInTeamTable(TeamRecord::Text(r, "PvpBonus"));
        bonus->LoadTerritorySeasonReward(TeamRecord::Text(r, "TSRwd"));
    }

    ReadInt(r, "Money", Money);
    if (const auto territory = DataUtil::TryGetDictionary(record.get(), "Territory")) {
        // The four territory values are taken together or not at all, so count, scores and rank
        // come from the same record.
        if (territory->Contains("TC") && territory->Contains("TTS") && territory->Contains("TFS") &&
            territory->Contains("TR")) {
            TerritoryCnt = DataUtil::TryGetInt(*territory, "TC");
            TerritoryScore = DataUtil::TryGetInt(*territory, "TTS");
            TerritoryFightScore = DataUtil::TryGetInt(*territory, "TFS");
            TerritoryRank = DataUtil::TryGetInt(*territory, "TR");
        }
    }
    ReadInt(r, "EliteId", eliteId);
    // Must follow LoadMembers, since the messages are built from TeamMembers. It also runs when
    // the record brought no members, using those already held.
    ProcessDonationMsg();
}

// Accepts members as a list of objects carrying their own "id" or as an object keyed by player id.
// Either shape replaces the whole map, and a repeated id keeps its last entry. A value of another
// shape leaves the members as they were.
void TeamProfile::LoadMembers(const engine::Value& value) {
    if (const auto list = value.AsList()) {
        TeamMembers.clear();
        for (const engine::Value& item : *list) {
            const auto entry = item.AsDict();
            if (entry == nullptr || !entry->Contains("id"))
                continue;
            const std::int32_t memberId = DataUtil::TryGetInt(*entry, "id");
            TeamMembers.insert_or_assign(memberId, TeamMember::FromRecord(memberId, entry.get()));
        }
    } else if (const auto map = value.AsDict()) {
        TeamMembers.clear();
        for (const auto& entry : *map)
            if (const auto memberId = PlayerIdOf(entry.key))
                TeamMembers.insert_or_assign(*memberId, TeamMember::FromRecord(*memberId, entry.value.AsDict().get()));
    } else {
        return;
    }
    // Myself is a copy, not a reference into the map, so clearing TeamMembers on the next load
    // does not leave it dangling.
    if (const TeamMember* me = GetTeamMember(UserProfile::Inst().id()))
        Myself = *me;
}

void TeamProfile::ProcessDonationMsg() {
    DonationMessages.clear();
    const std::int32_t myTeam = UserProfile::Inst().TeamId();
    // Read once, so that the VIP flag of all messages is judged at the same moment.
    const double now = TeamRecord::ServerNow();
    for (const auto& [memberId, member] : TeamMembers) {
        const DonationRequestProfile& request = member.DonationRequestProfile;
        // The request carries the team it was made in; one made in a different team than the
        // player's current one is left out.
        if (!request.IsValid() || request.TeamId != myTeam)
            continue;
        engine::ValueDict message;
        message.Set("_sid", memberId);
        message.Set("_sn", member.UserAlias);
        message.Set("PlaneCode", request.PlaneCode);
        message.Set("Limit", request.LimitNum);
        message.Set("ReceiveNum", request.ReceiveNum);
        message.Set("_vip", now <= static_cast<double>(member.Vip));
        message.Set("RequestTime", request.RequestTime);
        // The request's own time multiplied by 1000, not the current clock: a RequestTime of 1700
        // gives 1700000.
        message.Set("ServerTimestamp", request.RequestTime * 1000);
        message.Set("_smt", member.HasSeasonManualPrivilege);
        message.Set("_type", kDonationMessageType);
        DonationMessages.push_back(std::move(message));
    }
}

std::string TeamProfile::TeamTag() const {
    return TagUtils::Encode(id, kTagLength);
}

std::int32_t TeamProfile::TeamMemberCount() const {
    // The count sent by the server serves until members are loaded; from then on the map's size
    // wins, even if the two differ.
    return TeamMembers.empty() ? responseTeamMemberCount : static_cast<std::int32_t>(TeamMembers.size());
}

// The pointer leads into TeamMembers and becomes invalid when the next load clears the map, so
// callers must not keep it.
const TeamMember* TeamProfile::GetTeamMember(std::int32_t memberId) const {
    const auto found = TeamMembers.find(memberId);
    return found == TeamMembers.end() ? nullptr : &found->second;
}

std::int32_t TeamProfile::GetTeamTitle(std::int32_t playerId) const {
    const TeamMember* member = GetTeamMember(playerId);
    // Someone who is not a member gets TITLE_NULL, so the right checks below refuse him without a
    // separate membership test.
    return member == nullptr ? static_cast<std::int32_t>(TeamTitleEnum::TITLE_NULL) : member->TeamTitle;
}

std::int32_t TeamProfile::GetTitleCount(std::int32_t titleEnum) const {
    std::int32_t count = 0;
    for (const auto& [memberId, member] : TeamMembers)
        if (member.TeamTitle == titleEnum)
            ++count;
    return count;
}

bool TeamProfile::IsInTeam(std::int32_t playerId) const {
    // The id test matters because the rows of the former team stay in the map after a record
    // naming team 0.
    return id != NULL_ID && TeamMembers.contains(playerId);
}

bool TeamProfile::IsCommander() const {
    // Looks the player up in this profile's members, so it answers for the team held here.
    return GetTeamTitle(UserProfile::Inst().id()) == static_cast<std::int32_t>(TeamTitleEnum::TITLE_COMMANDER);
}

bool TeamProfile::IsOfficer(std::int32_t playerId) const {
    const std::int32_t title = GetTeamTitle(playerId);
    return title == static_cast<std::int32_t>(TeamTitleEnum::TITLE_DEPUTYCOMMANDER) ||
           title == static_cast<std::int32_t>(TeamTitleEnum::TITLE_COMMANDER);
}

bool TeamProfile::IsFull() const {
    // A team over its capacity (a record that lowered it) is as full as one at it.
    return TeamMemberCount() >= TeamCount;
}

bool TeamProfile::TeamUpgradeable() const {
    return TeamCount < CfgDataCollection::GetMiscCfgData()->MaxTeamMembers();
}

bool TeamProfile::IsInBlackList(std::int32_t playerId) const {
    const auto found = BlackList.find(playerId);
    // The bar is over at its exact end time. Expired entries stay in the map, so finding a player
    // there is not enough to call him barred.
    return found != BlackList.end() && found->second > TeamRecord::ServerNow();
}

bool TeamProfile::CanJoin(std::int32_t playerId, std::int32_t medal, std::int32_t& reason,
                          std::int32_t& forbiddenDay) const {
    // Both outputs are reset first, so on success the caller reads 0 in each and not values from
    // an earlier call.
    reason = 0;
    forbiddenDay = 0;
    const auto refuse = [&reason](std::int32_t why) {
        reason = why;
        return false;
    };
    // The order decides which reason is reported: a closed team that is also full gives
    // kJoinClosed.
    if (Status == static_cast<std::int32_t>(TeamStatusEnum::TEAM_UNAVAILABLE))
        return refuse(kJoinUnavailable);
    if (TeamType == static_cast<std::int32_t>(TeamTypeEnum::TeamType_Closed))
        return refuse(kJoinClosed);
    if (IsFull())
        return refuse(kJoinFull);
    const auto barred = BlackList.find(playerId);
    const double now = TeamRecord::ServerNow();
    if (barred != BlackList.end() && barred->second > now) {
        // Whole days, rounded down: 129600 seconds left give 1, and 3600 give 0. The player is
        // still refused at 0, so callers must go by the reason and not by the day count.
        forbiddenDay = static_cast<std::int32_t>(std::trunc((barred->second - now) / kSecondsPerDay));
        return refuse(kJoinBlackListed);
    }
    // Exactly the required number of medals is enough.
    if (medal < TeamRequire)
        return refuse(kJoinTooFewMedals);
    return true;
}

std::int64_t TeamProfile::GetJoinTime(std::int32_t playerId) const {
    const TeamMember* member = GetTeamMember(playerId);
    // Returns 0 for a player who is not a member, the same as for a member whose record held no
    // time.
    return member == nullptr ? 0 : member->JoinTeamTime;
}

std::int64_t TeamProfile::GetRealyJoinTime(std::int32_t playerId) const {
    const TeamMember* member = GetTeamMember(playerId);
    return member == nullptr ? 0 : member->RealyJoinTeamTime;
}

std::int32_t TeamProfile::SeasonReward(std::int32_t playerId) const {
    const TeamMember* member = GetTeamMember(playerId);
    return member == nullptr ? 0 : member->Reward;
}

bool TeamProfile::HasSeasonReward(std::int32_t playerId) const {
    // As in IsInTeam, the id test keeps rows left from a former team from offering a reward.
    return id != NULL_ID && SeasonReward(playerId) > 0;
}

std::shared_ptr<TeamProfile> TeamProfile::Own() {
    return ProfileMgr::Get<TeamProfile>();
}

bool TeamProfile::IsEliteTeam() const {
    // The team is elite in the season right after the one stored in eliteId: with eliteId 4 this
    // holds while the territory season is 5.
    return ProfileMgr::Get<SeasonProfile>()->TerritorySeasonId() == eliteId + 1;
}

std::int32_t TeamProfile::GetCanReceiveTeamGiftCount() const {
    const std::int32_t me = UserProfile::Inst().id();
    return static_cast<std::int32_t>(std::count_if(TeamGifts.begin(), TeamGifts.end(), [me](const TeamGift& gift) {
        // The time left is evaluated at each call, so the count can fall as gifts expire without a
        // new record being loaded.
        return gift.TycoonId != me && gift.LeftCount >= 1 && !gift.WasReceivedBy(me) && gift.GetLeftTime() > 0;
    }));
}

std::string TeamProfile::ToString() const {
    return "TeamId : " + std::to_string(id) + " , TeamName : " + TeamName +
           ", TeamMembers : " + std::to_string(TeamMembers.size());
}

} // namespace Zarn
