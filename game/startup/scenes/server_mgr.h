#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/data/config/platform_config.h"
#include "game/net/server_state.h"

#include <functional>
#include <unordered_map>

namespace Zarn {

/// Shows the server choice after the account sign-in, with the state of each region taken from
/// the server-state service's last answer, and remembers those states for the pages.
class ServerMgr : public ComponentSingletonAC<ServerMgr> {
public:
    void ShowSelectServer(std::function<void()> action);
    /// Fluent when nothing is known of the region.
    ServerState GetServerState(ServerRegion region) const;

protected:
    void Construct() override;
    void Release() override {}

private:
    std::unordered_map<ServerRegion, ServerState, ServerRegionComparer, ServerRegionComparer> _serverStates;
};

/// The region the player chose last on this platform, kept across runs.
class SelectedRegionMgr {
public:
    static std::string Key();
    static void SetSelectedRegion(ServerRegion region);
    static ServerRegion GetSelectedRegion();
    static bool HasSelectedRegion();
};

} // namespace Zarn
