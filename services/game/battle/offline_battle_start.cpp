// "BattleLogic:StartOfflineBattle": the game tells the server that an offline battle begins, with
// its game mode, level and map position; the server keeps it until its result is paid.
#include "services/game/battle/offline_battle_start.h"

#include "services/game/battle/battle_result_script.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/missions/battle/drghost/dr_ghost_record.h"
#include "services/game/tutorial/tutorial_stages.h"
#include "services/game/world/server_map.h"
#include "services/server_context.h"

#include "engine/reflect/type_info.h"
#include "game/battle/field/campaign_battle.h"
#include "game/battle/modes/game_mode.h"

#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNoSuchBattle = -50501;
// The tutorial's one battle is its stage 0.
constexpr std::int64_t kTutorialLevel = 0;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS offline_battles (
    player_id INTEGER PRIMARY KEY,
    game_mode TEXT NOT NULL,
    level INTEGER NOT NULL,
    pos_id TEXT NOT NULL,
    started_at INTEGER NOT NULL
);
)sql";

/// The mode's name as the battle status writes it; empty for a mode that has no offline battle.
std::string OfflineModeName(std::int64_t number) {
    const auto mode = static_cast<GameMode>(number);
    const bool campaign = number >= static_cast<std::int64_t>(GameMode::Map_Defence) &&
                          number <= static_cast<std::int64_t>(GameMode::Map_Boss);
    if (!campaign && mode != GameMode::Tutorial && mode != GameMode::DrGhost)
        return {};
    const engine::TypeInfo* type = engine::Reflection::Of<GameMode>();
    const auto name = type != nullptr ? type->EnumName(number) : std::nullopt;
    return name ? *name : std::string();
}

std::string TextIn(const engine::ValueDict& status, const char* key) {
    const engine::Value* value = status.Find(key);
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

void StartOfflineBattle(GameCall& call) {
    const std::int64_t modeNumber = call.IntArg(0);
    const std::int32_t level = call.Int32Arg(1);
    const engine::Value& pos = call.AnyArg(2);
    const std::string posId = pos.IsNone() ? std::string() : pos.ToString();
    PlayerRecord& player = call.Player();
    const std::string mode = OfflineModeName(modeNumber);
    if (mode.empty())
        Fail(kNoSuchBattle, "no offline battle of mode " + std::to_string(modeNumber));
    if (static_cast<GameMode>(modeNumber) == GameMode::Tutorial) {
        // The flight lesson may be flown again from the settings once learnt. It returns to the
        // hangar with no result to post, and the welcome gift that follows the first one is
        // recorded once, so a second flight pays nothing.
        if (level != kTutorialLevel || !posId.empty())
            Fail(kNoSuchBattle, "the tutorial has one battle");
    } else if (static_cast<GameMode>(modeNumber) == GameMode::DrGhost) {
        // One run of the waves, off the map; it takes an attack of the pool as it begins.
        if (level != 0 || !posId.empty())
            Fail(kNoSuchBattle, "Dr Ghost has one battle");
        DrGhostRecord record(call);
        record.SpendAttack();
        record.Save();
    } else if (!CampaignBattle::HasLevel(static_cast<GameMode>(modeNumber), level)) {
        Fail(kNoSuchBattle, "the mode's table has no level " + std::to_string(level));
    } else if (!posId.empty() && !ServerMap(call).Holds(posId, static_cast<std::int32_t>(modeNumber), level)) {
        // A battle at a building of the map is the level the building shows now, since its win
        // moves the map on.
        Fail(kNoSuchBattle, "the map shows no level " + std::to_string(level) + " at " + posId);
    }
    // The first attack from the map is the lesson of entering the battlefield, which the game
    // never reports itself; a later login does not send the player to the map again.
    if (static_cast<GameMode>(modeNumber) != GameMode::Tutorial &&
        static_cast<GameMode>(modeNumber) != GameMode::DrGhost && !posId.empty() &&
        TutorialStages::IsComplete(call, TutorialStage::LearnFight))
        TutorialStages::Complete(call, TutorialStage::EnterBattlefield);
    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    db.Execute("INSERT OR REPLACE INTO offline_battles (player_id, game_mode, level, pos_id, started_at) "
               "VALUES (?, ?, ?, ?, ?)",
               {player.playerId, mode, level, posId, call.Server().Clock().NowSeconds()});
}

const GameMethod kStartOfflineBattle("BattleLogic:StartOfflineBattle", &StartOfflineBattle);

} // namespace

void OfflineBattleStart::TakeFor(GameCall& call, const engine::ValueDict& status) {
    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    const engine::Value* mission = status.Find("MissionID");
    const auto level = mission != nullptr ? mission->TryToInt32() : std::nullopt;
    if (!level)
        Fail(BattleResultScript::kRejected, "the battle status names no level");
    const int taken = db.Execute("DELETE FROM offline_battles WHERE player_id = ? AND game_mode = ? AND level = ? AND "
                                 "pos_id = ?",
                                 {call.Player().playerId, TextIn(status, "GameMode"), static_cast<std::int64_t>(*level),
                                  TextIn(status, "PosID")});
    if (taken == 0)
        Fail(BattleResultScript::kRejected, "no such battle was started");
}

} // namespace Zarn::Services
