/*
 * Follows damage through the message bridge in both modes. Offline the bridge applies a hit to the
 * registered unit at once and broadcasts the result, which the fixture collects in hits. Online it
 * raises the event to the relay, and DamageEventCache repeats a crash until it is removed by the
 * unit's hash code. Reports can arrive twice, so the tests also pin what makes two of them the
 * same: attacker and fire id for a missile, the death count for a crash. The last test covers the
 * pool of hash codes by which units are addressed.
 */
#include "../units/unit_fixture.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_event_cache.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/core/base/messenger.h"
#include "room_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::RelayClient;
using Zarn::HashCodeMgr;

// Adds to the room fixture a listener for hit broadcasts and helpers that make enemies and missile
// hits. The applied damage and the missile locks are static and outlive a test, so SetUp empties
// both; otherwise a repeated fire id could pass for a hit already counted.
class DamageDeliveryTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Zarn::CloudMsgBridge_Offline::ForgetAppliedDamage();
        Zarn::BattleContext::MissileLockedPlayerDict.clear();
        Zarn::Messenger<Zarn::BroadcastDamageData>::AddListener(Zarn::CloudMsgBridge_Offline::kUnitDecreaseHP, onHit);
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Zarn::Messenger<Zarn::BroadcastDamageData>::RemoveListener(Zarn::CloudMsgBridge_Offline::kUnitDecreaseHP,
                                                                   onHit);
        RoomTest::TearDown();
    }

    /// A live enemy with `hp` hit points in the battlefield's registry.
    TestAction& Enemy(std::uint8_t hashCode, float hp) {
        // The registry is created on first use, so a test may add several enemies to the same one.
        if (!Zarn::BattlefieldUnitsMgr::Exist())
            engine::GameObject::Create("registry").AddComponent<Zarn::BattlefieldUnitsMgr>();
        Zarn::UnitManager& manager = MakeUnitObject();
        manager.HashCode = hashCode;
        // The manager and its action each hold the hash code, and both are set before the unit is
        // initialized and registered. HP is set after the initialization, so the test starts from
        // exactly the value it asked for.
        manager.Action->HashCode = hashCode;
        manager.Action->InitUnitAction({{Zarn::CloudMsgKey::UnitType, engine::Value(Zarn::UnitType::AIPlane)}},
                                       manager);
        manager.Action->HP = hp;
        Zarn::BattlefieldUnitsMgr::Inst()->AddToList(manager);
        return static_cast<TestAction&>(*manager.Action);
    }

    // Attacker and fire id together name one missile; repeating both describes the same hit again.
    static Zarn::MissileDamageData MissileHit(std::uint8_t target, std::uint8_t attacker, std::int16_t fireId,
                                              float damage) {
        Zarn::MissileDamageData hit;
        hit.HashCode = target;
        hit.AttackerHashCode = attacker;
        hit.FireId = fireId;
        hit.Damage = damage;
        hit.DamageSource = static_cast<std::uint8_t>(Zarn::DamageSource::Missile);
        return hit;
    }

    std::vector<Zarn::BroadcastDamageData> hits;
    // The same callback object serves to add and to remove the listener, so it is kept as a
    // member.
    Zarn::Messenger<Zarn::BroadcastDamageData>::Callback onHit{
        [this](Zarn::BroadcastDamageData hit) { hits.push_back(hit); }};
};

TEST_F(DamageDeliveryTest, OfflineAMissileHitCountsOnceAndKills) {
    RelayClient::SetOfflineMode(true);
    TestAction& enemy = Enemy(5, 100.0f);
    Zarn::ICloudMsgBridge& bridge = Zarn::Game::Container().MsgBridge();

    Zarn::MissileFireData fire;
    fire.HashCode = 12;
    fire.FireId = 7;
    fire.TargetHashCode = 5;
    bridge.MissileFire(fire);
    // The lock's key is the shooter's hash code and the fire id joined by an underscore, and its
    // value is the target.
    EXPECT_EQ(Zarn::BattleContext::MissileLockedPlayerDict.at("12_7"), 5);
    fire.FireId = 8;
    // Hash code 0 stands for no unit, so this shot must not add a lock under 12_8.
    fire.TargetHashCode = 0;
    bridge.MissileFire(fire);
    EXPECT_EQ(Zarn::BattleContext::MissileLockedPlayerDict.size(), 1u) << "no target, no lock";

    bridge.ApplyDamage(MissileHit(5, 12, 7, 60.0f));
    // Counted twice, the hit would leave 100 - 120 = -20; counted once it leaves 40. The repeat is
    // not broadcast either, as the two entries in hits show further down.
    bridge.ApplyDamage(MissileHit(5, 12, 7, 60.0f));
    EXPECT_EQ(enemy.HP, 40.0f) << "the same missile reported twice";
    EXPECT_TRUE(Zarn::BattleContext::MissileLockedPlayerDict.empty()) << "the hit ends the lock";

    // Fire id 9 is a new missile, so it counts: 40 - 40 = 0, which is already deadly and takes the
    // unit out of the registry.
    bridge.ApplyDamage(MissileHit(5, 12, 9, 40.0f));
    EXPECT_EQ(enemy.HP, 0.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Deadly, 0);
    EXPECT_EQ(hits[1].Deadly, 1) << "exactly 0 HP kills";
    EXPECT_EQ(Zarn::BattlefieldUnitsMgr::Inst()->GetUnitManager(5), nullptr);

    bridge.ApplyDamage(MissileHit(5, 12, 10, 40.0f));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].Deadly, 0) << "a dead unit's hit is still announced, and changes nothing";
    EXPECT_EQ(enemy.HP, 0.0f);
}

TEST_F(DamageDeliveryTest, OfflineACrashCountsOncePerLife) {
    RelayClient::SetOfflineMode(true);
    TestAction& enemy = Enemy(5, 100.0f);
    Zarn::TerrainDamageData crash;
    crash.HashCode = 5;
    crash.Damage = 1000.0f;
    crash.DieCount = 0;
    Zarn::DamageEventCache::Inst()->Cache(crash);
    EXPECT_EQ(Zarn::DamageEventCache::Inst()->Count(), 0u) << "offline nothing waits for an acknowledgement";

    Zarn::ICloudMsgBridge& bridge = Zarn::Game::Container().MsgBridge();
    bridge.ApplyDamage(crash);
    // HP is put back by hand and the unit revived, so a crash that counted again would show in HP.
    enemy.HP = 100.0f;
    enemy.Manager->Revive({});
    bridge.ApplyDamage(crash);
    EXPECT_EQ(enemy.HP, 100.0f) << "the crash of the earlier life";
    // The unit has died once by now, so a crash with count 1 belongs to the new life and is
    // applied.
    crash.DieCount = 1;
    bridge.ApplyDamage(crash);
    EXPECT_LT(enemy.HP, 0.0f);
}

TEST_F(DamageDeliveryTest, OnlineACrashIsResentUntilAcknowledged) {
    ScriptedRelayTransport& relay = UseTransport();
    const auto joined = Zarn::RoomClient::ConnectToRoomAndCreateRoomAsync("10.0.0.5", 5055, "duel-1", {});
    // Joining is asynchronous and advances with the frames; the limit of 20 turns a join that
    // never ends into a failure instead of a hang.
    for (int i = 0; i < 20 && !joined.IsDone(); ++i)
        Frame();
    ASSERT_TRUE(joined.Result());

    Zarn::TerrainDamageData crash;
    crash.HashCode = 5;
    crash.DieCount = 2;
    // ApplyDamage sends the first copy and Cache only keeps the record for repeats, so the count
    // right after both is 1.
    Zarn::Game::Container().MsgBridge().ApplyDamage(crash);
    Zarn::DamageEventCache::Inst()->Cache(crash);
    const auto sent = [&relay] {
        return std::count_if(relay.raised.begin(), relay.raised.end(),
                             [](const auto& r) { return r.code == Zarn::PlaneEventCode::ApplyDamage; });
    };
    EXPECT_EQ(sent(), 1);

    // Resent a second after it was sent, then every half second, each on the cache's half-second tick.
    const double cachedAt = engine::Time::RealTimeSinceStartup();
    std::vector<double> resentAfter;
    // 3.1 seconds leave room for four repeats: a first one at 1.5 is followed by 2.0, 2.5 and 3.0.
    // Frames of 0.025 seconds keep the measured times close to the real ones.
    for (auto count = sent(); engine::Time::RealTimeSinceStartup() < cachedAt + 3.1; Frame(0.025)) {
        if (sent() > count) {
            count = sent();
            resentAfter.push_back(engine::Time::RealTimeSinceStartup() - cachedAt);
        }
    }
    ASSERT_GE(resentAfter.size(), 4u);
    EXPECT_GE(resentAfter[0], 1.0);
    // A record that comes of age just after a tick waits for the next, up to half a second more;
    // the other 0.1 is slack for the frames.
    EXPECT_LE(resentAfter[0], 1.6);
    for (std::size_t i = 1; i < resentAfter.size(); ++i)
        EXPECT_NEAR(resentAfter[i] - resentAfter[i - 1], 0.5, 0.1);

    // The resent record is the crash itself, read back from its bytes.
    const auto record = relay.raised.back().content.AsObject<Zarn::TerrainDamageData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->HashCode, 5);
    EXPECT_EQ(record->DieCount, 2);

    Zarn::DamageEventCache::Inst()->Remove(5);
    const auto before = sent();
    // 80 frames of 0.025 seconds are two seconds, long enough for about four repeats if the record
    // were still cached.
    Frames(80, 0.025);
    EXPECT_EQ(sent(), before) << "acknowledged";
}

TEST_F(DamageDeliveryTest, ResetFreesTheComputerUnitsCodes) {
    // Binds code 9 to a client id, which marks it as a player's; the codes drawn below have no
    // client.
    HashCodeMgr::Update(9, "client-7");
    engine::LogCapture log;
    std::set<std::uint8_t> codes;
    // Each draw must use up a code, and the loop ends when all 255 nonzero codes are taken. The
    // assertion on 0 stops it if the pool runs dry early.
    while (HashCodeMgr::UsedCount() < 255) {
        const std::uint8_t code = HashCodeMgr::GetHashCode();
        ASSERT_NE(code, 0);
        EXPECT_TRUE(codes.insert(code).second);
    }
    EXPECT_EQ(HashCodeMgr::GetHashCode(), 0) << "no code left";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "no free hash code"));

    Zarn::GameRoomMgr::Inst()->Reset();
    // Reset gives back the 254 codes drawn in the loop and keeps the one bound to the client.
    EXPECT_EQ(HashCodeMgr::UsedCount(), 1u);
    EXPECT_EQ(HashCodeMgr::GetHashCode("client-7"), 9) << "the player's code stays";
    EXPECT_TRUE(HashCodeMgr::IsPlayer(9));
    EXPECT_NE(HashCodeMgr::GetHashCode(), 0);
}

} // namespace
