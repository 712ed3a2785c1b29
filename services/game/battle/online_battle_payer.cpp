/*
 * Turns one player's battle status into a reward and books everything that follows from it inside
 * one database transaction. Pay finds the player by client id, lets the result rules calculate a
 * reward, then applies it and its side effects through a single GameCall. The reward lives twice,
 * as a dictionary and as text: a step that changes the dictionary writes the text anew, because
 * the text is what gets stored and returned. The battle key recorded near the end lets a repeated
 * status return the stored text instead of paying again.
 */
#include "services/game/battle/online_battle_payer.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/storage/transaction.h"
#include "services/core/log_text.h"
#include "services/game/battle/battle_result_script.h"
#include "services/game/battle/fired_weapons.h"
#include "services/game/league/league_calls.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/realtime/realtime_client_id.h"
#include "services/game/season/medal_ladder.h"
#include "services/game/store/server_wallet.h"
#include "services/game/teams/team_chest_cycle.h"
#include "services/server_context.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// A missing key and a value that does not convert both read as 0, so a caller cannot tell either
// from a stored zero.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value ? value->TryToInt32().value_or(0) : 0;
}

/// This season's medals ("MedalRecord" → "cur" → "T", the record first brought to the running
/// season) move by the change, never below 0; the season's best follows. Returns the change made.
std::int32_t AddMedals(GameCall& call, std::int32_t change) {
    if (change == 0)
        return 0;
    engine::ValueDict record = MedalLadder::Settle(call, true);
    const engine::Value* stored = record.Find("cur");
    // This is a copy, so it has to be put back under "cur" below. A missing or malformed entry
    // starts an empty season that counts from 0.
    engine::ValueDict season = stored && stored->AsDict() ? *stored->AsDict() : engine::ValueDict();
    const std::int32_t before = IntOf(season, "T");
    // With 5 medals a change of -8 stores 0 and returns -5; a change of +3 stores 8 and returns 3.
    const std::int32_t medals = std::max(before + change, 0);
    season.Set("T", medals);
    season.Set("max", std::max(IntOf(season, "max"), medals));
    record.Set("cur", engine::Value(std::make_shared<engine::ValueDict>(std::move(season))));
    ProfileJson::Write(call, "MedalRecord", std::move(record));
    return medals - before;
}

} // namespace

std::optional<PlayerRecord> OnlineBattlePayer::FindByClientId(ServerContext& server, const std::string& clientId) {
    // The last underscore is taken because the host part may contain underscores itself:
    // "cw_a_b_42" gives 42.
    const auto split = clientId.rfind('_');
    if (split == std::string::npos)
        return std::nullopt;
    const auto playerId = engine::NumberParse::TryParseInt64(std::string_view(clientId).substr(split + 1));
    if (!playerId)
        return std::nullopt;
    const auto userId = server.Database().Text("SELECT user_id FROM players WHERE player_id = ?", {*playerId});
    if (!userId)
        return std::nullopt;
    auto player = server.Players().Find(*userId);
    // The number alone found the row, so the whole id is compared too; a right number behind a
    // different host is turned away here.
    if (!player || RealtimeClientId::Of(*player) != clientId)
        return std::nullopt;
    return player;
}

std::optional<std::string> OnlineBattlePayer::Pay(const std::string& clientId, const std::string& statusJson,
                                                  const BattleFacts& facts) {
    auto player = FindByClientId(_server, clientId);
    const auto parsed = engine::Json::TryParse(statusJson);
    const auto status = parsed ? parsed->AsDict() : nullptr;
    if (!player || !status)
        return std::nullopt;
    const HttpRequest none;
    GameCall call(_server, none, "OnlineBattleResult", {}, player->userId);
    // The player is moved into the call, so the later steps must read it through call.Player().
    call.SetPlayer(std::move(*player));
    ServerDatabase& db = _server.Database();
    engine::Transaction transaction(db.Db());
    try {
        const std::string battleKey = BattleResultScript::BattleKey(*status);
        // The lookup comes before any reward step, so a battle paid earlier changes nothing and
        // returns its first text.
        if (auto paid = BattleResultScript::Paid(db, call.Player().playerId, battleKey))
            return paid;
        std::string resultText = BattleResultScript::Calc(statusJson);
        // AsDict hands out a shared pointer, so later edits through it are what the rewritten text
        // contains.
        const auto reward = engine::Json::Parse(resultText).AsDict();
        ServerWallet(call).Add({"gold", IntOf(*reward, "gold")});
        PlayerExp::Add(call, IntOf(*reward, "exp"));
        // The result tells the medals the pilot lost, not more than the pilot had.
        const std::int32_t medals = IntOf(*reward, "#Medal");
        // A pilot with 3 medals who should lose 5 loses 3, and "#Medal" is rewritten from -5 to -3
        // for the client and the battle record.
        if (const std::int32_t made = AddMedals(call, medals); made != medals) {
            reward->Set("#Medal", made);
            resultText = engine::Json::Write(engine::Value(reward));
        }
        // A qualifying battle of the champions cup counts on the ladder, by the server's own rule.
        if (facts.gameMode == LeagueCalls::kQualifyingMode) {
            reward->Set("#ChampionsLeagueScore", LeagueCalls::CountQualifying(call, IntOf(*reward, "#Win") == 1));
            resultText = engine::Json::Write(engine::Value(reward));
        }
        // A round of a series names itself, so that the result leads back to the series' next round.
        if (facts.gameMode == LeagueCalls::kGroupMode || facts.gameMode == LeagueCalls::kFinalsMode) {
            reward->Set("ChampionsLeagueBattleId", LeagueCalls::FlownRound(_server, call.Player().playerId));
            resultText = engine::Json::Write(engine::Value(reward));
        }
        FiredWeapons::Deduct(call, *status);
        // Recording follows the medal and league edits, so the battle record receives the reward
        // in its final form.
        BattleRecordKeeper::Record(call, *status, *reward, facts);
        // The room marks a friendly group's battle; its kills do not count for the team chest.
        if (IntOf(*status, "FB") != 1)
            TeamChestCycle::CountBattle(call, *status, facts.gameMode);
        ProgressFeed::BattleFinished(
            call, {facts.gameMode, IntOf(*reward, "#Win") == 1, IntOf(*reward, "#KillPlaneCnt"), facts.actMode});
        // The text is stored only after its last rewrite; a repeated status then gets exactly what
        // the first call returned.
        BattleResultScript::RecordPaid(db, call.Player().playerId, battleKey, resultText, _server.Clock().NowSeconds());
        // The steps above gather their profile changes in the call. One save before the commit
        // puts them in the same transaction as the battle key.
        if (call.ProfileChanged())
            _server.Players().Save(call.Player());
        transaction.Commit();
        return resultText;
    } catch (const GameFailure& failure) {
        // A refusal by one step undoes the database work of them all. The battle key goes with it,
        // so the same status can be tried again.
        transaction.Rollback();
        engine::Log::Warning("OnlineBattleResult for " + LogText(clientId) + ": " + LogText(failure.message));
        return std::nullopt;
    }
}

} // namespace Zarn::Services
