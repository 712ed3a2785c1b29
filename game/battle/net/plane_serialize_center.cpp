/*
 * Drives the sending and updating of plane states, frame by frame. OnFrame first rules out offline
 * play, being outside a room and a battle that is not running. It then sends when the timer
 * allows, updates with the server's clock, and last adjusts the send rate if that is enabled.
 */
#include "game/battle/net/plane_serialize_center.h"

#include "engine/base/log.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/i_serialize_model.h"
#include "game/battle/net/plane_event_code.h"

#include <fmt/format.h>

#include <cmath>

namespace Zarn {

using engine::RelayClient;

void PlaneSerializeCenter::Construct() {
    InitCenter();
    RelayClient::SetSendRate(_roomParams.SendRate);
    SetName("PlaneSerializeCenter");
}

void PlaneSerializeCenter::Release() {}

std::uint8_t PlaneSerializeCenter::EventCode() const {
    return PlaneEventCode::SerializeData;
}

bool PlaneSerializeCenter::IsValid(const SyncState& state) const {
    const engine::Vector3& p = state.Position;
    const bool inBounds = std::abs(p.x) <= MaxPositionValue.x && std::abs(p.y) <= MaxPositionValue.y &&
                          std::abs(p.z) <= MaxPositionValue.z;
    // An axis at zero is fine by itself: (0, 5, 0) passes, and only a point within 1e-5 of zero on
    // all three axes is refused. The bounds above are inclusive, and a NaN coordinate fails them
    // because its comparison is false.
    const bool atOrigin = std::abs(p.x) < 1e-5f && std::abs(p.y) < 1e-5f && std::abs(p.z) < 1e-5f;
    if (inBounds && !atOrigin)
        return true;
    engine::Log::Error(fmt::format("位置信息错误 : ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z));
    return false;
}

void PlaneSerializeCenter::DebugSerializeModels() {
    for (Model* model : SerializeModels()) {
        const SyncState& state = model->GetSyncState();
        engine::Log::Info(fmt::format("{} {} {} hash:{} flag:{} pos:({:.2f},{:.2f},{:.2f}) speed:{} energy:{}",
                                      model->HashCode(), model->IsAlive(), model->IsMirror(), state.HashCode,
                                      state.Flag, state.Position.x, state.Position.y, state.Position.z, state.CurSpeed,
                                      state.CurEnergy));
    }
}

void PlaneSerializeCenter::OnFrame() {
    if (RelayClient::OfflineMode() || !RelayClient::InRoom()) {
        // Outside an online room the buffers are emptied every frame, so no state is carried over
        // into the next room. The check after this one returns without emptying them.
        ClearBuffers();
        return;
    }
    if (!GameRoomMgr::Exist() || !GameRoomMgr::Inst()->IsInBattle())
        return;
    CheckNullMode();
    const auto now = static_cast<std::int32_t>(engine::Time::RealTimeSinceStartup() * 1000.0);
    // The next slot is counted from now and not from the slot that was due, so a long frame causes
    // no burst of sends. With an interval of 100, a send at 1030 allows the next once the clock
    // passes 1130. A stopped message queue holds back only the sending; the update below still
    // runs.
    if (RelayClient::IsMessageQueueRunning() && _nextSendTickCountOnSerialize < now) {
        Serialize(BattlefieldMgr::ServerTimestamp(), static_cast<std::int16_t>(RelayClient::Ping()));
        _nextSendTickCountOnSerialize = now + _updateIntervalOnSerialize;
    }
    // Going through an unsigned 32-bit value keeps the time positive when the count has turned
    // negative: -1 becomes 4294967.295, not -0.001.
    OnUpdate(static_cast<double>(static_cast<std::uint32_t>(RelayClient::ServerTimestamp())) / 1000.0,
             engine::Time::DeltaTime());
    if (_autoAdjust) {
        const engine::RelayRoom* room = RelayClient::CurrentRoom();
        AutoAdjustSendRate(static_cast<float>(engine::Time::GameTime()),
                           room ? static_cast<std::int32_t>(room->Players().size()) : 0, RelayClient::Ping(),
                           RelayClient::SendRate());
    }
}

} // namespace Zarn
