// "ProfileLogic:UpdateReputation" [0] and "ProfileLogic:CheckReputation" []: the pilot's
// reputation, restored by the server's clock. The profile key "Reputation" holds the JSON text
// {"value": score, "time": Unix seconds of the last restoration step}; every full two hours since
// that step give back the misc table's "RecoveryReputationValue", up to the full score. The client
// asks when its own count says a step is due; the server judges by its clock alone, and both
// methods answer the text as it stands afterwards.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

struct Reputation {
    std::int64_t value = ReputationProfile::kMaxReputation;
    std::int64_t time = 0;
};

Reputation Stored(const PlayerRecord& player) {
    Reputation reputation;
    const engine::Value* text = player.profile.Find("Reputation");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    const engine::ValueDict* object = parsed ? parsed->AsDict().get() : nullptr;
    if (object == nullptr)
        return reputation;
    const engine::Value* value = object->Find("value");
    const engine::Value* time = object->Find("time");
    if (value != nullptr && value->IsNumber())
        reputation.value = std::clamp<std::int64_t>(value->ToInt64(), 0, ReputationProfile::kMaxReputation);
    if (time != nullptr && time->IsNumber())
        reputation.time = time->ToInt64();
    return reputation;
}

/// Adds the steps that are due by `now`, and moves the step's time with them.
Reputation Restored(Reputation reputation, std::int64_t now) {
    if (reputation.value >= ReputationProfile::kMaxReputation || now <= reputation.time)
        return reputation;
    const std::int64_t steps = (now - reputation.time) / ReputationProfile::TwoHours;
    if (steps <= 0)
        return reputation;
    const std::int64_t perStep = CfgDataCollection::GetMiscCfgData()->RecoveryReputationValue();
    reputation.value = std::min<std::int64_t>(ReputationProfile::kMaxReputation, reputation.value + steps * perStep);
    reputation.time += steps * ReputationProfile::TwoHours;
    return reputation;
}

void Answer(GameCall& call) {
    const Reputation reputation = Restored(Stored(call.Player()), call.Server().Clock().NowSeconds());
    auto object = std::make_shared<engine::ValueDict>();
    object->Set("value", reputation.value);
    object->Set("time", reputation.time);
    call.SetProfile("Reputation", engine::Value(engine::Json::Write(engine::Value(object))));
}

void UpdateReputation(GameCall& call) {
    // The client sends 0; anything else is no request of its.
    if (call.IntArg(0) != 0)
        Fail(RPCCode::DataError, "UpdateReputation takes 0");
    Answer(call);
}

void CheckReputation(GameCall& call) {
    Answer(call);
}

const GameMethod kUpdateReputation("ProfileLogic:UpdateReputation", &UpdateReputation);
const GameMethod kCheckReputation("ProfileLogic:CheckReputation", &CheckReputation);

} // namespace
} // namespace Zarn::Services
