/*
 * Runs the content's Lua rules over a battle status and keeps what each battle paid in the
 * battle_results table. CalcBattleResult takes the BattleKey first and asks Paid; only an unpaid
 * battle goes on to Calc and ends with RecordPaid. Paid also creates the table, so on a new
 * database it has to run before RecordPaid.
 */
#include "services/game/battle/battle_result_script.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/script/script_state.h"
#include "game/battle/field/battle_reward_rules.h"
#include "services/core/crypto.h"
#include "services/core/log_text.h"
#include "services/game/game_call.h"
#include "services/store/server_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zarn::Services {
namespace {

constexpr const char* kScript = "BattleResult.lua";

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS battle_results (
    player_id INTEGER NOT NULL,
    battle_key TEXT NOT NULL,
    result TEXT NOT NULL,
    paid_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, battle_key)
);
)sql";

std::string ReadScript() {
    const char* content = std::getenv("CLOUDWING_CONTENT_DIR");
    // Without the environment variable the script is looked for in "lua" under the working
    // directory.
    const std::filesystem::path path = std::filesystem::path(content ? content : ".") / "lua" / kScript;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail(-99999, "the battle result script is missing");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string BattleResultScript::Calc(const std::string& statusJson) {
    std::string resultText;
    try {
        // Each call gets its own script state and reads the file again, so no globals carry over
        // from one battle to the next and a changed script applies from the next call.
        engine::ScriptState script;
        script.Run(ReadScript(), kScript);
        // The rules come from the server's own tables, never from the posted status.
        const engine::Value args[] = {engine::Value(statusJson),
                                      engine::Value(BattleRewardRules::ForStatus(statusJson))};
        resultText = script.Call("CalcBattleResult", args).ToString();
    } catch (const engine::ScriptError& error) {
        engine::Log::Warning("CalcBattleResult: the script refused the status: " + LogText(error.what(), 240));
        Fail(kRejected, "battle status refused");
    }
    // Parsing is only a check here; the caller receives the script's own text unchanged.
    const auto result = engine::Json::TryParse(resultText);
    if (!result || !result->AsDict())
        Fail(kRejected, "battle result is not an object");
    return resultText;
}

// The status is taken by value, so the keys leave only this copy and the caller's status keeps
// them. Two posts that differ only in "extra_rgrc", say 1 and 2, get the same digest.
std::string BattleResultScript::BattleKey(engine::ValueDict status) {
    for (const char* key : {"extra_rgrc", "extra_ts", "ResType"})
        status.Remove(key);
    return Crypto::Md5Hex(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(status))));
}

std::optional<std::string> BattleResultScript::Paid(ServerDatabase& db, std::int64_t playerId,
                                                    const std::string& battleKey) {
    db.Db().ExecuteScript(kSchema);
    return db.Text("SELECT result FROM battle_results WHERE player_id = ? AND battle_key = ?", {playerId, battleKey});
}

void BattleResultScript::RecordPaid(ServerDatabase& db, std::int64_t playerId, const std::string& battleKey,
                                    const std::string& result, std::int64_t paidAt) {
    // A plain INSERT: a second row for the same player and battle breaks the primary key instead
    // of replacing the result already paid.
    db.Execute("INSERT INTO battle_results (player_id, battle_key, result, paid_at) VALUES (?, ?, ?, ?)",
               {playerId, battleKey, result, paidAt});
}

} // namespace Zarn::Services
