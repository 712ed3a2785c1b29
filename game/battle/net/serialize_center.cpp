/*
 * Keeps models in step between clients: it sends the states of the models driven here and plays
 * received states back slightly in the past. Serialize packs live, non-mirror models into
 * envelopes; Deserialize files incoming states by hash code, newest first, and sets a target
 * playback delay from both pings; OnUpdate eases towards that delay and moves the mirror models
 * from the buffers. The hash code alone ties a model to its buffered states. InitCenter has to run
 * first, because rates, delays and raise options come from the parameters it loads.
 */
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

template <ISyncState TState>
void SerializeCenter<TState>::InitCenter() {
    _roomParams = RoomParams::GetParams();
    _raiseEventOptions.Encrypt = _roomParams.SerializeEncrypt;
    _raiseEventOptions.Channel = _roomParams.SerializeChannel;
    _raiseEventOptions.Reliability = _roomParams.SerializeReliability;
    _sendRateSerializeOfPing = _roomParams.SendRateSerializeOfPing;
}

// A live model with the same hash code is replaced in place, so two models do not play back from
// one buffer. States already buffered under that code carry over to the new model.
template <ISyncState TState>
void SerializeCenter<TState>::Register(Model& model, engine::Component* owner) {
    const Entry added{engine::Ref<engine::Component>(owner), owner != nullptr, &model};
    for (Entry& entry : _serializeModels) {
        Model* live = entry.Live();
        if (live != nullptr && live->HashCode() == model.HashCode()) {
            entry = added;
            return;
        }
    }
    _serializeModels.push_back(added);
}

// Removes the registration only. Buffered states stay until Clear or ClearBuffers, so a model
// registered later under the same hash code would continue from them.
template <ISyncState TState>
void SerializeCenter<TState>::UnRegister(std::uint8_t hashCode) {
    const auto found = std::find_if(_serializeModels.begin(), _serializeModels.end(), [hashCode](const Entry& entry) {
        return entry.Live() != nullptr && entry.model->HashCode() == hashCode;
    });
    if (found != _serializeModels.end())
        _serializeModels.erase(found);
}

template <ISyncState TState>
void SerializeCenter<TState>::Clear(std::uint8_t hashCode) {
    _bufferedStates.erase(hashCode);
    _timestampCounts.erase(hashCode);
    _lastExtrapolationTimestamps.erase(hashCode);
}

template <ISyncState TState>
void SerializeCenter<TState>::CheckNullMode() {
    std::erase_if(_serializeModels, [](const Entry& entry) { return entry.Live() == nullptr; });
}

template <ISyncState TState>
std::vector<ISerializeModel<TState>*> SerializeCenter<TState>::SerializeModels() const {
    std::vector<Model*> live;
    for (const Entry& entry : _serializeModels)
        if (Model* model = entry.Live())
            live.push_back(model);
    return live;
}

template <ISyncState TState>
std::int32_t SerializeCenter<TState>::SerializationRate() const {
    return _updateIntervalOnSerialize == 0 ? 0 : 1000 / _updateIntervalOnSerialize;
}

template <ISyncState TState>
void SerializeCenter<TState>::SetSerializationRate(std::int32_t perSecond, std::int32_t overallSendRate) {
    if (perSecond > overallSendRate) {
        engine::Log::Error("Error: Can not set the OnSerialize rate higher than the overall SendRate.");
        perSecond = overallSendRate;
    }
    // The rate is stored as whole milliseconds between sends, so SerializationRate can differ from
    // what was set: 60 per second becomes 1000 / 60 = 16 ms and reads back as 1000 / 16 = 62. Zero
    // stays zero in both directions, which avoids a division by zero.
    _updateIntervalOnSerialize = perSecond == 0 ? 0 : 1000 / perSecond;
}

// Takes the lowest rate among the entries whose limit is at least the ping, capped by the maximum.
// With a maximum of 20 and entries 100 to 10 and 200 to 15, a ping of 80 gives 10, 150 gives 15,
// and 250 matches no entry and gives 20.
template <ISyncState TState>
std::int32_t SerializeCenter<TState>::GetSendRateOnSerialize(std::int32_t ping) const {
    std::int32_t rate = _roomParams.MaxSendRateSerialize;
    for (const auto& [limit, entryRate] : _sendRateSerializeOfPing)
        if (entryRate < rate && limit >= ping)
            rate = entryRate;
    return rate;
}

// The callback must be done with the envelope when it returns, because the same object is cleared
// and refilled for the next batch. All batches of one call share the timestamp and ping.
template <ISyncState TState>
void SerializeCenter<TState>::CollectEnvelopes(std::int32_t serverTimestamp, std::int16_t ping,
                                               const std::function<void(const Envelope&)>& send) {
    if (!_transformSyncData) {
        _transformSyncData = std::make_shared<Envelope>();
        _transformSyncData->States.reserve(kStatesPerEnvelope);
    }
    Envelope& envelope = *_transformSyncData;
    envelope.ServerTimestamp = serverTimestamp;
    envelope.Ping = ping;
    envelope.States.clear();
    for (const Entry& entry : _serializeModels) {
        Model* model = entry.Live();
        if (model == nullptr || !model->SyncReady() || !model->IsAlive() || model->IsMirror())
            continue;
        envelope.States.push_back(model->GetSyncState());
        // A client that drives many computer planes sends one envelope after another.
        if (envelope.States.size() == kStatesPerEnvelope) {
            send(envelope);
            envelope.States.clear();
        }
    }
    // Sends the partly filled last batch; when the count was an exact multiple of the envelope
    // size, nothing is left and no empty envelope goes out.
    if (!envelope.States.empty())
        send(envelope);
}

template <ISyncState TState>
void SerializeCenter<TState>::Serialize(std::int32_t serverTimestamp, std::int16_t ping) {
    if (_serializeModels.empty())
        return;
    // The relay writes the event's bytes as it is raised, so the one envelope serves every send.
    CollectEnvelopes(serverTimestamp, ping, [this](const Envelope&) {
        RelayClient::RaiseEvent(EventCode(), engine::Value(_transformSyncData), _raiseEventOptions);
    });
}

template <ISyncState TState>
void SerializeCenter<TState>::Deserialize(const Envelope& envelope, std::int32_t ownPing) {
    for (const TState& received : envelope.States) {
        if (!IsValid(received)) {
            engine::Log::Error("位置信息出现问题 : " + std::to_string(received.HashCode));
            continue;
        }
        TState state = received;
        state.Ping = envelope.Ping;
        // The millisecond clock is a signed 32-bit number that turns negative past its midpoint.
        // Reading it as unsigned keeps time rising there: -1000 becomes 4294966296, or 4294966.296
        // seconds.
        state.Time = static_cast<double>(static_cast<std::uint32_t>(envelope.ServerTimestamp)) / 1000.0;
        auto& buffer = _bufferedStates[state.HashCode];
        std::int32_t& count = _timestampCounts[state.HashCode];
        // Shifts the states one slot back, dropping the oldest, so that index 0 is free for the
        // newest. OnUpdate relies on this order.
        std::move_backward(buffer.begin(), buffer.end() - 1, buffer.end());
        buffer[0] = state;
        count = std::min<std::int32_t>(count + 1, kBufferedStates);
    }
    CheckNetworkHealth(envelope.Ping, ownPing);
}

template <ISyncState TState>
void SerializeCenter<TState>::CheckNetworkHealth(std::int16_t remotePing, std::int32_t ownPing) {
    // A rate of zero is raised to 1 because it divides the playback modulus below.
    const std::int32_t remoteRate = std::max(1, GetSendRateOnSerialize(remotePing));
    // Pings are in milliseconds and the delay in seconds: 80 and 120 give 0.2 before the clamp.
    const float pings = _roomParams.PlayBackPingThreshold.Clamp(static_cast<float>(remotePing + ownPing) / 1000.0f);
    const double target = pings + _roomParams.BaseDelay + _roomParams.PlayBackModulus / remoteRate;
    _lastInterpolationDelay = target;
    // The first target is adopted at once; otherwise the delay would ease up from zero and
    // playback would start too close to the newest state.
    if (std::abs(_currentInterpolationDelay) < 0.00001)
        _currentInterpolationDelay = target;
}

template <ISyncState TState>
void SerializeCenter<TState>::OnUpdate(double serverNow, float deltaTime) {
    if (_serializeModels.empty())
        return;
    _currentInterpolationDelay = engine::Mathf::SmoothDamp(
        static_cast<float>(_currentInterpolationDelay), static_cast<float>(_lastInterpolationDelay),
        _interpolationDelayVelocity, _roomParams.InterpolationDelaySmoothTime, deltaTime);
    // Mirrors are shown this far behind the server clock, so that there is usually a newer state
    // to move towards.
    const double renderTime = serverNow - _currentInterpolationDelay;
    for (const Entry& entry : _serializeModels) {
        Model* model = entry.Live();
        if (model == nullptr || !model->SyncReady() || !model->IsAlive() || !model->IsMirror())
            continue;
        const auto buffer = _bufferedStates.find(model->HashCode());
        const auto counted = _timestampCounts.find(model->HashCode());
        if (buffer == _bufferedStates.end() || counted == _timestampCounts.end() || counted->second == 0)
            continue;
        const auto& states = buffer->second;
        const std::int32_t count = counted->second;
        const TState& newest = states[0];
        // A state without a time means the clock is not there yet: nobody moves this frame.
        if (std::abs(newest.Time) < 0.001)
            return;
        if (newest.Time > renderTime) {
            // Walks from newest to oldest until a state is no later than the render time, or the
            // oldest is reached. With times 10.3, 10.2 and 10.1 and a render time of 10.15, it
            // stops at 10.1, takes 10.2 as the other end and gets t = 0.5. With a single state
            // both ends are the same, the span is zero and t stays 0.
            std::int32_t i = 0;
            while (i != count - 1 && states[i].Time > renderTime)
                ++i;
            const TState& lhs = states[i];
            const TState& rhs = states[std::max(i - 1, 0)];
            const double span = rhs.Time - lhs.Time;
            const float t = span > 0.0001 ? static_cast<float>((renderTime - lhs.Time) / span) : 0.0f;
            model->Interpolation(lhs, rhs, t);
        } else {
            // The render time has caught up with the newest state. Each such state is handed over
            // once, not again every frame; the stored time starts at zero for a new hash code, so
            // the first one passes.
            double& last = _lastExtrapolationTimestamps[model->HashCode()];
            if (newest.Time > last) {
                model->Extrapolation(newest);
                last = newest.Time;
            }
        }
    }
}

template <ISyncState TState>
void SerializeCenter<TState>::AutoAdjustSendRate(float gameTime, std::int32_t playerCount, std::int32_t ping,
                                                 std::int32_t overallSendRate) {
    // Adjusts at most once per second of game time. A player alone in the room gets the fixed
    // one-player rate if it is positive; otherwise the ping decides.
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

// Registrations and the current playback delay are kept; mirrors stand still until new states
// arrive.
template <ISyncState TState>
void SerializeCenter<TState>::ClearBuffers() {
    _bufferedStates.clear();
    _timestampCounts.clear();
    _lastExtrapolationTimestamps.clear();
}

template <ISyncState TState>
std::int32_t SerializeCenter<TState>::BufferedCount(std::uint8_t hashCode) const {
    const auto found = _timestampCounts.find(hashCode);
    return found == _timestampCounts.end() ? 0 : found->second;
}

// The member templates are defined in this source file, so another state type needs its own
// instantiation here to link.
template class SerializeCenter<SyncState>;

} // namespace Zarn
