/*
 * Answers questions about the bracket by scanning the table of battle records, and keeps no state
 * of its own. The series lists take only round-3 records, so a series appears once and not once
 * for each round. Null entries are skipped in each scan, and where a single record is wanted the
 * first match in table order is taken. Lists come out in table order too, until SortByBattleId
 * arranges them.
 */
#include "game/league/board/cl_bracket.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/social/profile/avatar_cfg_data.h"

#include <algorithm>

namespace Zarn {

namespace {

// Group ids up to this one are the groups, and those above it belong to the finals.
constexpr std::int32_t kLastGroupSlot = 3;

std::int32_t Slot(ChampionsLeague_GroupType slot) {
    return static_cast<std::int32_t>(slot);
}

// Indeterminacy counts as waiting as well, so such a battle can already be announced as the next
// one, though ChampionsBoardPage::OnTapBattleRoom won't join it.
bool Waits(const CLGroup& record) {
    const auto state = static_cast<ChampionsLeague_GroupState>(record.GroupState);
    return state == ChampionsLeague_GroupState::Waiting || state == ChampionsLeague_GroupState::Indeterminacy;
}

/// The record that names the player, attacker first; null when none does.
const CLGroup* Naming(const CLGroupTable& table, std::int32_t playerId) {
    // An id of 0 or less stands for nobody; without this check, 0 would match the first record
    // with a seat that is still 0.
    if (playerId <= 0)
        return nullptr;
    // The table keeps ownership, so the returned pointer is good only while the record stays in
    // it.
    for (const auto& [id, record] : table)
        if (record != nullptr && (record->Attacker == playerId || record->Defender == playerId))
            return record.get();
    return nullptr;
}

} // namespace

const CLGroupTable& CLBracket::Records() {
    // The group manager's table, filled by the cup's realtime records; none before it exists.
    static const CLGroupTable none;
    // Callers get the live table and not a copy, so later updates show through the reference. The
    // static empty table gives them something lasting to refer to when there is no manager.
    return CLGroupMgr::Exist() ? CLGroupMgr::Inst()->CLGroups : none;
}

// ChampionsLeague_StageType::Null matches any stage type, which is how Round3Of searches by slot
// alone. The group id has no such wildcard.
CLGroupList CLBracket::GetCanStakeGroups(const CLGroupTable& table, ChampionsLeague_StageType stageType,
                                         std::int32_t groupId) {
    CLGroupList found;
    for (const auto& [id, record] : table)
        if (record != nullptr && IsRound3(*record) && record->GroupId == groupId &&
            (stageType == ChampionsLeague_StageType::Null || record->StageType == stageType))
            found.push_back(record);
    return found;
}

std::shared_ptr<CLGroup> CLBracket::GetCLGroupByBattleId(const CLGroupTable& table, std::int32_t battleId) {
    for (const auto& [id, record] : table)
        if (record != nullptr && record->BattleId == battleId)
            return record;
    return nullptr;
}

CLGroupList CLBracket::Round3Of(const CLGroupTable& table, ChampionsLeague_GroupType slot) {
    return GetCanStakeGroups(table, ChampionsLeague_StageType::Null, Slot(slot));
}

std::shared_ptr<CLGroup> CLBracket::GetChampionshipsGroup(const CLGroupTable& table) {
    const CLGroupList found = Round3Of(table, ChampionsLeague_GroupType::FinalsCompetition_Championships);
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<CLGroup> CLBracket::GetThirdWinnerChampionshipsGroup(const CLGroupTable& table) {
    const CLGroupList found = Round3Of(table, ChampionsLeague_GroupType::FinalsCompetition_ThirdMatch);
    return found.empty() ? nullptr : found.front();
}

// Each player appears once, in the order first met, and ids of 0 or less are dropped: series of 7
// against 9 and 9 against 12 give 7, 9, 12.
std::vector<std::int32_t> CLBracket::GetRankIn32Players(const CLGroupTable& table) {
    std::vector<std::int32_t> players;
    const auto add = [&](std::int32_t id) {
        if (id > 0 && std::find(players.begin(), players.end(), id) == players.end())
            players.push_back(id);
    };
    for (const auto& [id, record] : table) {
        if (record == nullptr || !IsRound3(*record) ||
            record->StageType != ChampionsLeague_StageType::GroupCompetition824)
            continue;
        add(record->Attacker);
        add(record->Defender);
    }
    return players;
}

CLGroupList CLBracket::GetRankIn8Groups(const CLGroupTable& table) {
    CLGroupList found;
    for (const auto& [id, record] : table)
        if (record != nullptr && IsRound3(*record) &&
            record->StageType == ChampionsLeague_StageType::GroupCompetition422)
            found.push_back(record);
    return found;
}

// Goes by the finals slot in GroupId, whereas GetRankIn8Groups goes by stage type and takes in
// every group.
CLGroupList CLBracket::GetFinalsRankIn8Groups(const CLGroupTable& table) {
    return Round3Of(table, ChampionsLeague_GroupType::FinalsCompetition_824);
}

CLGroupList CLBracket::GetFinalsRankIn4Groups(const CLGroupTable& table) {
    return Round3Of(table, ChampionsLeague_GroupType::FinalsCompetition_422);
}

// A groupIndex of -1 takes all groups. The round is compared with the stage number's last digit,
// so 82402 would match round 2.
CLGroupList CLBracket::GetGroupCompetitionRankIn8Players(const CLGroupTable& table, ChampionsLeague_StageType stageType,
                                                         std::int32_t groupIndex, std::int32_t round) {
    CLGroupList found;
    for (const auto& [id, record] : table)
        if (record != nullptr && record->StageType == stageType && record->Stage % 10 == round &&
            (groupIndex == -1 || record->GroupId == groupIndex))
            found.push_back(record);
    return found;
}

// If several battles qualify, table order decides and not the nearest start. The comparison is
// strict, so a battle drops out at the very second it is due.
std::shared_ptr<CLGroup> CLBracket::GetCurrentPrepareGroup(const CLGroupTable& table, double serverNow) {
    for (const auto& [id, record] : table)
        if (record != nullptr && Waits(*record) && record->CanJoin(0) &&
            serverNow < static_cast<double>(record->BattleTime))
            return record;
    return nullptr;
}

std::int32_t CLBracket::GetMeGroupCompetitionGroupId(const CLGroupTable& table) {
    for (const auto& [id, record] : table)
        if (record != nullptr && record->CanJoin(0) && record->GroupId <= kLastGroupSlot)
            return record->GroupId;
    // 0 is a valid group, so a miss has to be -1.
    return -1;
}

std::string CLBracket::GetPlayerName(const CLGroupTable& table, std::int32_t playerId) {
    const CLGroup* record = Naming(table, playerId);
    if (record == nullptr)
        return {};
    // A missing name becomes an empty string, so a caller can't tell it from a player whom no
    // record names.
    return (record->Attacker == playerId ? record->AttackerName : record->DefenderName).value_or(std::string());
}

// The default portrait is given only to a player some record names; for an unknown id the result
// is empty.
std::string CLBracket::GetPlayerAvatar(const CLGroupTable& table, std::int32_t playerId) {
    const CLGroup* record = Naming(table, playerId);
    if (record == nullptr)
        return {};
    return AvatarOrDefault(record->Attacker == playerId ? record->AttackerAvatar : record->DefenderAvatar, playerId);
}

std::string CLBracket::AvatarOrDefault(const std::optional<std::string>& avatar, std::int32_t playerId) {
    // An avatar that is present but empty is treated like a missing one.
    if (avatar && !avatar->empty())
        return *avatar;
    return CfgDataCollection::Get<AvatarCfgData>()->DefaultAvatarOf(playerId);
}

std::int32_t CLBracket::GetPlayerTeamId(const CLGroupTable& table, std::int32_t playerId) {
    const CLGroup* record = Naming(table, playerId);
    if (record == nullptr)
        return 0;
    return record->Attacker == playerId ? record->AttackerTeamId : record->DefenderTeamId;
}

// Entries are dereferenced unchecked, so the list must hold no nulls; the lists built above hold
// none. Equal battle ids are ordered by Id, because std::sort keeps no order among equals and the
// result could otherwise vary.
void CLBracket::SortByBattleId(CLGroupList& records) {
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a->BattleId != b->BattleId ? a->BattleId < b->BattleId : a->Id < b->Id;
    });
}

} // namespace Zarn
