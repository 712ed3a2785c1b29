/*
 * Turns a battle's status into a row of the player's battle reports and into running totals in the
 * profile's "BattleRecord" object. Record takes the player's own entry through SelfOf, derives the
 * result from it, stores the report, and then reads, changes and writes back the totals.
 * CountMapLevelWin makes the same read-change-write round for a single counter.
 */
#include "services/game/mail/battle_record_keeper.h"

#include "services/game/mail/server_mailbox.h"
#include "services/game/profile_json.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/battle/modes/game_mode.h"

#include <cmath>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double NumberOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

/// "PVP1", "PVP2" or "PVP4", by how many fly a side; empty for another mode.
std::string ModeKey(std::int32_t gameMode) {
    switch (static_cast<GameMode>(gameMode)) {
    case GameMode::PVP_1v1:
        return "PVP1";
    case GameMode::PVP_2v2:
        return "PVP2";
    case GameMode::PVP_4v4:
        return "PVP4";
    default:
        return {};
    }
}

void Add(engine::ValueDict& record, const std::string& key, double amount) {
    const double before = NumberOf(record, key.c_str());
    const double sum = before + amount;
    if (std::trunc(sum) == sum)
        record.Set(key, static_cast<std::int32_t>(sum));
    else
        record.Set(key, static_cast<float>(sum));
}

} // namespace

engine::ValueDict BattleRecordKeeper::SelfOf(const engine::ValueDict& status) {
    const engine::Value* self = status.Find("Self");
    const engine::Value* players = status.Find("Players");
    const auto dict = players != nullptr ? players->AsDict() : nullptr;
    // "Self" is looked up by its text form, since the entries are keyed by text. If any link of
    // the chain is missing, the caller gets an empty dict, from which IntOf reads 0.
    const engine::Value* entry = dict != nullptr && self != nullptr ? dict->Find(self->ToString()) : nullptr;
    const auto own = entry != nullptr ? entry->AsDict() : nullptr;
    return own != nullptr ? *own : engine::ValueDict();
}

void BattleRecordKeeper::Record(GameCall& call, const engine::ValueDict& status, const engine::ValueDict& result,
                                const BattleFacts& facts) {
    const engine::ValueDict self = SelfOf(status);
    const std::int32_t winner = IntOf(status, "Winner");
    // Winner 0 is a draw. With winner 2, a player whose "c" is 2 gets 1 and one whose "c" is 1
    // gets -1.
    const std::int32_t gameResult = winner == 0 ? 0 : (winner == IntOf(self, "c") ? 1 : -1);
    const std::int32_t kills = IntOf(self, "k");
    const std::int32_t deaths = IntOf(self, "d");
    const float seconds = static_cast<float>(NumberOf(status, "Time"));
    const std::int64_t now = call.Server().Clock().NowSeconds();

    const std::int32_t gold = IntOf(result, "gold");
    // The values carry no keys, so their positions are the format and must stay put. A draw forces
    // the cause to 0 whatever the facts say; gold of 150 becomes "gold:150", and zero gold an
    // empty text.
    auto detail = std::make_shared<engine::ValueList>(
        engine::ValueList{engine::Value(kills), engine::Value(deaths), engine::Value(facts.damage),
                          engine::Value(gameResult == 0 ? 0 : facts.cause),
                          engine::Value(gold > 0 ? "gold:" + std::to_string(gold) : ""), engine::Value(facts.passive),
                          engine::Value(0), engine::Value(static_cast<std::int64_t>(NumberOf(status, "Timestamp")))});
    ServerMailbox(call.Server().Database())
        .WriteReport(call.Player().playerId, facts.gameMode, gameResult, engine::Json::Write(engine::Value(detail)),
                     now);

    engine::ValueDict record = ProfileJson::ReadObject(call.Player().profile, "BattleRecord");
    Add(record, "TotalTime", seconds);
    Add(record, "TotalDamage", facts.damage);
    if (const std::string mode = ModeKey(facts.gameMode); !mode.empty()) {
        Add(record, mode + "Count", 1);
        // Adding 0 still writes the key, so a mode that was played has a win count even without a
        // win.
        Add(record, mode + "WinCount", gameResult == 1 ? 1 : 0);
        Add(record, mode + "KillCnt", kills);
        Add(record, mode + "TotalTime", seconds);
    }
    // The day's wins start again each day of the server's clock.
    const std::int32_t today = static_cast<std::int32_t>(now / kSecondsPerDay);
    if (IntOf(record, "DWPvpDay") != today) {
        record.Set("DWPvpDay", today);
        record.Set("DWPvp", 0);
    }
    // Has to follow the reset above, or the first win of a new day would be wiped.
    Add(record, "DWPvp", gameResult == 1 ? 1 : 0);
    ProfileJson::Write(call, "BattleRecord", std::move(record));
}

void BattleRecordKeeper::CountMapLevelWin(GameCall& call) {
    engine::ValueDict record = ProfileJson::ReadObject(call.Player().profile, "BattleRecord");
    Add(record, "NormalLevWinCnt", 1);
    ProfileJson::Write(call, "BattleRecord", std::move(record));
}

} // namespace Zarn::Services
