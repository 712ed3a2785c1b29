// The champions cup's analytics events, defined beside the pages that report them.
#include "game/data/profiles/profile_mgr.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/platform/analytics/game_analysis.h"

#include "engine/base/value.h"

#include <string>

namespace Zarn {

// Counts forfeits. The finals share one label, while a group battle needs its record to find the
// group's letter; without a record or with a group id out of range nothing is sent.
void GameAnalysis::GA_ChampionsLeague_QuickOver(std::int32_t gameMode, std::int32_t battleId) {
    constexpr const char* kEvent = "冠军杯挑战赛";
    if (gameMode == 103) {
        OnCustomEventWithKey(kEvent, "总决赛", engine::Value(std::string("弃权人数")), false);
        return;
    }
    if (gameMode != CLGroupMgr::kGroupMode || !CLGroupMgr::Exist())
        return;
    const auto record = CLGroupMgr::Inst()->GetCLGroupByBattleId(battleId);
    if (!record || record->GroupId < 0 ||
        record->GroupId > static_cast<std::int32_t>(ChampionsLeague_GroupType::GroupCompetition_D))
        return;
    // Group ids count from 0, so 2 gives 'C'.
    const std::string letter(1, static_cast<char>('A' + record->GroupId));
    OnCustomEventWithKey(kEvent, "小组赛", engine::Value(letter + "组弃权人数"), false);
}

void GameAnalysis::GA_ChampionsLeague_GameOver(std::int32_t win) {
    constexpr const char* kEvent = "冠军杯挑战赛";
    constexpr const char* kQualifying = "入围赛";
    const auto league = ProfileMgr::Get<ChampionsLeagueProfile>();
    // Index 0 marks the day's first battle, and the notifier's change of day sets it back to 0.
    if (league->TodayJoinedBattleIndex() == 0)
        OnCustomEventWithKey(kEvent, kQualifying, engine::Value(std::string("参与人数")), false);
    // The count is taken as not yet including this battle: 7 earlier wins and this one make the 8
    // in the label. Likewise 2 losses and this one make 3 below. A win value of 0 matches neither.
    if (win == 1 && league->TodayWinCnt() == 7)
        OnCustomEventWithKey(kEvent, kQualifying, engine::Value(std::string("8场全胜人数")), false);
    if (win == -1 && league->TodayLoseCnt() == 2)
        OnCustomEventWithKey(kEvent, kQualifying, engine::Value(std::string("3场全败人数")), false);
}

} // namespace Zarn
