/*
 * Copies the server's minor-protection state into the profile, then updates or ends the play-time
 * checker to match. Members absent from a reply keep their earlier values, except a minor's play
 * time, which falls to 0.
 */
#include "game/net/anti_addiction_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/net/json_rpc_result.h"
#include "game/net/online_time_checker_mgr.h"

#include <limits>

namespace Zarn {

void AntiAddictionProfile::Load(const JsonRPCResult& reply) {
    const engine::Value* member = reply.TryGetValue("AntiAddiction");
    const auto state = member ? member->AsDict() : nullptr;
    if (!state)
        return;
    if (const engine::Value* open = state->Find("Open"))
        _open = open->ToBool();
    if (_open) {
        if (const engine::Value* registered = state->Find("RN"))
            _realNameRegisted = registered->ToBool();
        if (const engine::Value* age = state->Find("Age"))
            _age = age->ToInt32();
        engine::Log::Info(std::string("RealNameRegisted : ") + (_realNameRegisted ? "True" : "False"));
        // Leaves before the checker is touched, so it is neither updated nor ended while the name
        // is unregistered.
        if (!_realNameRegisted)
            return;
        if (_age < AdultAge) {
            const engine::Value* left = state->Find("LeftPlayTime");
            _leftPlayTime = left == nullptr || left->IsNone() ? 0.0f : static_cast<float>(left->ToInt64());
            OnlineTimeCheckerMgr::InstAC()->UpdateOnlineTime(_leftPlayTime);
            return;
        }
        _leftPlayTime = std::numeric_limits<float>::max();
    }
    // Reached with the rules off or by a registered adult: Age 17 returned above, Age 18 comes
    // here.
    if (OnlineTimeCheckerMgr::Exist())
        OnlineTimeCheckerMgr::Inst()->SelfDestroy();
}

} // namespace Zarn
