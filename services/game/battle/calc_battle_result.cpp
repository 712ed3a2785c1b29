#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/script/script_state.h"
#include "services/core/crypto.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Zarn::Services {
namespace {

/// The offline battle's result, as the game posts it: [status JSON, GUID, signature]. The
/// signature is MD5 over the JSON, the GUID, the player id and the player's host-name digest, so a
/// status changed on the way is refused. The reward comes from the same script the game shows it
/// with; a battle is paid once, however often it is posted again (a repost differs only in its
/// post count, time stamp and GUID).
constexpr std::int32_t kRejected = -99993;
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
    const std::filesystem::path path = std::filesystem::path(content ? content : ".") / "lua" / kScript;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail(-99999, "the battle result script is missing");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The same battle whatever the post: the status without what each post adds.
std::string BattleKey(engine::ValueDict status) {
    for (const char* key : {"extra_rgrc", "extra_ts", "ResType"})
        status.Remove(key);
    return Crypto::Md5Hex(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(status))));
}

std::int32_t IntOf(const engine::ValueDict& result, const char* key) {
    const engine::Value* value = result.Find(key);
    return value ? value->TryToInt32().value_or(0) : 0;
}

/// Takes what the battle fired ("_w": weapon code to rounds) off the stock the player bought; the
/// free weapons have no stock. An exhausted code stays in the record with 0, so that the client
/// forgets its old amount.
void DeductFiredWeapons(GameCall& call, const engine::ValueDict& status) {
    const engine::Value* fired = status.Find("_w");
    const auto used = fired != nullptr ? fired->AsDict() : nullptr;
    if (!used || used->Count() == 0)
        return;
    engine::ValueDict stock = ProfileJson::ReadObject(call.Player().profile, "Weapon");
    bool changed = false;
    for (const auto& [code, count] : *used) {
        engine::Value* held = stock.Find(code);
        if (held == nullptr)
            continue;
        const std::int32_t before = engine::NumberParse::TryParseInt32(held->ToString()).value_or(0);
        const std::int32_t rounds = std::max(count.TryToInt32().value_or(0), 0);
        stock.Set(code, std::max(before - rounds, 0));
        changed = true;
    }
    if (changed)
        ProfileJson::Write(call, "Weapon", std::move(stock));
}

void CalcBattleResult(GameCall& call) {
    const std::string& json = call.TextArg(0);
    const std::string& guid = call.TextArg(1);
    const std::string& signature = call.TextArg(2);
    PlayerRecord& player = call.Player();

    const engine::Value* host = player.profile.Find("HostName");
    const std::string hostName = host ? host->ToString() : std::string();
    const std::string expected = Crypto::Md5Hex(json + guid + std::to_string(player.playerId) + hostName);
    if (signature != expected)
        Fail(kRejected, "battle result signature mismatch");

    const auto parsed = engine::Json::TryParse(json);
    const auto status = parsed ? parsed->AsDict() : nullptr;
    if (!status)
        Fail(kRejected, "battle status is not an object");

    ServerDatabase& db = call.Server().Database();
    db.Db().ExecuteScript(kSchema);
    const std::string battleKey = BattleKey(*status);
    if (const auto paid = db.Text("SELECT result FROM battle_results WHERE player_id = ? AND battle_key = ?",
                                  {player.playerId, battleKey})) {
        call.Reply().Set("Result", *paid);
        call.Reply().Set("Repost", true);
        return;
    }

    std::string resultText;
    try {
        engine::ScriptState script;
        script.Run(ReadScript(), kScript);
        const engine::Value args[] = {engine::Value(json)};
        resultText = script.Call("CalcBattleResult", args).ToString();
    } catch (const engine::ScriptError& error) {
        engine::Log::Warning(std::string("CalcBattleResult: the script refused the status: ") + error.what());
        Fail(kRejected, "battle status refused");
    }
    const auto result = engine::Json::TryParse(resultText);
    const auto reward = result ? result->AsDict() : nullptr;
    if (!reward)
        Fail(kRejected, "battle result is not an object");

    ServerWallet(call).Add({"gold", IntOf(*reward, "gold") + IntOf(*reward, "vicGold")});
    PlayerExp::Add(call, IntOf(*reward, "exp"));
    DeductFiredWeapons(call, *status);
    db.Execute("INSERT INTO battle_results (player_id, battle_key, result, paid_at) VALUES (?, ?, ?, ?)",
               {player.playerId, battleKey, resultText, call.Server().Clock().NowSeconds()});
    call.Reply().Set("Result", resultText);
}

const GameMethod kCalcBattleResult("CalcBattleResult", &CalcBattleResult);

} // namespace
} // namespace Zarn::Services
