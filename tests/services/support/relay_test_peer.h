/*
 * Gives tests a relay client that they drive by hand and then inspect. A test connects a peer,
 * calls Service or PumpUntil in a loop, and reads the public fields, which the sink callbacks fill
 * in. The transport gets the sink as an argument of Service, so state, room and events move on as
 * the test pumps. The room is the peer's own copy from the moment it joined, and the later player
 * and property callbacks are applied to that copy to keep it current.
 */
#pragma once

#include "engine/relay/enet_relay_transport.h"
#include "engine/relay/relay_codec.h"
#include "engine/relay/relay_room.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// One relay client for tests: an ENet transport and a sink that records what it reports.
class RelayTestPeer final : public engine::RelayTransport::Sink {
public:
    struct Event {
        std::uint8_t code = 0;
        engine::Value content;
        std::int32_t sender = 0;
    };
    struct RoomFailure {
        std::int16_t code = 0;
        std::string message;
    };

    /// The token proves the login; a relay of the test's own takes `StandInToken` of the user.
    explicit RelayTestPeer(std::string userId, std::optional<std::string> token = std::nullopt)
        : userId(std::move(userId)), token(token.value_or(StandInToken(this->userId))) {}

    static std::string StandInToken(const std::string& userId) { return "proof-of-" + userId; }

    // Built afresh from the fields on each call, so a test that changes `token` or `userId`
    // between Connect and ReconnectAndRejoin sends the new values.
    engine::RelayAuthValues Auth() const {
        engine::RelayAuthValues auth;
        auth.AuthType = engine::RelayAuthType::Custom;
        auth.UserId = userId;
        auth.AddAuthParameter("UserId", userId);
        auth.AddAuthParameter("Version", "1.0.0");
        auth.Token = token;
        return auth;
    }
    void Connect(std::uint16_t port, const std::string& host = "127.0.0.1") { transport->Connect(host, port, Auth()); }
    bool ReconnectAndRejoin() { return transport->ReconnectAndRejoin(Auth()); }

    void Raise(std::uint8_t code, const engine::Value& content, bool reliable = true,
               engine::RelayReceivers receivers = engine::RelayReceivers::Others) {
        // The content travels as the one entry of a byte-keyed table, which OnTransportEvent
        // unpacks under the same key; both sides must agree on it, or events arrive with an empty
        // value.
        auto table = std::make_shared<engine::ByteDict>();
        table->Set(engine::kRelayCustomDataKey, content);
        transport->RaiseEvent(code, engine::RelayCodec::Encode(engine::Value(table)), {.Reliability = reliable},
                              {.Receivers = receivers});
        // Sent from here, so that a test need not call Service on the raising peer first.
        transport->SendOutgoingCommands();
    }

    void Service() { transport->Service(*this, dispatch); }

    // Must stay declared before `token`: members are initialised in this order, and the default
    // token is made from `this->userId`.
    std::string userId;
    std::string token;
    std::unique_ptr<engine::EnetRelayTransport> transport = std::make_unique<engine::EnetRelayTransport>();
    // Read at every Service call, so a test can switch it between two calls.
    bool dispatch = true;
    engine::RelayClientState state = engine::RelayClientState::PeerCreated;
    bool ready = false;
    std::optional<std::string> authFailure;
    // No callback clears this, nor `authFailure`, `created` or `failure`. A test that waits for a
    // second occurrence must reset the field first, or its condition holds at once.
    std::optional<engine::RelayDisconnectCause> disconnected;
    std::optional<engine::RelayRoom> room;
    bool created = false;
    std::optional<RoomFailure> failure;
    std::vector<Event> events;

    void OnTransportState(engine::RelayClientState next, engine::RelayConnectionState) override { state = next; }
    void OnTransportConnected() override {}
    void OnTransportConnectedToMaster() override { ready = true; }
    void OnTransportConnectFailed(engine::RelayDisconnectCause) override {}
    // The room goes with the link, while `events` and the other records stay for the test to read.
    void OnTransportDisconnected(engine::RelayDisconnectCause cause) override {
        disconnected = cause;
        ready = false;
        room.reset();
    }
    void OnTransportAuthenticationFailed(const std::string& message) override { authFailure = message; }
    void OnTransportCreatedRoom() override { created = true; }
    void OnTransportJoinedRoom(const engine::RelayRoom& entered) override { room = entered; }
    void OnTransportLeftRoom() override { room.reset(); }
    // The Failure argument is not recorded, and a later failure overwrites an earlier one.
    void OnTransportRoomFailed(engine::RelayTransport::Sink::Failure, std::int16_t code,
                               const std::string& message) override {
        failure = RoomFailure{code, message};
    }
    // A player change that comes while no room is held is dropped, here and in the callbacks
    // below.
    void OnTransportPlayerEntered(const engine::RelayPlayer& player) override {
        if (room)
            room->AddOrUpdatePlayer(player);
    }
    void OnTransportPlayerLeft(std::int32_t actor) override {
        if (room)
            room->RemovePlayer(actor);
    }
    void OnTransportPlayerActivity(std::int32_t actor, bool inactive) override {
        if (!room || room->GetPlayer(actor) == nullptr)
            return;
        // Edits a copy and hands it back through AddOrUpdatePlayer, so the room's record changes
        // by the same route as when a player enters. An unknown actor was turned away above, so
        // none is added by this.
        engine::RelayPlayer player = *room->GetPlayer(actor);
        player.IsInactive = inactive;
        room->AddOrUpdatePlayer(player);
    }
    void OnTransportMasterClient(std::int32_t actor) override {
        if (room)
            room->SetMasterClientId(actor);
    }
    // Merges the changed keys and leaves the others: a room with a=1 and b=2 that gets {b: 3} ends
    // with a=1 and b=3.
    void OnTransportRoomProperties(const engine::ValueDict& changed) override {
        if (room)
            for (const auto& entry : changed)
                room->SetCustomProperty(entry.key, entry.value);
    }
    void OnTransportPlayerProperties(std::int32_t actor, const engine::ValueDict& changed) override {
        if (!room || room->GetPlayer(actor) == nullptr)
            return;
        engine::RelayPlayer player = *room->GetPlayer(actor);
        for (const auto& entry : changed)
            player.CustomProperties.Set(entry.key, entry.value);
        room->AddOrUpdatePlayer(player);
    }
    void OnTransportEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, std::int32_t sender) override {
        // Held until the end of the method because `content` points into this table; the event
        // stores a copy of the value. Parameters that do not decode to a byte-keyed table are
        // still recorded, with an empty value.
        const auto table = engine::RelayCodec::Decode(parameters).AsByteDict();
        // An event without content has no entry under the content key.
        const engine::Value* content = table ? table->Find(engine::kRelayCustomDataKey) : nullptr;
        events.push_back({code, content ? *content : engine::Value(), sender});
    }
};

/// Services every peer until the condition holds; false after a few seconds without it.
inline bool PumpUntil(const std::vector<RelayTestPeer*>& peers, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // The steady clock keeps the limit right if the system time is changed. With a limit of zero
    // the loop is not entered, so the result is false even if the condition already holds.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        for (RelayTestPeer* peer : peers)
            peer->Service();
        // Asked after a full round over the peers, so it sees what that round delivered to each of
        // them.
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace testing_support
