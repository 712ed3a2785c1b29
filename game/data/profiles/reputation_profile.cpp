/*
 * Keeps the score and the time its restoration counts from, and works out when online battles open
 * again. `Load` sets both from the server's text, while `AddReputationValue` changes only the
 * score until the next text arrives.
 */
#include "game/data/profiles/reputation_profile.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

bool ReputationProfile::CanBattle() const {
    return static_cast<float>(_reputationValue) >= BattleReputationValue;
}

std::int32_t ReputationProfile::RefreshReputationValue() {
    if (CanBattle())
        return 0;
    const TimeManager* clock = TimeManager::Inst();
    if (clock == nullptr)
        throw engine::NullReferenceError("ReputationProfile: no TimeManager");
    const double now = clock->ServerTime();
    const double perStep = CfgDataCollection::GetMiscCfgData()->RecoveryReputationValue();
    // A started step counts in full: at 5 points a step, a score of 45 needs 3 steps and 44 needs
    // 4. Three steps end 21600 seconds after `_deliverTime`.
    const double steps = std::ceil((BattleReputationValue - _reputationValue) / perStep);
    const double restoredAt = _deliverTime + steps * TwoHours;
    const auto secondsLeft = static_cast<std::int32_t>(restoredAt - std::trunc(now));
    // The server is asked as soon as the first step has passed, even if more are needed to reach
    // 60. `secondsLeft` was computed before the request, so the returned value does not reflect
    // the reply.
    if (_deliverTime + TwoHours <= now || secondsLeft < 1) {
        engine::Log::Debug("Reputation restoration due");
        // The reply brings "Reputation".
        Client::BlockedRequest("ProfileLogic:UpdateReputation", {engine::Value(0)});
    }
    return secondsLeft;
}

void ReputationProfile::AddReputationValue(std::int32_t value) {
    _reputationValue = std::clamp(_reputationValue + value, 0, kMaxReputation);
    SetDirty();
}

void ReputationProfile::CheckMyReputationValue2Server(std::function<void()> callBack) {
    AsyncRPCExtensions::OnRequestSuccess(Client::Request("ProfileLogic:CheckReputation"),
                                         [callBack = std::move(callBack)](const JsonRPCResult&) {
                                             // An empty `callBack` is allowed; it is moved into
                                             // the handler because the answer may come after this
                                             // method has returned.
                                             if (callBack)
                                                 callBack();
                                         });
}

void ReputationProfile::Load(const std::optional<std::string>& jsonContent) {
    const auto object = ParseOrNone(jsonContent).AsDict();
    // Without an object the player counts as having a full score, so `CanBattle` holds.
    if (object == nullptr) {
        _deliverTime = 0;
        _reputationValue = kMaxReputation;
        return;
    }
    _deliverTime = object->At("time").ToInt32();
    _reputationValue = object->At("value").ToInt32();
}

} // namespace Zarn
