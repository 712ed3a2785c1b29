#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"
#include "game/net/json_rpc_result.h"

namespace engine {
class Transform;
}

namespace ZarnGUI {
class LoadingPage;
}

namespace Zarn {

/// The login scene "Level1", entered after the launch and after every logout. It creates the
/// long-lived services, waits for the user agreement, the device services and a network, checks
/// the server state, has the player signed in, shows the server choice, sends the game server's
/// "Login" and prepares what a signed-in player needs: local settings, the realtime channel,
/// the server's table overrides and the room service. Then it hands over to the hangar.
class Level1 : public ComponentSingleton<Level1> {
public:
    static constexpr float kRealtimeTimeout = 10.0f;

    engine::Ref<engine::Transform> UIParent;
    bool AllowLoadServerConfig = true;

    /// The account sign-in succeeded: the welcome banner, then the server choice.
    void AccountLoginSuccess();
    void Enter();
    void ResetLocalData();
    void Login();
    /// The first argument of "Login".
    static engine::ValueDict LoginArguments();
    void LoadServerConfig(const JsonRPCResult& reply);
    void LoadRoomPlugin();
    /// Checks that script patches are in effect; the main script replaces it.
    void HotfixCheck();
    ZarnGUI::LoadingPage* LoadingPageShown() const;

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    engine::Routine Start();
    engine::Routine LoginSuccess(JsonRPCResult reply);
    engine::Routine LoadRealtime(JsonRPCResult reply);
    engine::Routine Next();

    engine::Ref<ZarnGUI::LoadingPage> _loadingPage;
};

} // namespace Zarn
