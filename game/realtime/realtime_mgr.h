#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"
#include "game/core/base/component_singleton.h"

#include <optional>
#include <string>

namespace Zarn {
class JsonRPCResult;
}

namespace Zarn::Realtime {

class Realtime;

/// The game's owner of the realtime channel: holds the connection, logs it in with the game's
/// client id and build data, keeps the server clock in step with "timing", fans every push out to
/// the feature managers and tells them when the link drops and comes back. A failed first login is
/// tried again about a second later, until it succeeds or the player logs out.
class RealtimeMgr : public ComponentSingleton<RealtimeMgr> {
public:
    static inline float MinTimingInterval = 10.0f;
    static inline float LoginRetryDelay = 1.0f;
    static inline engine::Event<engine::ValueDict, std::string> OnCommandReceived;
    static inline engine::Event<> OnDisconnectedEvent;
    static inline engine::Event<> OnReconnectedEvent;

    std::string ChatRoomConvId;
    std::optional<std::string> ClientId;
    std::string ClientIdPrefix;

    /// The manager, created on an object "Realtime" that survives scene changes, with its
    /// connection.
    static RealtimeMgr& Create();
    /// Takes the channel's data of the game server's "Login" reply ("WSCRConvId",
    /// "WSClientIdPrefix", "WSServer", "WSSign") and logs in with the client id it gives.
    void StartFromLogin(const JsonRPCResult& reply);
    std::string MakeClientId() const;

    Realtime& Connection() const;
    bool IsLogin() const;
    bool LoggedOut() const;
    void Login(std::string clientId);
    void Login();
    engine::Task<int> LoginClientAsync(std::string clientId);
    void Timing();
    void LogOut();
    static std::int64_t GetSN(const engine::ValueDict& map);
    /// How many login attempts `Login` has made since it was last called.
    int LoginAttempts() const { return _loginAttempts; }

protected:
    void Construct() override;
    void Release() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPause(bool paused) override;

private:
    engine::ValueDict LoginArguments() const;
    engine::Routine LoginLoop(std::string clientId, int generation);
    void AfterLogin(bool withMessages);
    void OnMessageReceived(std::string text);
    void OnDisconnected(int code, std::string reason, std::optional<std::string> detail);
    /// Quits the game after five seconds of real time.
    engine::Routine QuitSoon();
    void OnReconnected(std::string clientId);

    double _lastTimingTime = 0.0;
    int _loginGeneration = 0;
    int _loginAttempts = 0;
};

} // namespace Zarn::Realtime
