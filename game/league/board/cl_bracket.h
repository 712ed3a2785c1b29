#pragma once

#include "game/league/groups/cl_group.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

using CLGroupList = std::vector<std::shared_ptr<CLGroup>>;

/// The bracket read from the league's battle records: which series stand in a slot or a stage, the
/// final and the third-place match, the 32 who started the group stage, and the pilots' names and
/// portraits as the records carry them. A series is named by its third round's record. Every
/// answer comes from the table it is given, so the boards, the stakes and their tests read the same.
class CLBracket {
public:
    /// The battle records the league holds now.
    static const CLGroupTable& Records();

    static bool IsRound3(const CLGroup& record) { return record.Stage % 10 == 3; }
    /// The third rounds of the series of a stage type (any, for `Null`) in a group slot, in table order.
    static CLGroupList GetCanStakeGroups(const CLGroupTable& table, ChampionsLeague_StageType stageType,
                                         std::int32_t groupId);
    static std::shared_ptr<CLGroup> GetCLGroupByBattleId(const CLGroupTable& table, std::int32_t battleId);
    static std::shared_ptr<CLGroup> GetChampionshipsGroup(const CLGroupTable& table);
    static std::shared_ptr<CLGroup> GetThirdWinnerChampionshipsGroup(const CLGroupTable& table);
    /// Each side of the group stage's first round, once, in table order.
    static std::vector<std::int32_t> GetRankIn32Players(const CLGroupTable& table);
    static CLGroupList GetRankIn8Groups(const CLGroupTable& table);
    static CLGroupList GetFinalsRankIn8Groups(const CLGroupTable& table);
    static CLGroupList GetFinalsRankIn4Groups(const CLGroupTable& table);
    /// The records of a stage type and round; every group for -1.
    static CLGroupList GetGroupCompetitionRankIn8Players(const CLGroupTable& table, ChampionsLeague_StageType stageType,
                                                         std::int32_t groupIndex, std::int32_t round);
    /// The player's next battle that still waits or is unsettled, and is still ahead.
    static std::shared_ptr<CLGroup> GetCurrentPrepareGroup(const CLGroupTable& table, double serverNow);
    /// The group slot of the player's first group-stage record; -1 when he plays none.
    static std::int32_t GetMeGroupCompetitionGroupId(const CLGroupTable& table);

    static std::string GetPlayerName(const CLGroupTable& table, std::int32_t playerId);
    /// The pilot's avatar id; a pilot the table gives none wears the free avatar of his id, as
    /// the server dresses a new pilot, so the bracket's portraits differ.
    static std::string GetPlayerAvatar(const CLGroupTable& table, std::int32_t playerId);
    static std::string AvatarOrDefault(const std::optional<std::string>& avatar, std::int32_t playerId);
    static std::int32_t GetPlayerTeamId(const CLGroupTable& table, std::int32_t playerId);

    static void SortByBattleId(CLGroupList& records);

private:
    static CLGroupList Round3Of(const CLGroupTable& table, ChampionsLeague_GroupType slot);
};

} // namespace Zarn
