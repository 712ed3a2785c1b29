/*
 * Checks how plane states are packed for sending, and how received ones are buffered and turned
 * into interpolation or extrapolation. TestPlane stands on the model side of PlaneSerializeCenter
 * and records each call, so a test can feed envelopes with chosen timestamps, call OnUpdate with a
 * chosen time and read what the centre decided. PlayerAgent is then tried as a real model that
 * registers itself with the centre made in SetUp. The follower's pose arithmetic and a whole
 * remote flight are tested last, without the fixture.
 */
#include "bench/remote_flight_trial.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/i_serialize_model.h"
#include "game/battle/net/plane_serialize_center.h"
#include "game/battle/net/plane_state_follower.h"
#include "game/battle/net/player_agent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Zarn;

/// A plane as the centre sees it, recording what it is asked to do.
class TestPlane : public engine::Component, public ISerializeModel<SyncState> {
public:
    std::uint8_t hash = 0;
    bool mirror = false;
    bool alive = true;
    SyncState state;
    // Holds the t of each call, the fraction of the way from the older state to the newer one.
    std::vector<float> interpolations;
    // Holds the time in seconds of the state that was extrapolated from, which shows how the
    // centre read its timestamp.
    std::vector<double> extrapolations;

    std::uint8_t HashCode() const override { return hash; }
    const SyncState& GetSyncState() override { return state; }
    bool IsMirror() const override { return mirror; }
    bool IsAlive() const override { return alive; }
    bool SyncReady() const override { return true; }
    void Interpolation(const SyncState&, const SyncState&, float t) override { interpolations.push_back(t); }
    void Extrapolation(const SyncState& last) override { extrapolations.push_back(last.Time); }
};

class SerializeCenterTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        center = &engine::GameObject::Create("centre").AddComponent<PlaneSerializeCenter>();
    }
    TestPlane& AddPlane(std::uint8_t hash, bool mirror = false) {
        TestPlane& plane = engine::GameObject::Create("plane").AddComponent<TestPlane>();
        plane.hash = hash;
        plane.mirror = mirror;
        plane.state.HashCode = hash;
        plane.state.Position = engine::Vector3(1.0f, 2.0f, 3.0f);
        // The centre gets the plane twice, as a component and as a model. Both refer to the same
        // object, which belongs to the scene.
        center->Register(plane, &plane);
        return plane;
    }
    // Builds an envelope with one state and a ping of 100 ms. The default x keeps the position off
    // the origin, where the centre would refuse it.
    static TransformSyncData<SyncState> Envelope(std::int32_t timestamp, std::uint8_t hash, float x = 10.0f) {
        TransformSyncData<SyncState> envelope;
        envelope.ServerTimestamp = timestamp;
        envelope.Ping = 100;
        envelope.States.resize(1);
        envelope.States[0].HashCode = hash;
        envelope.States[0].Position = engine::Vector3(x, 0.0f, 0.0f);
        return envelope;
    }

    PlaneSerializeCenter* center = nullptr;
};

TEST_F(SerializeCenterTest, MoreThanEightLocalPlanesGoInFurtherEnvelopes) {
    for (std::uint8_t hash = 1; hash <= 11; ++hash)
        AddPlane(hash);
    AddPlane(40, true);               // driven elsewhere: not sent
    AddPlane(41).alive = false;       // dead: not sent
    AddPlane(3).state.CurSpeed = 250; // a second registration replaces the first

    std::vector<TransformSyncData<SyncState>> envelopes;
    const TransformSyncData<SyncState>* reused = nullptr;
    center->CollectEnvelopes(123456, 80, [&](const TransformSyncData<SyncState>& envelope) {
        EXPECT_TRUE(reused == nullptr || reused == &envelope) << "one envelope serves every send";
        reused = &envelope;
        // The copy is needed because the centre refills the same envelope for the next send;
        // keeping pointers would show the last contents twice.
        envelopes.push_back(envelope);
    });
    ASSERT_EQ(envelopes.size(), 2u);
    EXPECT_EQ(envelopes[0].StatesLength(), 8);
    EXPECT_EQ(envelopes[1].StatesLength(), 3);
    EXPECT_EQ(envelopes[1].ServerTimestamp, 123456);
    EXPECT_EQ(envelopes[1].Ping, 80);
    // Plane 3 is still third after its second registration, so replacing a model keeps its place
    // in the sending order.
    EXPECT_EQ(envelopes[0].States[2].CurSpeed, 250);
    EXPECT_EQ(envelopes[1].States[2].HashCode, 11);
    // Seven bytes of header and 47 for each state: 7 + 47 * 8 = 383 for the first envelope and 7 +
    // 47 * 3 = 148 for the second.
    for (const TransformSyncData<SyncState>& envelope : envelopes)
        EXPECT_EQ(CustomTypes::SerializeTransformSyncData(envelope).size(), 7u + 47u * envelope.States.size());
}

TEST_F(SerializeCenterTest, SendRateFallsAsThePingImproves) {
    // Pairs of ping and expected rate. A ping of 100 still gets 8 and 101 already gets 10, and
    // likewise 500 gets 20 and 501 gets 30, so a limit belongs to the lower band.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{100, 8},  {101, 10}, {200, 12},
                                                                   {300, 15}, {500, 20}, {501, 30}};
    for (const auto& [ping, rate] : cases)
        EXPECT_EQ(center->GetSendRateOnSerialize(ping), rate) << "ping " << ping;
    // The rate goes through whole milliseconds: 1000 / 30 gives 33, and 1000 / 33 gives 30 again
    // once the fraction is dropped.
    center->SetSerializationRate(30, 30);
    EXPECT_EQ(center->SerializationRate(), 30) << "33 ms reads back as 30 a second";
    center->SetSerializationRate(60, 30);
    EXPECT_EQ(center->SerializationRate(), 30) << "never above the overall send rate";
    center->AutoAdjustSendRate(2.0f, 1, 50, 30);
    EXPECT_EQ(center->SerializationRate(), 10) << "one player alone: the one-player rate";
}

TEST_F(SerializeCenterTest, ReceivedStatesAreCheckedAndBufferedNewestFirst) {
    TestPlane& remote = AddPlane(12, true);
    center->Deserialize(Envelope(1000, 12, 0.0f), 100); // at the origin: refused
    TransformSyncData<SyncState> outside = Envelope(1000, 12);
    outside.States[0].Position = engine::Vector3(50001.0f, 0.0f, 0.0f);
    center->Deserialize(outside, 100);
    EXPECT_EQ(center->BufferedCount(12), 0);
    TransformSyncData<SyncState> edge = Envelope(1000, 12);
    // One coordinate at zero is not enough to be refused, and a height of exactly 10000 is still
    // accepted.
    edge.States[0].Position = engine::Vector3(0.0f, 10000.0f, 1.0f);
    center->Deserialize(edge, 100);
    EXPECT_EQ(center->BufferedCount(12), 1);
    // The stamps run from 2000 to 5900 in steps of 100 ms. With room for 30 states, those from
    // 3000 on remain, and the edge state at 1000 is gone too.
    for (int i = 0; i < 40; ++i)
        center->Deserialize(Envelope(2000 + i * 100, 12), 100);
    EXPECT_EQ(center->BufferedCount(12), 30) << "the oldest fall out";
    // Delay: both pings (0.2 s) + 0.3 + 4 / 8 sends a second = 1.0 s.
    EXPECT_NEAR(center->TargetInterpolationDelay(), 1.0, 1e-6);

    // Render time 5.4 - 1.0 lies between the states at 4.4 and 4.5: interpolated.
    center->OnUpdate(5.4 + 1e-4, 0.0f);
    ASSERT_EQ(remote.interpolations.size(), 1u);
    // The render time is 4.4001, so t is 0.0001 / 0.1 = 0.001. The small addition keeps rounding
    // from landing just below 4.4, where t would be close to 1.
    EXPECT_NEAR(remote.interpolations[0], 0.0f, 0.01f);
    // Past the newest state: extrapolated once, not again until a newer state comes.
    center->OnUpdate(10.0, 0.0f);
    // Both render times, 9.0 and 9.1, lie past the newest state at 5.9, yet only the first call
    // may extrapolate from it.
    center->OnUpdate(10.1, 0.0f);
    EXPECT_EQ(remote.extrapolations.size(), 1u);
    center->Clear(12);
    EXPECT_EQ(center->BufferedCount(12), 0);

    center->Deserialize(Envelope(-1, 12), 100);
    // Read as unsigned, -1 is 4294967295 ms. The update time has to lie beyond that many seconds,
    // or the state would not be extrapolated yet.
    center->OnUpdate(10000000.0, 0.0f);
    ASSERT_EQ(remote.extrapolations.size(), 2u);
    EXPECT_NEAR(remote.extrapolations[1], 4294967.295, 1e-6) << "the stamp is an unsigned count";
}

TEST_F(SerializeCenterTest, AnAgentRegistersItselfAndCountsLateStatesInARow) {
    auto& agent = engine::GameObject::Create("NetAgent").AddComponent<PlayerAgent>();
    auto actor = std::make_shared<engine::ByteDict>();
    // The actor belongs to another client, which is why the agent is expected to be a mirror.
    actor->Set(CloudMsgKey::ClientId, engine::Value(std::string("someone-else")));
    actor->Set(CloudMsgKey::NickName, engine::Value(std::string("Voz")));
    engine::ByteDict unit{{CloudMsgKey::RoomUnitType, engine::Value(RoomUnitType::Player)},
                          {CloudMsgKey::ActorProperties, engine::Value(actor)}};
    // Init alone has to bring the agent into the centre, as no Register call is made here.
    agent.Init(12, unit);
    ASSERT_EQ(center->ModelCount(), 1u);
    EXPECT_TRUE(agent.IsMirror());
    EXPECT_EQ(agent.NickName(), "Voz");

    SyncState late;
    for (int i = 0; i < 3; ++i)
        agent.Extrapolation(late);
    EXPECT_FALSE(agent.IsExtrapolation()) << "three late states in a row are still normal";
    agent.Extrapolation(late);
    EXPECT_TRUE(agent.IsExtrapolation());
    // A single interpolation ends the run of late states, so the count has to start over.
    agent.Interpolation(late, late, 0.5f);
    EXPECT_FALSE(agent.IsExtrapolation());

    agent.UpdateSpeedAndEnergy(320, 0.5f);
    const SyncState& sent = agent.GetSyncState();
    EXPECT_EQ(sent.HashCode, 12);
    EXPECT_EQ(sent.CurSpeed, 320);
    // A caller that wants to keep a state beyond the next call has to copy it.
    EXPECT_EQ(&sent, &agent.GetSyncState()) << "one state object, refilled";
}

TEST(PlaneStateFollowerTest, HeadsForTheClampedPointAndCoversHalfTheWay) {
    SyncState lhs, rhs;
    rhs.Position = engine::Vector3(10.0f, 0.0f, 0.0f);
    rhs.EulerAngles = engine::Vector3(0.0f, 90.0f, 0.0f);
    PlaneStateFollower::Pose pose{engine::Vector3(), engine::Quaternion()};
    // The 1.7 is clamped to 1, which puts the goal at x = 10, and the factor 0.5 covers half the
    // way from 0. The next call covers half of the remaining 5 and reaches 7.5.
    pose = PlaneStateFollower::Interpolation(pose, lhs, rhs, 1.7f, 0.5f);
    EXPECT_FLOAT_EQ(pose.Position.x, 5.0f);
    pose = PlaneStateFollower::Interpolation(pose, lhs, rhs, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(pose.Position.x, 7.5f);
    // The turn is already complete while the position is still 2.5 short, so the half step does
    // not apply to rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(pose.Rotation, engine::Quaternion::Euler(rhs.EulerAngles)), 0.0f, 0.01f);
    // Here -0.3 is clamped to 0, making lhs the goal, and a factor of 1 goes all the way back to
    // it.
    pose = PlaneStateFollower::Interpolation(pose, lhs, rhs, -0.3f, 1.0f);
    EXPECT_FLOAT_EQ(pose.Position.x, 0.0f);

    PlaneStateFollower::Pose still{engine::Vector3(), engine::Quaternion()};
    EXPECT_NEAR(PlaneStateFollower::Extrapolation(still, rhs, 1.0f / 30.0f, 10.0f).Position.x, 10.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(PlaneStateFollower::Extrapolation(still, rhs, 0.2f, 10.0f).Position.x, 10.0f);
}

TEST(RemoteFlightTest, ARemotePlaneMovesEvenlyUnderDelayAndLoss) {
    const double ratio = bench::RemoteFlightTrial::JumpRatio({0.15, 0.02, 0.05, 150});
    // Writes the measured value into the test report, so that a drift within the limits can still
    // be seen.
    RecordProperty("remote_jump_ratio", std::to_string(ratio));
    // The lower limit catches a trial in which the plane hardly moved, since a ratio near zero
    // would meet the upper limit as well.
    EXPECT_GT(ratio, 0.9);
    EXPECT_LE(ratio, 2.0);
}

} // namespace
