// Dr Ghost's requests: the pool's attack as its battle begins, the chest a run left, and the two
// boards. The attack itself is spent by "BattleLogic:StartOfflineBattle", so that no battle flies
// without one; the record request only answers the record as the server keeps it.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/battle/drghost/dr_ghost_boards.h"
#include "services/game/missions/battle/drghost/dr_ghost_record.h"
#include "services/game/missions/battle/mode_chest_grant.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"

#include <memory>

namespace Zarn::Services {
namespace {

// [the client's refill start, a number]: the server's own count answers.
void RecordAttackDrGhost(GameCall& call) {
    const engine::Value& start = call.AnyArg(0);
    if (!start.IsNumber())
        Fail(-99992, "the refill start is no number");
    DrGhostRecord record(call);
    record.Save();
}

void ReceiveDrGhostBox(GameCall& call) {
    DrGhostRecord record(call);
    const std::int32_t level = record.TakeBox();
    const std::int32_t chestId =
        CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>()->GetActivityBoxId("DrGhost");
    const engine::ValueDict reward = ModeChestGrant::Grant(call, chestId, level, PlaneCategory::C);
    record.Save();
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
}

void SeekDrGhostWeekRank(GameCall& call) {
    call.Reply().Set("TopPlayers", DrGhostBoards::Week(call));
}

void SeekDrGhostHistoryRank(GameCall& call) {
    call.Reply().Set("TopPlayers", DrGhostBoards::History(call));
}

const GameMethod kRecordAttackDrGhost("MapLogic:RecordAttackDrGhost", &RecordAttackDrGhost);
const GameMethod kReceiveDrGhostBox("MapLogic:ReceiveDrGhostBox", &ReceiveDrGhostBox);
const GameMethod kSeekDrGhostWeekRank("LeaderboardLogic:SeekDrGhostWeekRank", &SeekDrGhostWeekRank);
const GameMethod kSeekDrGhostHistoryRank("LeaderboardLogic:SeekDrGhostHistoryRank", &SeekDrGhostHistoryRank);

} // namespace
} // namespace Zarn::Services
