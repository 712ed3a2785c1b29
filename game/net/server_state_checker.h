#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Zarn {

/// Asks the server-state service, at login and then every ten minutes, whether the game servers
/// and the login services are open, when the next maintenance starts, and whether the endpoints
/// have moved; tells the game of coming maintenance ("MSG_MaintainNotify") and the login flow
/// whether a service is open. The state service's address is the sealed "Http" setting.
class ServerStateChecker : public ComponentSingletonAC<ServerStateChecker> {
public:
    static constexpr float intervalTime = 600.0f;
    static constexpr std::int64_t kNoMaintenance = 9223372036854775807;

    static std::string URL();

    /// (open, window start), the start -1 when there is none to report; a key the service did
    /// not send reads as `strict`.
    std::pair<bool, std::int64_t> GetState(const std::string& key, bool strict) const;
    void Analyze() const;
    /// One check, with `retries` more attempts after a failure; without any left and with the
    /// dialog, the player can only log out.
    engine::Routine Check(int retries, bool showDialog);
    void StartScheduleCheck();
    void StopScheduleCheck();

    /// Applies a reply text of the service; false (changing nothing) for a text that is not a
    /// JSON object.
    bool ApplyReply(const std::string& text);
    const engine::ValueDict& State() const { return _state; }

protected:
    void Construct() override;
    void Release() override {}

private:
    engine::ValueDict _state;
    bool _scheduled = false;
};

} // namespace Zarn
