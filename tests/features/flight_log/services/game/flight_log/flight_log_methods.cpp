// "FlightLogLogic:Stamp": one more stamp in the player's flight log, paid in gold by the client's
// own "flightLog" table; a full log is refused.
#include "game/flight_log/flight_log_cfg_data.h"

#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kLogFull = -60401;

std::int32_t StoredStamps(const PlayerRecord& player) {
    const engine::Value* text = player.profile.Find("FlightLog");
    if (text == nullptr || !text->Is<std::string>())
        return 0;
    const auto log = engine::Json::Parse(text->Get<std::string>()).AsDict();
    const engine::Value* stamps = log != nullptr ? log->Find("stamps") : nullptr;
    return stamps != nullptr ? stamps->ToInt32() : 0;
}

void Stamp(GameCall& call) {
    const auto table = CfgDataCollection::Get<FlightLogCfgData>();
    const std::int32_t stamps = StoredStamps(call.Player());
    if (stamps >= table->MaxStamps())
        Fail(kLogFull, "the flight log is full");
    call.SetProfile("FlightLog", engine::Value("{\"stamps\":" + std::to_string(stamps + 1) + "}"));
    ServerWallet(call).Add(ResCost("gold", table->StampGold()));
}

const GameMethod kStamp("FlightLogLogic:Stamp", &Stamp);

} // namespace
} // namespace Zarn::Services
