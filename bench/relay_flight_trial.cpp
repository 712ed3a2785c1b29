/*
 * Measures how smoothly a remote plane moves when its states cross a real relay server and a lossy
 * proxy. Fly starts the server and the proxy, brings two peers into one room, then runs a
 * real-time loop in which the sender raises states, the receiver feeds them to the serialize
 * centre and the mirror moves once a frame. The per-frame distances are then sorted to compare the
 * worst frames with the normal one. One thread services both peers, so every wait has to keep
 * pumping them.
 */
#include "bench/relay_flight_trial.h"

#include "bench/remote_flight_trial.h"
#include "engine/device/paths.h"
#include "engine/relay/relay_codec.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/custom_types.h"
#include "services/relay/relay_roster.h"
#include "services/relay/relay_server.h"
#include "tests/services/support/relay_test_peer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRoom = "bench-flight";
constexpr const char* kSender = "bench-sender";
constexpr const char* kReceiver = "bench-receiver";
/// The proxy's own loopback address, as the walks give theirs.
constexpr const char* kLinkAddress = "127.0.0.93";
/// The event that carries plane states in a battle room.
constexpr std::uint8_t kStatesEvent = 24;

// Services both peers every 2 ms, since either may have to act before the condition holds, and
// throws after 15 seconds so that a lost connection cannot hang the bench.
template <typename Ready>
void PumpUntil(testing_support::RelayTestPeer& a, testing_support::RelayTestPeer& b, Ready ready, const char* what) {
    const auto until = Clock::now() + std::chrono::seconds(15);
    while (!ready()) {
        if (Clock::now() > until)
            throw std::runtime_error(std::string("the relay trial timed out waiting for ") + what);
        a.Service();
        b.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double ServerSeconds(const testing_support::RelayTestPeer& peer) {
    // Going through an unsigned 32-bit value keeps the seconds positive when the millisecond stamp
    // is negative: -1000 becomes 4294966296 ms, or 4294966.296 s.
    return static_cast<double>(static_cast<std::uint32_t>(peer.transport->ServerTimestamp())) / 1000.0;
}

} // namespace

RelayFlightTrial::Result RelayFlightTrial::Fly(walks::WalkLink::Settings settings, double seconds) {
    // The room's send rates come from the game's own tables.
    ::setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
    Zarn::CustomTypes::Register();
    Zarn::Services::RelayRoster roster;
    roster.Admit(kRoom, {kSender, kReceiver});
    Zarn::Services::RelayServerOptions options;
    // Port 0 lets the system pick a free port; the proxy and the peers ask the server for it, so
    // they come after Start.
    options.port = 0;
    Zarn::Services::RelayServer server(
        options,
        [](const std::string& user, const std::string& token) {
            return (user == kSender || user == kReceiver) &&
                   token == testing_support::RelayTestPeer::StandInToken(user);
        },
        roster);
    server.Start();
    walks::WalkLink link(kLinkAddress, options.address, server.Port(), settings);

    testing_support::RelayTestPeer sender(kSender);
    testing_support::RelayTestPeer receiver(kReceiver);
    sender.Connect(server.Port(), kLinkAddress);
    receiver.Connect(server.Port(), kLinkAddress);
    PumpUntil(sender, receiver, [&] { return sender.ready && receiver.ready; }, "both logins");
    engine::RelayRoomOptions roomOptions;
    roomOptions.MaxPlayers = 2;
    sender.transport->JoinOrCreateRoom(kRoom, roomOptions, {});
    PumpUntil(sender, receiver, [&] { return sender.room.has_value(); }, "the room");
    // JoinRoom, unlike the sender's JoinOrCreateRoom, needs an existing room, hence the wait for
    // the sender's room first.
    receiver.transport->JoinRoom(kRoom);
    PumpUntil(sender, receiver, [&] { return receiver.room.has_value(); }, "the second member");

    RemoteFlightTrial::Center center;
    RemoteFlightTrial::Mirror mirror;
    center.Register(mirror);
    Result result;
    std::vector<double> moves;
    const double frame = 1.0 / 60.0;
    const Clock::time_point start = Clock::now();
    Clock::time_point nextFrame = start;
    Clock::time_point lastFrame = start;
    double nextSend = 0.0;
    while (true) {
        const Clock::time_point now = Clock::now();
        const double elapsed = Seconds(now - start);
        if (elapsed >= seconds)
            break;
        sender.Service();
        receiver.Service();
        if (elapsed >= nextSend) {
            // The ping is held to at least 1 ms, so a round trip still reading 0 never reaches the
            // rate lookup or the envelope.
            const std::int32_t ping = std::max(sender.transport->RoundTripTime(), 1);
            // The next send is counted from this frame, not from the previous due time, so a late
            // frame causes no burst of catch-up sends. At 10 sends a second, one made at 4.02 s
            // puts the next at 4.12 s.
            nextSend = elapsed + 1.0 / center.GetSendRateOnSerialize(ping);
            auto envelope = std::make_shared<Zarn::TransformSyncData<Zarn::SyncState>>();
            envelope->ServerTimestamp = sender.transport->ServerTimestamp();
            envelope->Ping = static_cast<std::int16_t>(ping);
            envelope->States.push_back(RemoteFlightTrial::StateAt(elapsed));
            sender.Raise(kStatesEvent, engine::Value(std::move(envelope)), false);
        }
        for (const auto& event : receiver.events)
            if (const auto envelope = event.content.AsObject<Zarn::TransformSyncData<Zarn::SyncState>>();
                event.code == kStatesEvent && envelope) {
                center.Deserialize(*envelope, receiver.transport->RoundTripTime());
                ++result.envelopesReceived;
            }
        // Emptied every frame, or the same envelopes would be applied and counted again.
        receiver.events.clear();

        const engine::Vector3 before = mirror.pose.Position;
        // The mirror moves by the real time since the last frame, so an overslept frame shows up
        // as a larger step.
        mirror.deltaTime = static_cast<float>(Seconds(now - lastFrame));
        center.OnUpdate(ServerSeconds(receiver), mirror.deltaTime);
        lastFrame = now;
        if (elapsed > 3.0)
            moves.push_back(engine::Vector3::Distance(before, mirror.pose.Position));

        // The deadline advances by a fixed step from the start, so small oversleeps do not add up;
        // when it has already passed, the sleep returns at once.
        nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        std::this_thread::sleep_until(nextFrame);
    }
    server.Stop();
    result.forwarded = link.Forwarded();
    result.dropped = link.Dropped();
    // A flight of three seconds or less records no moves; it returns the link's counts with a
    // ratio of 0.
    if (moves.empty())
        return result;
    std::sort(moves.begin(), moves.end());
    const double median = moves[moves.size() / 2];
    // For 1020 moves, about 17 seconds at 60 frames, this takes index 1009 and the median index
    // 510.
    const double p99 = moves[static_cast<std::size_t>(static_cast<double>(moves.size()) * 0.99)];
    result.jumpRatio = median > 0.0 ? p99 / median : 0.0;
    return result;
}

} // namespace bench
