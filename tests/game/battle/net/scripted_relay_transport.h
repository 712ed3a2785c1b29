/*
 * Stands in for the relay link by turning each accepted request into two queued closures that
 * Service runs one per call. A request checks the current state or link at once and returns false
 * if it does not fit; true means only that it was accepted, and success or failure arrives later
 * through the Sink callbacks. Step changes the state on acceptance, Set reports it to the sink,
 * and Enter finishes both creating and joining. The closures hold a pointer to this object, so it
 * must stay in place while steps are queued.
 */
#pragma once

#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_transport.h"

#include <deque>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// A relay server in memory for room tests: each request moves the client one step per
/// `Service` (one frame), as a real link would, so that the per-frame state sampling sees the
/// steps in between. Rooms are kept by name; raised events are recorded.
class ScriptedRelayTransport final : public engine::RelayTransport {
public:
    using State = engine::RelayClientState;
    using Link = engine::RelayConnectionState;

    // The content is the custom data taken out of the decoded parameter table, not the whole
    // table.
    struct Raised {
        std::uint8_t code = 0;
        engine::Value content;
    };

    // Leaving or disconnecting does not remove a room, so it can be joined again later. A test may
    // also add entries directly.
    std::map<std::string, engine::RelayRoom> rooms;
    std::vector<Raised> raised;
    std::vector<std::string> connects;
    int disconnects = 0;
    int leaves = 0;

    bool Connect(const std::string& address, std::uint16_t port, const engine::RelayAuthValues&) override {
        // Step sets the link to Connecting before this call returns, so a second Connect in the
        // same frame is refused.
        if (_link != Link::Disconnected)
            return false;
        connects.push_back(fmt::format("{}:{}", address, port));
        // The target is copied into the closure, since a later push_back may move the strings in
        // connects.
        Step(State::ConnectingToMasterServer, Link::Connecting, [this, target = connects.back()](Sink& sink) {
            _address = target;
            // The state is set before the callbacks run, so a room request made from inside one of
            // them already finds the client on the master.
            Set(sink, State::ConnectedToMasterServer, Link::Connected);
            sink.OnTransportConnected();
            sink.OnTransportConnectedToMaster();
        });
        return true;
    }
    bool Disconnect() override {
        if (_link == Link::Disconnected)
            return false;
        ++disconnects;
        // Steps queued earlier are not cancelled: they still run first, and the disconnect follows
        // them.
        Step(State::Disconnecting, Link::Disconnecting, [this](Sink& sink) {
            _address.clear();
            Set(sink, State::Disconnected, Link::Disconnected);
            sink.OnTransportDisconnected(engine::RelayDisconnectCause::DisconnectByClient);
        });
        return true;
    }
    bool CreateRoom(const std::string& name, const engine::RelayRoomOptions& options,
                    const engine::RelayLobby&) override {
        if (_state != State::ConnectedToMasterServer)
            return false;
        // The name given to unnamed rooms is fixed, so a second unnamed room on the same transport
        // ends in the Create failure below.
        const std::string roomName = name.empty() ? "0f8fad5b-d9cb-469f-a165-70867728950e" : name;
        Step(State::Joining, _link, [this, roomName, options](Sink& sink) {
            // The name is checked when the outcome runs, not when the request is made, so a taken
            // name still returns true from CreateRoom and fails two Service calls later.
            if (rooms.contains(roomName)) {
                // Going back to the master state before reporting lets the caller try another room
                // straight from the failure callback.
                Set(sink, State::ConnectedToMasterServer, _link);
                sink.OnTransportRoomFailed(Sink::Failure::Create, 32766, "Game already exists");
                return;
            }
            rooms.emplace(roomName, engine::RelayRoom(roomName, options, false));
            Enter(sink, roomName, true);
        });
        return true;
    }
    bool JoinRoom(const std::string& name) override {
        if (_state != State::ConnectedToMasterServer)
            return false;
        Step(State::Joining, _link, [this, name](Sink& sink) {
            if (!rooms.contains(name)) {
                Set(sink, State::ConnectedToMasterServer, _link);
                sink.OnTransportRoomFailed(Sink::Failure::Join, 32758, "Game does not exist");
                return;
            }
            Enter(sink, name, false);
        });
        return true;
    }
    bool RejoinRoom(const std::string& name, engine::RelayRejoinMode) override { return JoinRoom(name); }
    bool JoinOrCreateRoom(const std::string& name, const engine::RelayRoomOptions& options,
                          const engine::RelayLobby& lobby) override {
        // The choice is made at the time of the call; a room added between the call and its
        // outcome does not change it.
        return rooms.contains(name) ? JoinRoom(name) : CreateRoom(name, options, lobby);
    }
    bool JoinRandomRoom(const engine::RelayLobby&, const std::string&, engine::RelayMatchmakingMode) override {
        if (_state != State::ConnectedToMasterServer)
            return false;
        Step(State::Joining, _link, [this](Sink& sink) {
            if (rooms.empty()) {
                Set(sink, State::ConnectedToMasterServer, _link);
                sink.OnTransportRoomFailed(Sink::Failure::JoinRandom, 32760, "No match found");
                return;
            }
            // Filter and matchmaking mode are ignored and the first name in map order wins: with
            // "duel-2" and "duel-1" present, "duel-1" is joined.
            Enter(sink, rooms.begin()->first, false);
        });
        return true;
    }
    bool LeaveRoom(bool) override {
        if (_state != State::Joined)
            return false;
        ++leaves;
        Step(State::Leaving, _link, [this](Sink& sink) {
            Set(sink, State::ConnectedToMasterServer, _link);
            sink.OnTransportLeftRoom();
        });
        return true;
    }
    bool ReconnectAndRejoin(const engine::RelayAuthValues&) override { return false; }
    bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, const engine::RelaySendOptions&,
                    const engine::RelayRaiseEventOptions&) override {
        // Events are recorded at once in any state, without a queued step or an echo to the sink.
        // The parameters must decode to a byte table that holds the custom data key, as the result
        // of Find is dereferenced directly.
        const auto table = engine::RelayCodec::Decode(parameters).AsByteDict();
        raised.push_back({code, *table->Find(engine::kRelayCustomDataKey)});
        return true;
    }
    bool SetMasterClient(std::int32_t) override { return false; }
    bool SetRoomProperties(const engine::ValueDict&) override { return false; }
    bool SetPlayerProperties(std::int32_t, const engine::ValueDict&) override { return false; }

    void Service(Sink& sink, bool) override {
        if (_steps.empty())
            return;
        // The step leaves the queue before it runs, so requests made by its callbacks line up
        // behind those already waiting.
        auto step = std::move(_steps.front());
        _steps.pop_front();
        step(sink);
    }
    void SendOutgoingCommands() override {}
    std::string ServerAddress() const override { return _address; }
    std::int32_t RoundTripTime() const override { return 40; }
    std::int32_t ServerTimestamp() const override { return 123456; }
    void FetchServerTimestamp() override {}
    void SetCrcEnabled(bool) override {}
    void SetSendRate(std::int32_t) override {}
    void SetDebugLevel(engine::RelayPeerDebugLevel) override {}

private:
    void Set(Sink& sink, State state, Link link) {
        _state = state;
        _link = link;
        sink.OnTransportState(state, link);
    }
    /// The request's first state shows at the next frame, its outcome at the one after.
    void Step(State state, Link link, std::function<void(Sink&)> outcome) {
        // Taking the new state at once is what blocks overlapping requests: after JoinRoom the
        // state is Joining, so a CreateRoom in the same frame returns false.
        _state = state;
        _link = link;
        _steps.push_back([this, state, link](Sink& sink) { Set(sink, state, link); });
        _steps.push_back(std::move(outcome));
    }
    void Enter(Sink& sink, const std::string& name, bool created) {
        // The player goes into a copy, so the stored room stays without members. The name must
        // exist in the map, which the callers make sure of, because at() throws otherwise.
        engine::RelayRoom room = rooms.at(name);
        engine::RelayPlayer self;
        self.ActorNumber = 1;
        self.IsLocal = true;
        room.AddOrUpdatePlayer(self);
        room.SetMasterClientId(1);
        Set(sink, State::Joined, _link);
        // A creator gets both callbacks, created before joined; a joiner gets only the second.
        if (created)
            sink.OnTransportCreatedRoom();
        sink.OnTransportJoinedRoom(room);
    }

    // From this pair of values Connect is accepted, while room requests are refused until the
    // master is reached.
    State _state = State::PeerCreated;
    Link _link = Link::Disconnected;
    std::string _address;
    std::deque<std::function<void(Sink&)>> _steps;
};
