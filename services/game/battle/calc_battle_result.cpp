#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "services/core/crypto.h"
#include "services/game/battle/battle_result_script.h"
#include "services/game/battle/fired_weapons.h"
#include "services/game/battle/offline_battle_start.h"
#include "services/game/chests/battle_chest_award.h"
#include "services/game/chests/server_key_bonus.h"
#include "services/game/chests/server_rnd_bonus.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/mail/battle_record_keeper.h"
#include "services/game/missions/battle/drghost/dr_ghost_record.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/game/world/server_map.h"
#include "services/server_context.h"

#include "engine/reflect/type_info.h"
#include "game/battle/modes/game_mode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zarn::Services {
namespace {

/// The offline battle's result, as the game posts it: [status JSON, GUID, signature]. The
/// signature is MD5 over the JSON, the GUID, the player id and the player's host-name digest, so a
/// status changed on the way is refused. Since the game holds everything the signature is made of,
/// it proves nothing about the battle itself: a result is paid only against a battle that the
/// server saw start ("BattleLogic:StartOfflineBattle"), of the same mode, level and position. The
/// reward comes from the same script the game shows it with; a battle is paid once, however often
/// it is posted again (a repost differs only in its post count, time stamp and GUID).
constexpr std::int32_t kRejected = BattleResultScript::kRejected;

std::int32_t IntOf(const engine::ValueDict& result, const char* key) {
    const engine::Value* value = result.Find(key);
    return value ? value->TryToInt32().value_or(0) : 0;
}

/// "TGRB" of the player's record in the battle status.
bool ClientReckonsPackageDue(const engine::ValueDict& status) {
    const engine::Value* players = status.Find("Players");
    const auto dict = players != nullptr ? players->AsDict() : nullptr;
    const engine::Value* me = dict != nullptr ? dict->Find("1") : nullptr;
    const auto record = me != nullptr ? me->AsDict() : nullptr;
    return record != nullptr && IntOf(*record, "TGRB") == 1;
}

/// The second of the battle's last event: how long the run took.
std::int32_t BattleSeconds(const engine::ValueDict& status) {
    const engine::Value* events = status.Find("Events");
    const auto list = events != nullptr ? events->AsList() : nullptr;
    std::int32_t seconds = 0;
    if (list)
        for (const engine::Value& event : *list)
            if (const auto record = event.AsDict())
                seconds = std::max(seconds, IntOf(*record, "t"));
    return seconds;
}

/// The `GameMode` number of the mode's name in the status; `Null` for a name it does not know.
std::int32_t ModeNumber(const std::string& name) {
    const engine::TypeInfo* type = engine::Reflection::Of<GameMode>();
    const auto number = type != nullptr ? type->EnumValue(name) : std::nullopt;
    return static_cast<std::int32_t>(number.value_or(static_cast<std::int64_t>(GameMode::Null)));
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
    const std::string battleKey = BattleResultScript::BattleKey(*status);
    if (const auto paid = BattleResultScript::Paid(db, player.playerId, battleKey)) {
        call.Reply().Set("Result", *paid);
        call.Reply().Set("Repost", true);
        return;
    }

    // A versus battle's room pays its players itself; a status of one posted here would let the
    // poster name the winner. Its paid result still comes back above.
    const engine::Value* mode = status->Find("GameMode");
    const std::string modeName = mode ? mode->ToString() : std::string();
    if (IntOf(*status, "Offline") != 1 && modeName.starts_with("PVP_"))
        Fail(kRejected, "online battles are paid by their room");

    // The flight lesson returns to the hangar with no result: it pays nothing, however often it
    // is flown again.
    if (modeName == "Tutorial")
        Fail(kRejected, "the flight lesson pays nothing");
    // Each battle the server saw begin is paid once, as the battle it began as.
    OfflineBattleStart::TakeFor(call, *status);

    const std::string resultText = BattleResultScript::Calc(json);
    const auto result = engine::Json::TryParse(resultText);
    const auto reward = result ? result->AsDict() : nullptr;
    if (!reward)
        Fail(kRejected, "battle result is not an object");

    ServerWallet wallet(call);
    wallet.Add({"gold", IntOf(*reward, "gold")});
    wallet.Add({"diamond", IntOf(*reward, "diamond")});
    PlayerExp::Add(call, IntOf(*reward, "exp"));
    FiredWeapons::Deduct(call, *status);
    // A won campaign battle moves the map on: the mission makes way for the next, a boss falls.
    const engine::Value* posId = status->Find("PosID");
    if (IntOf(*reward, "#Win") == 1 && posId != nullptr && !posId->IsNone()) {
        ServerMap map(call);
        map.WinBattle(posId->ToString(), IntOf(*status, "MissionID"));
        map.Save();
    }
    // A Dr Ghost run counts its waves: the best wave, the boards and the chest it leaves. It puts
    // no chest into the slots and no star on the map's chest.
    if (modeName == "DrGhost") {
        DrGhostRecord record(call);
        record.RecordRun(IntOf(*reward, "#Wave"), BattleSeconds(*status));
        record.Save();
        ProgressFeed::BattleFinished(
            call, {ModeNumber(modeName), IntOf(*reward, "#Win") == 1, IntOf(*reward, "#KillPlaneCnt")});
        BattleResultScript::RecordPaid(db, player.playerId, battleKey, resultText, call.Server().Clock().NowSeconds());
        call.Reply().Set("Result", resultText);
        return;
    }
    // A won battle puts a chest into the first empty slot and a star on the map's star chest.
    // The result answered carries the chest ("#Box", -1 when every slot was full, and its league
    // "boxLev"), so that the result page can show what the battle brought.
    std::string paidText = resultText;
    if (IntOf(*reward, "#Win") == 1) {
        const std::int32_t missionId = IntOf(*status, "MissionID");
        const std::int32_t chestId = BattleChestAward::AwardWonBattle(call, missionId);
        engine::ValueDict withChest = *reward;
        withChest.Set("#Box", chestId != 0 ? chestId : -1);
        if (chestId != 0)
            withChest.Set("boxLev", BattleChestAward::League(missionId));
        paidText = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(withChest))));
        ServerKeyBonus stars(call);
        stars.AddStars(1);
        stars.Save();
        if (modeName.starts_with("Map_"))
            BattleRecordKeeper::CountMapLevelWin(call);
    }
    // Any offline battle may drop a bonus package on the map; the client says whether it
    // reckons one is due, and the server judges by its own clock.
    ServerRndBonus packages(call);
    if (packages.TryGenerate(ClientReckonsPackageDue(*status)))
        packages.Save();
    ProgressFeed::BattleFinished(call,
                                 {ModeNumber(modeName), IntOf(*reward, "#Win") == 1, IntOf(*reward, "#KillPlaneCnt")});
    BattleResultScript::RecordPaid(db, player.playerId, battleKey, paidText, call.Server().Clock().NowSeconds());
    call.Reply().Set("Result", paidText);
}

const GameMethod kCalcBattleResult("CalcBattleResult", &CalcBattleResult);

} // namespace
} // namespace Zarn::Services
