#include "game/battle/net/serialize_center.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/relay/relay_client.h"
#include "game/battle/net/i_serialize_model.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn {

using engine::RelayClient;

void SerializeCenter::InitCenter() {
    _roomParams = RoomParams::GetParams();
    _raiseEventOptions.Encrypt = _roomParams.SerializeEncrypt;
    _raiseEventOptions.Channel = _roomParams.SerializeChannel;
    _raiseEventOptions.Reliability = _roomParams.SerializeReliability;
    _sendRateSerializeOfPing = _roomParams.SendRateSerializeOfPing;
}

void SerializeCenter::Register(ISerializeModel& model, engine::Component* owner) {
    const Entry added{engine::Ref<engine::Component>(owner), owner != nullptr, &model};
    for (Entry& entry : _models) {
        ISerializeModel* live = entry.Live();
        if (live != nullptr && live->HashCode() == model.HashCode()) {
            entry = added;
            return;
        }
    }
    _models.push_back(added);
}

void SerializeCenter::UnRegister(std::uint8_t hashCode) {
    const auto found = std::find_if(_models.begin(), _models.end(), [hashCode](const Entry& entry) {
        return entry.Live() != nullptr && entry.model->HashCode() == hashCode;
    });
    if (found != _models.end())
        _models.erase(found);
}

void SerializeCenter::Clear(std::uint8_t hashCode) {
    _bufferedStates.erase(hashCode);
    _timestampCounts.erase(hashCode);
    _lastExtrapolationTimestamps.erase(hashCode);
}

void SerializeCenter::CheckNullMode() {
    std::erase_if(_models, [](const Entry& entry) { return entry.Live() == nullptr; });
}

std::vector<ISerializeModel*> SerializeCenter::Models() const {
    std::vector<ISerializeModel*> live;
    for (const Entry& entry : _models)
        if (ISerializeModel* model = entry.Live())
            live.push_back(model);
    return live;
}

std::int32_t SerializeCenter::SerializationRate() const {
    return _updateIntervalOnSerialize == 0 ? 0 : 1000 / _updateIntervalOnSerialize;
}

void SerializeCenter::SetSerializationRate(std::int32_t perSecond, std::int32_t overallSendRate) {
    if (perSecond > overallSendRate) {
        engine::Log::Error("Error: Can not set the OnSerialize rate higher than the overall SendRate.");
        perSecond = overallSendRate;
    }
    _updateIntervalOnSerialize = perSecond == 0 ? 0 : 1000 / perSecond;
}

std::int32_t SerializeCenter::GetSendRateOnSerialize(std::int32_t ping) const {
    std::int32_t rate = _roomParams.MaxSendRateSerialize;
    for (const auto& [limit, entryRate] : _sendRateSerializeOfPing)
        if (entryRate < rate && limit >= ping)
            rate = entryRate;
    return rate;
}

std::vector<TransformSyncData> SerializeCenter::CollectEnvelopes(std::int32_t serverTimestamp, std::int16_t ping) {
    std::vector<TransformSyncData> envelopes;
    for (const Entry& entry : _models) {
        ISerializeModel* model = entry.Live();
        if (model == nullptr || !model->SyncReady() || !model->IsAlive() || model->IsMirror())
            continue;
        // A client that drives many computer planes fills one envelope after another.
        if (envelopes.empty() || envelopes.back().States.size() == kStatesPerEnvelope) {
            envelopes.emplace_back();
            envelopes.back().ServerTimestamp = serverTimestamp;
            envelopes.back().Ping = ping;
            envelopes.back().States.reserve(kStatesPerEnvelope);
        }
        envelopes.back().States.push_back(model->GetSyncState());
    }
    return envelopes;
}

void SerializeCenter::Serialize(std::int32_t serverTimestamp, std::int16_t ping) {
    if (_models.empty())
        return;
    for (TransformSyncData& envelope : CollectEnvelopes(serverTimestamp, ping))
        RelayClient::RaiseEvent(EventCode(), engine::Value(std::make_shared<TransformSyncData>(std::move(envelope))),
                                _raiseEventOptions);
}

void SerializeCenter::Deserialize(const TransformSyncData& envelope, std::int32_t ownPing) {
    for (const SyncState& received : envelope.States) {
        if (!IsValid(received)) {
            engine::Log::Error("位置信息出现问题 : " + std::to_string(received.HashCode));
            continue;
        }
        SyncState state = received;
        state.Ping = envelope.Ping;
        state.Time = static_cast<double>(static_cast<std::uint32_t>(envelope.ServerTimestamp)) / 1000.0;
        auto& buffer = _bufferedStates[state.HashCode];
        std::int32_t& count = _timestampCounts[state.HashCode];
        std::move_backward(buffer.begin(), buffer.end() - 1, buffer.end());
        buffer[0] = state;
        count = std::min<std::int32_t>(count + 1, kBufferedStates);
    }
    CheckNetworkHealth(envelope.Ping, ownPing);
}

void SerializeCenter::CheckNetworkHealth(std::int16_t remotePing, std::int32_t ownPing) {
    const std::int32_t remoteRate = std::max(1, GetSendRateOnSerialize(remotePing));
    const float pings = _roomParams.PlayBackPingThreshold.Clamp(static_cast<float>(remotePing + ownPing) / 1000.0f);
    const double target = pings + _roomParams.BaseDelay + _roomParams.PlayBackModulus / remoteRate;
    _lastInterpolationDelay = target;
    if (std::abs(_currentInterpolationDelay) < 0.00001)
        _currentInterpolationDelay = target;
}

void SerializeCenter::OnUpdate(double serverNow, float deltaTime) {
    if (_models.empty())
        return;
    _currentInterpolationDelay = engine::Mathf::SmoothDamp(
        static_cast<float>(_currentInterpolationDelay), static_cast<float>(_lastInterpolationDelay),
        _interpolationDelayVelocity, _roomParams.InterpolationDelaySmoothTime, deltaTime);
    const double renderTime = serverNow - _currentInterpolationDelay;
    for (const Entry& entry : _models) {
        ISerializeModel* model = entry.Live();
        if (model == nullptr || !model->SyncReady() || !model->IsAlive() || !model->IsMirror())
            continue;
        const auto buffer = _bufferedStates.find(model->HashCode());
        const auto counted = _timestampCounts.find(model->HashCode());
        if (buffer == _bufferedStates.end() || counted == _timestampCounts.end() || counted->second == 0)
            continue;
        const auto& states = buffer->second;
        const std::int32_t count = counted->second;
        const SyncState& newest = states[0];
        // A state without a time means the clock is not there yet: nobody moves this frame.
        if (std::abs(newest.Time) < 0.001)
            return;
        if (newest.Time > renderTime) {
            std::int32_t i = 0;
            while (i != count - 1 && states[i].Time > renderTime)
                ++i;
            const SyncState& lhs = states[i];
            const SyncState& rhs = states[std::max(i - 1, 0)];
            const double span = rhs.Time - lhs.Time;
            const float t = span > 0.0001 ? static_cast<float>((renderTime - lhs.Time) / span) : 0.0f;
            model->Interpolation(lhs, rhs, t);
        } else {
            double& last = _lastExtrapolationTimestamps[model->HashCode()];
            if (newest.Time > last) {
                model->Extrapolation(newest);
                last = newest.Time;
            }
        }
    }
}

void SerializeCenter::AutoAdjustSendRate(float gameTime, std::int32_t playerCount, std::int32_t ping,
                                         std::int32_t overallSendRate) {
    if (gameTime - _lastAdjustTime <= 1.0f)
        return;
    _lastAdjustTime = gameTime;
    if (playerCount == 1 && _roomParams.OnePlayerSendRate > 0) {
        _autoAdjust = false;
        SetSerializationRate(_roomParams.OnePlayerSendRate, overallSendRate);
        return;
    }
    SetSerializationRate(GetSendRateOnSerialize(ping), overallSendRate);
}

void SerializeCenter::ClearBuffers() {
    _bufferedStates.clear();
    _timestampCounts.clear();
    _lastExtrapolationTimestamps.clear();
}

std::int32_t SerializeCenter::BufferedCount(std::uint8_t hashCode) const {
    const auto found = _timestampCounts.find(hashCode);
    return found == _timestampCounts.end() ? 0 : found->second;
}

} // namespace Zarn
