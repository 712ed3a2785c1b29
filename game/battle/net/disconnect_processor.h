#pragma once

#include "engine/base/event.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <vector>

namespace Zarn {

/// Gets an online battle back into its room when the link drops. The battle's clock stops and
/// the client tries to rejoin, a few attempts four seconds apart; when they are used up the
/// player may ask for a second pass, and when that fails too the game logs out. The processor
/// shows nothing itself: it raises its events, and the battle scene turns them into pages.
class DisconnectProcessor : public engine::Component {
public:
    static inline float ReconnectInterval = 4.0f;
    /// The service already holds an active member with this user id in the room.
    static constexpr std::int32_t kActiveUserAlreadyInRoom = 32746;

    bool Reconnecting = false;
    std::int32_t MaxReconnectCount = 0;
    std::int32_t ReconnectCount = 0;
    bool NeedMonitorDisconnect = true;

    /// Before each attempt: the attempt's number and the attempts allowed.
    static inline engine::Event<std::int32_t, std::int32_t> OnReconnecting;
    /// A pass is used up; true when it was the second.
    static inline engine::Event<bool> OnReconnectFailed;
    /// Reconnecting stopped: the room was entered, or the battle is over.
    static inline engine::Event<> OnStopReconnect;

    void StartRecoonect();
    void StopReconnect();
    void Reset();
    void SecondReconnect();
    /// Gives up: two seconds later the last room is forgotten and the game returns to login.
    void Logout();

    bool CanReconnect() const { return _canReconnect; }

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnRoomJoinRoomFailedEvent(std::vector<engine::Value> codeAndMessage);
    void Attempt();
    void Detach();
    engine::Routine WatchQueue();
    engine::Routine LogoutLater();

    std::int32_t _firstReconnectTime = 3;
    std::int32_t _secondReconnectTime = 1;
    double _lastReconnectTime = 0.0;
    bool _canReconnect = false;
    bool _attached = false;
};

} // namespace Zarn
