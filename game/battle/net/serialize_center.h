#pragma once

#include "engine/relay/relay_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/room_params.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Zarn {

template <ISyncState TState>
class ISerializeModel;

/// Sends the states of the planes this client drives and moves the planes driven elsewhere
/// between the states they send. Local states go out as one room event a few times a second, at a
/// rate that falls as the ping improves. Received states are buffered per plane, newest first;
/// each frame every remote plane is given the two states around a render time that lags the
/// server's clock by a delay made of both ends' pings, or the newest state once the render time
/// has passed it.
///
/// The clock values are passed in, so that the same steps serve the frame loop and a test.
template <ISyncState TState>
class SerializeCenter {
public:
    using Model = ISerializeModel<TState>;
    using Envelope = TransformSyncData<TState>;

    static constexpr std::size_t kBufferedStates = 30;
    /// States one envelope carries; further states go in further envelopes.
    static constexpr std::size_t kStatesPerEnvelope = 8;

    virtual ~SerializeCenter() = default;

    virtual std::uint8_t EventCode() const = 0;
    virtual bool IsValid(const TState&) const { return true; }

    /// Replaces the model registered under the same hash code, or appends it. `owner` is the
    /// component that carries the model, if any; once it is destroyed the entry is dropped.
    void Register(Model& model, engine::Component* owner = nullptr);
    void UnRegister(std::uint8_t hashCode);
    /// Forgets the received states of one plane, so that a revived plane does not glide from
    /// where it died.
    void Clear(std::uint8_t hashCode);
    void CheckNullMode();
    std::size_t ModelCount() const { return _serializeModels.size(); }
    /// The registered models whose components are alive, in order.
    std::vector<Model*> SerializeModels() const;

    /// Sends per second; the interval is whole milliseconds.
    std::int32_t SerializationRate() const;
    void SetSerializationRate(std::int32_t perSecond, std::int32_t overallSendRate);
    std::int32_t GetSendRateOnSerialize(std::int32_t ping) const;

    /// Hands `send` the states of the living, ready planes driven here, at most eight an
    /// envelope. The envelope is the centre's own, refilled for each send.
    void CollectEnvelopes(std::int32_t serverTimestamp, std::int16_t ping,
                          const std::function<void(const Envelope&)>& send);
    /// Raises the collected envelopes as this centre's event.
    void Serialize(std::int32_t serverTimestamp, std::int16_t ping);
    void Deserialize(const Envelope& envelope, std::int32_t ownPing);
    void CheckNetworkHealth(std::int16_t remotePing, std::int32_t ownPing);
    /// Moves the remote planes for a server time of `serverNow` seconds.
    void OnUpdate(double serverNow, float deltaTime);
    /// Once a second of game time: a room of one player freezes the rate at the one-player rate.
    void AutoAdjustSendRate(float gameTime, std::int32_t playerCount, std::int32_t ping, std::int32_t overallSendRate);
    void ClearBuffers();

    double CurrentInterpolationDelay() const { return _currentInterpolationDelay; }
    double TargetInterpolationDelay() const { return _lastInterpolationDelay; }
    std::int32_t BufferedCount(std::uint8_t hashCode) const;

protected:
    void InitCenter();

    std::int32_t _nextSendTickCountOnSerialize = 0;
    std::int32_t _updateIntervalOnSerialize = 100;
    std::map<std::int32_t, std::int32_t> _sendRateSerializeOfPing;
    RoomParams _roomParams;
    engine::RelaySendOptions _raiseEventOptions;
    bool _autoAdjust = true;
    float _lastAdjustTime = 0.0f;

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        bool owned = false;
        Model* model = nullptr;
        Model* Live() const { return !owned || owner ? model : nullptr; }
    };

    std::vector<Entry> _serializeModels;
    /// The envelope reused for every send.
    std::shared_ptr<Envelope> _transformSyncData;
    std::map<std::uint8_t, std::array<TState, kBufferedStates>> _bufferedStates;
    std::map<std::uint8_t, std::int32_t> _timestampCounts;
    double _currentInterpolationDelay = 0.0;
    double _lastInterpolationDelay = 0.2;
    float _interpolationDelayVelocity = 0.0f;
    std::map<std::uint8_t, double> _lastExtrapolationTimestamps;
};

} // namespace Zarn
