/*
 * Watches the room link during an online battle and runs timed attempts to rejoin when it drops.
 * Room events arm or disarm the attempts through _canReconnect, and the frame callback paces them.
 * A successful join ends the pass and restores the counters, while a used-up pass disarms itself
 * and waits for SecondReconnect or Logout. Once detached, the processor no longer reacts to room
 * events.
 */
#include "game/battle/net/disconnect_processor.h"

#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_params.h"
#include "game/battle/net/room_plugin.h"
#include "game/core/time/time_ex.h"
#include "game/core/utils/utils.h"

#include <fmt/format.h>

namespace Zarn {

using engine::RelayClient;

namespace {

bool InBattle() {
    return GameRoomMgr::Exist() && GameRoomMgr::Inst()->IsInBattle();
}

double Now() {
    return engine::Time::RealTimeSinceStartup();
}

} // namespace

void DisconnectProcessor::OnObjectCreated() {
    // An offline room has no link to lose.
    if (!BattleContext::IsOnlineGame() || RelayClient::OfflineMode()) {
        // Returning before _attached is set keeps OnFirstFrame from starting the queue watch and
        // Detach from removing handlers that were not added.
        engine::Object::Destroy(this);
        return;
    }
    const RoomParams params = RoomParams::GetParams();
    _firstReconnectTime = params.FirstReconnectTime;
    _secondReconnectTime = params.SecondReconnectTime;
    // Must follow the parameters, since it copies the first pass's attempt limit into
    // MaxReconnectCount.
    Reset();
    RoomPlugin::OnJoinedRoomEvent += {this, &DisconnectProcessor::OnJoinedRoom};
    RoomPlugin::OnLeftRoomEvent += {this, &DisconnectProcessor::OnLeftRoom};
    RoomPlugin::OnRoomJoinRoomFailedEvent += {this, &DisconnectProcessor::OnRoomJoinRoomFailedEvent};
    _attached = true;
}

void DisconnectProcessor::OnFirstFrame() {
    if (_attached)
        StartRoutine(WatchQueue());
}

engine::Routine DisconnectProcessor::WatchQueue() {
    // The queue is held while scenes load; a loss in that time is seen once it runs again.
    while (!RelayClient::IsMessageQueueRunning())
        co_await engine::NextFrame{};
    if (!RelayClient::IsConnected())
        OnLeftRoom();
}

void DisconnectProcessor::OnObjectDestroyed() {
    Detach();
}

// Runs from several paths, including destruction; the flag makes repeated calls harmless.
void DisconnectProcessor::Detach() {
    if (_attached) {
        RoomPlugin::OnJoinedRoomEvent -= {this, &DisconnectProcessor::OnJoinedRoom};
        RoomPlugin::OnLeftRoomEvent -= {this, &DisconnectProcessor::OnLeftRoom};
        RoomPlugin::OnRoomJoinRoomFailedEvent -= {this, &DisconnectProcessor::OnRoomJoinRoomFailedEvent};
        _attached = false;
    }
    _canReconnect = false;
}

void DisconnectProcessor::StartRecoonect() {
    // Zero makes the interval count as elapsed, so the first attempt comes on the next frame once
    // the clock has passed ReconnectInterval. The attempt count is not touched here: Reset or
    // StopReconnect has already cleared it.
    _lastReconnectTime = 0.0;
    _canReconnect = true;
}

void DisconnectProcessor::StopReconnect() {
    Reconnecting = false;
    _canReconnect = false;
    MaxReconnectCount = _firstReconnectTime;
    ReconnectCount = 0;
    OnStopReconnect.Invoke();
}

void DisconnectProcessor::Reset() {
    Reconnecting = false;
    MaxReconnectCount = _firstReconnectTime;
    ReconnectCount = 0;
}

void DisconnectProcessor::SecondReconnect() {
    _lastReconnectTime = 0.0;
    _canReconnect = true;
    MaxReconnectCount = _secondReconnectTime;
    ReconnectCount = 0;
}

void DisconnectProcessor::OnLeftRoom() {
    if (!InBattle() || !NeedMonitorDisconnect)
        return;
    TimeEx::PauseTime();
    // Reconnecting stays true through a pass and after it is used up, so further left-room events
    // neither reset the timer nor arm a new pass.
    if (!Reconnecting)
        StartRecoonect();
}

void DisconnectProcessor::OnJoinedRoom() {
    if (InBattle())
        TimeEx::ResumeTime();
    // Runs on every join, also one with no reconnect under way, so listeners of OnStopReconnect
    // must accept that.
    StopReconnect();
}

void DisconnectProcessor::OnRoomJoinRoomFailedEvent(std::vector<engine::Value> codeAndMessage) {
    if (!Reconnecting || codeAndMessage.empty())
        return;
    const auto code = static_cast<std::int16_t>(codeAndMessage[0].ToInt32());
    // The old link still counts as active: start from scratch and rejoin in one step next time.
    if (code == static_cast<std::int16_t>(kActiveUserAlreadyInRoom) &&
        RelayClient::State() == engine::RelayClientState::ConnectedToMasterServer)
        RelayClient::Disconnect();
}

void DisconnectProcessor::OnFrame() {
    if (_canReconnect && Now() - _lastReconnectTime > ReconnectInterval)
        Attempt();
}

void DisconnectProcessor::Attempt() {
    // Stamped before anything else, so the interval runs from the start of an attempt. With three
    // attempts four seconds apart, they begin at about 0, 4 and 8 seconds and the failure is
    // raised at about 12, giving the last attempt its full interval.
    _lastReconnectTime = Now();
    engine::Log::Info("Begin Reconnecting");
    Reconnecting = true;
    // The battle ended while the link was down: listeners are told to stop, and detaching ends the
    // monitoring for good.
    if (!InBattle()) {
        StopReconnect();
        Detach();
        return;
    }
    const engine::Scene loading = engine::SceneManager::GetSceneByName(GameRoomMgr::kLoadingScene);
    if (loading.IsLoaded()) {
        GameRoomMgr::Inst()->LoadingScnenDisplyEnd = true;
        engine::SceneManager::UnloadSceneAsync(loading);
    }
    if (ReconnectCount >= MaxReconnectCount) {
        _canReconnect = false;
        OnReconnectFailed.Invoke(MaxReconnectCount == _secondReconnectTime);
        return;
    }
    ++ReconnectCount;
    OnReconnecting.Invoke(ReconnectCount, MaxReconnectCount);
    engine::Log::Info(fmt::format("Reconnecting ... {} {}", static_cast<int>(RelayClient::State()),
                                  static_cast<int>(RelayClient::NetworkState())));
    RoomHelper::SetCurrentScene();
    // On the master server only the room step remains; in any other state the link itself has to
    // be restored first.
    if (RelayClient::State() == engine::RelayClientState::ConnectedToMasterServer)
        RelayClient::RejoinRoom(GameRoomMgr::Inst()->RoomName, engine::RelayRejoinMode::RejoinOnly);
    else
        RelayClient::ReconnectAndRejoin();
}

void DisconnectProcessor::Logout() {
    StartRoutine(LogoutLater());
}

engine::Routine DisconnectProcessor::LogoutLater() {
    // Detached first, so no attempt runs during the wait and a left-room event from the disconnect
    // below cannot pause the clock or start a new pass.
    Detach();
    const double until = Now() + 2.0;
    while (Now() < until)
        co_await engine::NextFrame{};
    RoomHelper::ClearLastRoom();
    RelayClient::Disconnect();
    if (BGMController::Exist())
        BGMController::Inst()->FadeOut();
    Utils::Logout();
}

} // namespace Zarn
