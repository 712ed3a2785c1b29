/*
 * Holds the latest damage report for each damaged unit and passes it to the message bridge again
 * from the frame callback until it is removed. Reports are keyed by HashCode, so a newer one
 * replaces the older and restarts its delay.
 */
#include "game/battle/net/damage_event_cache.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/time.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/damage_data.h"

namespace Zarn {

namespace {

float Now() {
    return static_cast<float>(engine::Time::RealTimeSinceStartup());
}

// Copies by concrete kind, because a copy made through the base would lose fields such as FireId
// and the kind itself.
std::shared_ptr<DamageData> Copy(const DamageData& data) {
    if (const auto* missile = dynamic_cast<const MissileDamageData*>(&data))
        return std::make_shared<MissileDamageData>(*missile);
    if (const auto* cannon = dynamic_cast<const CannonDamageData*>(&data))
        return std::make_shared<CannonDamageData>(*cannon);
    if (const auto* terrain = dynamic_cast<const TerrainDamageData*>(&data))
        return std::make_shared<TerrainDamageData>(*terrain);
    return std::make_shared<DamageData>(data);
}

} // namespace

void DamageEventCache::Cache(const DamageData& data) {
    if (engine::RelayClient::OfflineMode())
        return;
    auto cached = Copy(data);
    cached->NextSendTime = Now() + kFirstResendDelay;
    _cachedParameters[cached->HashCode] = std::move(cached);
}

void DamageEventCache::OnFrame() {
    const float now = Now();
    if (now - _lastUpdateTime <= _updateInterVal)
        return;
    _lastUpdateTime = now;
    if (!engine::RelayClient::InRoom() || _cachedParameters.empty())
        return;
    for (auto& [hashCode, data] : _cachedParameters) {
        if (data->NextSendTime > now)
            continue;
        // Steps from the due time, not from now: due at 11.0 but sent at 11.3, a report is next
        // due at 11.5.
        data->NextSendTime += kResendInterval;
        Game::Container().MsgBridge().ApplyDamage(*data);
    }
}

} // namespace Zarn
