#pragma once

#include "game/battle/net/i_serialize_model.h"
#include "game/battle/net/plane_state_follower.h"
#include "game/battle/net/serialize_center.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

/// A remote plane flown through the serialize centre over a link with a fixed delay, some jitter
/// and lost packets: the sender states a plane on a circle at the rate its ping gives, the
/// receiver buffers what arrives and moves its mirror each frame as a plane agent does. The
/// result is the 99th percentile of the mirror's movement in one frame over its median: how much
/// worse the worst frames look than a normal one.
class RemoteFlightTrial {
public:
    struct Link {
        double delaySeconds = 0.15;
        double jitterSeconds = 0.02;
        double loss = 0.05;
        std::int16_t ping = 150;
    };

    static double JumpRatio(const Link& link, double seconds = 60.0, std::uint32_t seed = 7) {
        Mirror mirror;
        Center center;
        center.Register(mirror);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);

        struct InFlight {
            double arrival;
            Zarn::TransformSyncData<Zarn::SyncState> envelope;
        };
        std::vector<InFlight> inFlight;
        const double frame = 1.0 / 60.0;
        const double sendInterval = 1.0 / center.GetSendRateOnSerialize(link.ping);
        double nextSend = 0.0;
        std::vector<double> moves;
        // The server clock starts well above zero, as a running room's does.
        const double clockStart = 1000.0;
        for (double now = 0.0; now < seconds; now += frame) {
            if (now >= nextSend) {
                nextSend += sendInterval;
                Zarn::TransformSyncData<Zarn::SyncState> envelope;
                envelope.ServerTimestamp = static_cast<std::int32_t>((clockStart + now) * 1000.0);
                envelope.Ping = link.ping;
                envelope.States.push_back(StateAt(now));
                if (unit(random) >= link.loss) {
                    // Kept in arrival order: jitter may let a later state overtake an earlier one.
                    const double arrival = now + link.delaySeconds + unit(random) * link.jitterSeconds;
                    const auto at = std::upper_bound(inFlight.begin(), inFlight.end(), arrival,
                                                     [](double t, const InFlight& f) { return t < f.arrival; });
                    inFlight.insert(at, {arrival, envelope});
                }
            }
            while (!inFlight.empty() && inFlight.front().arrival <= now) {
                center.Deserialize(inFlight.front().envelope, link.ping);
                inFlight.erase(inFlight.begin());
            }
            const engine::Vector3 before = mirror.pose.Position;
            mirror.deltaTime = static_cast<float>(frame);
            center.OnUpdate(clockStart + now, static_cast<float>(frame));
            // Only the steady flight counts, once the mirror has caught its plane.
            if (now > 3.0)
                moves.push_back(engine::Vector3::Distance(before, mirror.pose.Position));
        }
        std::sort(moves.begin(), moves.end());
        const double median = moves[moves.size() / 2];
        const double p99 = moves[static_cast<std::size_t>(moves.size() * 0.99)];
        return median > 0.0 ? p99 / median : 0.0;
    }

    // The circle flown, and the two ends of the link; the relay trial flies the same plane.
    static constexpr float kRadius = 800.0f;
    static constexpr float kSpeed = 150.0f;

    static Zarn::SyncState StateAt(double time) {
        const double angle = time * kSpeed / kRadius;
        Zarn::SyncState state;
        state.HashCode = 12;
        state.Position = engine::Vector3(kRadius * static_cast<float>(std::cos(angle)), 500.0f,
                                         kRadius * static_cast<float>(std::sin(angle)));
        state.EulerAngles = engine::Vector3(0.0f, static_cast<float>(-angle * 57.29578), 0.0f);
        return state;
    }

    class Center : public Zarn::SerializeCenter<Zarn::SyncState> {
    public:
        Center() { InitCenter(); }
        std::uint8_t EventCode() const override { return 24; }
    };

    struct Mirror : Zarn::ISerializeModel<Zarn::SyncState> {
        Zarn::PlaneStateFollower::Pose pose{engine::Vector3(kRadius, 500.0f, 0.0f), engine::Quaternion()};
        Zarn::SyncState state;
        float deltaTime = 0.0f;

        std::uint8_t HashCode() const override { return 12; }
        const Zarn::SyncState& GetSyncState() override { return state; }
        bool IsMirror() const override { return true; }
        bool IsAlive() const override { return true; }
        bool SyncReady() const override { return true; }
        void Interpolation(const Zarn::SyncState& lhs, const Zarn::SyncState& rhs, float t) override {
            pose = Zarn::PlaneStateFollower::Interpolation(pose, lhs, rhs, t, 0.5f);
        }
        void Extrapolation(const Zarn::SyncState& last) override {
            pose = Zarn::PlaneStateFollower::Extrapolation(pose, last, deltaTime, 10.0f);
        }
    };
};

} // namespace bench
