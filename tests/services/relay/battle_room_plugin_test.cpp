#include "services/game/battle/battle_result_script.h"
#include "services/game/battle/online_battle_payer.h"
#include "services/game/mail/battle_record_keeper.h"
#include "services/game/player_store.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/realtime/group_hall.h"
#include "services/relay/plugin/battle_desk.h"
#include "services/relay/plugin/battle_room_plugin.h"
#include "services/server_context.h"
#include "services/support/realtime_player.h"
#include "services/support/relay_test_peer.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_codec.h"
#include "game/battle/flight/ai/avoid_obstacle_state.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/plane_property.h"
#include "game/battle/net/room_table.h"
#include "game/core/data/coord.h"
#include "game/core/time/time_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/planes/characters/plane_character.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <ranges>
#include <set>

namespace {

using engine::ByteDict;
using engine::Value;
using testing_support::Player;
using testing_support::PumpUntil;
using testing_support::RelayTestPeer;
using testing_support::TestServer;
using Zarn::AvoidObstacleState;
using Zarn::CloudMsgKey;
using Zarn::Coord;
using Zarn::RoomTable;
using Zarn::Services::BattleDesk;
using Zarn::Services::BattleRoomPlugin;
using Zarn::Services::OnlineBattlePayer;
using Zarn::Services::VersusRules;
using Code = Zarn::PlaneEventCode;

/// A matched player: logged in to the realtime channel, with a relay link of their own, and a
/// count of the events of each kind already looked at.
struct Pilot {
    Pilot(TestServer& server, const std::string& device)
        : player(server, device), peer(player.pilot.clientId, player.pilot.sign.At("s").ToString()) {}
    const std::string& Id() const { return peer.userId; }

    Player player;
    RelayTestPeer peer;
    std::map<std::uint8_t, std::size_t> seen;
};

Value Missile(std::uint8_t target, std::uint8_t attacker, std::int16_t fireId, float damage, std::uint8_t deaths) {
    Zarn::MissileDamageData hit;
    hit.HashCode = target;
    hit.AttackerHashCode = attacker;
    hit.FireId = fireId;
    hit.Damage = damage;
    hit.DieCount = deaths;
    return Value(std::make_shared<Zarn::MissileDamageData>(hit));
}

Value Crash(std::uint8_t unit, std::uint8_t deaths) {
    Zarn::TerrainDamageData crash;
    crash.HashCode = unit;
    crash.DieCount = deaths;
    return Value(std::make_shared<Zarn::TerrainDamageData>(crash));
}

/// Battle rooms over real ENet on the test's own loopback address, refereed by the plugin with
/// short times, against a whole server whose players are real accounts.
class BattleRoomTest : public ::testing::Test {
protected:
    static constexpr const char* kPlugin = "BattleRoomTest";

    BattleRoomTest() { Zarn::CustomTypes::Register(); }
    ~BattleRoomTest() override {
        // The rooms go with the relay, before the desk they use.
        server.Server().Stop();
        Zarn::Services::RelayRoomPlugins::Unregister(kPlugin);
    }

    /// A creates the room of a match of one a side (red a, blue b), or of a alone with computer
    /// pilots; everyone present joins it.
    void Meet(VersusRules::Timing timing, std::int32_t mode = 1, std::int32_t bots = 0,
              const std::string& asks = R"("7":"Ann")") {
        BattleRoomPlugin::Register(kPlugin, desk, timing);
        const std::int32_t seats = mode == 3 ? 4 : mode == 63 ? 1 : mode;
        std::string players = R"({"cid":")" + a.Id() + R"(","camp":1,"group":"ga","aps":{)" + asks + "}}";
        if (bots == 0)
            players += R"(,{"cid":")" + b.Id() + R"(","camp":2,"group":"gb","aps":{"7":"Bob"}})";
        std::string data = R"({"gameMode":)" + std::to_string(mode) + R"(,"actMode":)" + std::to_string(actMode) +
                           R"(,"stage":1,"seats":)" + std::to_string(seats) + R"(,"master":")" + a.Id() +
                           R"(","players":[)" + players + R"(],"bots":{"1":)" +
                           std::to_string(bots == 0 ? 0 : seats - 1) + R"(,"2":)" +
                           std::to_string(bots == 0 ? 0 : seats) + "}" + (rematchRoom ? R"(,"rematch":true})" : "}");
        if (!roomData.empty())
            data = roomData;
        server.Server().Context().Roster().Admit(room, {a.Id(), b.Id()});
        engine::RelayRoomOptions options;
        options.IsVisible = false;
        options.PlayerTtl = -1;
        options.EmptyRoomTtl = 0;
        options.Plugins = {kPlugin};
        options.CustomRoomProperties.Set("RoomData", data);
        a.peer.Connect(server.Server().RelayPort(), server.Address());
        ASSERT_TRUE(PumpUntil(Links(), [&] { return a.peer.ready; }));
        ASSERT_TRUE(a.peer.transport->JoinOrCreateRoom(room, options, {}));
        ASSERT_TRUE(PumpUntil(Links(), [&] { return a.peer.room.has_value(); }));
        if (bots != 0)
            return;
        b.peer.Connect(server.Server().RelayPort(), server.Address());
        ASSERT_TRUE(PumpUntil(Links(), [&] { return b.peer.ready; }));
        ASSERT_TRUE(b.peer.transport->JoinRoom(room));
        ASSERT_TRUE(PumpUntil(Links(), [&] { return b.peer.room.has_value(); }));
    }

    std::vector<RelayTestPeer*> Links() { return {&a.peer, &b.peer}; }

    /// The room is the rematch group's battle.
    bool rematchRoom = false;
    /// The paid tier the room's battle is fought in.
    std::int32_t actMode = 0;
    /// The room data that the group hall wrote for a match, in place of Meet's own.
    std::string roomData;

    /// The next event of that kind the pilot receives, waited for while every link is served.
    std::optional<Value> Next(Pilot& pilot, std::uint8_t code,
                              std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::optional<Value> found;
        PumpUntil(
            Links(),
            [&] {
                for (std::size_t i = pilot.seen[code]; i < pilot.peer.events.size(); ++i)
                    if (pilot.peer.events[i].code == code) {
                        pilot.seen[code] = i + 1;
                        found = pilot.peer.events[i].content;
                        return true;
                    }
                return false;
            },
            limit);
        return found;
    }

    std::size_t Count(const Pilot& pilot, std::uint8_t code) const {
        return static_cast<std::size_t>(std::ranges::count(pilot.peer.events, code, &RelayTestPeer::Event::code));
    }

    /// Both report the scene and the loading scene done; the planes by client id.
    std::map<std::string, ByteDict> Load(const std::vector<Pilot*>& pilots) {
        std::map<std::string, ByteDict> planes;
        for (Pilot* pilot : pilots) {
            EXPECT_TRUE(Next(*pilot, Code::StartLoadBattlefield));
            pilot->peer.Raise(Code::BattleSceneLoaded, Value());
            const auto units = Next(*pilot, Code::UnitsJoinBattlefield);
            EXPECT_TRUE(units && units->AsList());
            if (!units || !units->AsList())
                continue;
            for (const Value& unit : *units->AsList()) {
                const ByteDict& table = *unit.AsByteDict();
                const auto actor = RoomTable::Table(table, CloudMsgKey::ActorProperties);
                planes[RoomTable::Read<std::string>(*actor, CloudMsgKey::ClientId,
                                                    "computer" + std::to_string(planes.size()))] = table;
            }
        }
        for (Pilot* pilot : pilots)
            pilot->peer.Raise(Code::LoadingSceneUnloaded, Value());
        EXPECT_TRUE(Next(*pilots.front(), Code::SyncTime)) << "the fight starts once the loading scenes are gone";
        return planes;
    }

    /// The unit data sent next for that plane.
    ByteDict NextData(Pilot& pilot, std::uint8_t hashCode, bool withCoord = false) {
        while (const auto datas = Next(pilot, Code::UpdateUnitDatas))
            for (const Value& data : *datas->AsList())
                if (RoomTable::Read<std::uint8_t>(*data.AsByteDict(), CloudMsgKey::HashCode) == hashCode &&
                    (!withCoord || data.AsByteDict()->Contains(CloudMsgKey::Coord)))
                    return *data.AsByteDict();
        ADD_FAILURE() << "no data for plane " << static_cast<int>(hashCode);
        return {};
    }

    /// The next delta records (14), by plane: only the values a hit changed.
    std::map<std::uint8_t, ByteDict> NextChanges(Pilot& pilot) {
        std::map<std::uint8_t, ByteDict> changes;
        if (const auto records = Next(pilot, Code::UpdateChangedUnitDatas))
            for (const Value& record : *records->AsList())
                if (const auto changed = record.AsObject<Zarn::ChangedUnitData>())
                    changes[changed->HashCode()] = *changed->Parameters();
        EXPECT_FALSE(changes.empty()) << "no changes";
        return changes;
    }

    /// Waits for battlefield info with that value under the key.
    bool InfoShows(Pilot& pilot, std::uint8_t key, std::int32_t value) {
        while (const auto info = Next(pilot, Code::UpdateBattlefieldInfo))
            if (RoomTable::Read<std::int32_t>(*info->AsByteDict(), key) == value)
                return true;
        return false;
    }

    /// A shoots B down three times, which ends a battle of one a side; the two's game-over statuses.
    std::pair<std::optional<Value>, std::optional<Value>>
    AShootsBDownForGood(const std::map<std::string, ByteDict>& planes) {
        const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
        const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
        for (std::uint8_t deaths = 0; deaths < 3; ++deaths) {
            a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, static_cast<std::int16_t>(deaths + 1), 1e6f, deaths));
            EXPECT_EQ(NextHit(b).Deadly, 1);
            if (deaths < 2)
                NextData(b, hb, true);
        }
        auto overA = Next(a, Code::GameOver);
        return {std::move(overA), Next(b, Code::GameOver)};
    }

    Zarn::BroadcastDamageData NextHit(Pilot& pilot) {
        const auto hit = Next(pilot, Code::UpdateDamageContent);
        EXPECT_TRUE(hit) << "no hit";
        return hit ? *hit->AsObject<Zarn::BroadcastDamageData>() : Zarn::BroadcastDamageData{};
    }

    engine::ValueDict Profile(const std::string& clientId) {
        engine::ValueDict profile;
        server.Server().RunOnServerThread(
            [&] { profile = OnlineBattlePayer::FindByClientId(server.Server().Context(), clientId)->profile; });
        return profile;
    }

    void Seed(const std::string& clientId, const std::string& key, Value value) {
        server.Server().RunOnServerThread([&] {
            auto player = OnlineBattlePayer::FindByClientId(server.Server().Context(), clientId);
            player->profile.Set(key, std::move(value));
            server.Server().Context().Players().Save(*player);
        });
    }

    /// A's first plane with these character slots.
    void SeedChars(const std::string& slots) {
        std::string plane;
        server.Server().RunOnServerThread([&] {
            const auto player = OnlineBattlePayer::FindByClientId(server.Server().Context(), a.Id());
            plane =
                engine::Json::Parse(player->profile.At("OwnerPlanes").ToString()).AsList()->operator[](0).ToString();
        });
        Seed(a.Id(), "OwnerPlaneCharacter", Value(R"({")" + plane + R"(":)" + slots + "}"));
    }

    static std::int32_t Gold(const engine::ValueDict& profile) {
        const Value* gold = profile.Find("Gold");
        return gold ? gold->TryToInt32().value_or(0) : 0;
    }

    static std::int32_t Medals(const engine::ValueDict& profile) {
        const Value* record = profile.Find("MedalRecord");
        const auto parsed = record ? engine::Json::TryParse(record->ToString()) : std::nullopt;
        const auto dict = parsed ? parsed->AsDict() : nullptr;
        return dict && dict->Contains("cur") ? dict->At("cur").AsDict()->At("T").ToInt32() : 0;
    }

    TestServer server;
    BattleDesk desk{server.Server()};
    Pilot a{server, "device-a"};
    Pilot b{server, "device-b"};
    const std::string room = "battle-test";
};

float MaxHp(const ByteDict& plane) {
    const auto property = RoomTable::Object<Zarn::UnitProperty>(plane, CloudMsgKey::UnitProperty);
    return property ? property->OriginalHP : 0.0f;
}

TEST_F(BattleRoomTest, AVersusBattleIsRefereedFromTheLoadToTheRematch) {
    Seed(b.Id(), "MedalRecord", Value(R"({"cur":{"T":100}})"));
    // B's armour premium runs for another day.
    Seed(b.Id(), "Premiums", Value(R"({"4":"86400@)" + std::to_string(server.Clock().NowSeconds()) + R"("})"));
    // B has flown long enough for a few levels; the plane is still at its first.
    Seed(b.Id(), "Exp", Value(5000));
    std::int32_t levelB = 0;
    server.Server().RunOnServerThread([&] { levelB = Zarn::CfgDataCollection::GetExpCfgData()->GetLevel(5000); });
    ASSERT_GT(levelB, 1);
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 200}));

    // Everyone is told to load; the planes come only once a client's battle scene is there.
    const auto start = Next(a, Code::StartLoadBattlefield);
    ASSERT_TRUE(start);
    const ByteDict& load = *start->AsByteDict();
    EXPECT_EQ(RoomTable::Tables(load, CloudMsgKey::ActorProperties).size(), 2u);
    EXPECT_EQ(
        RoomTable::Read<std::int32_t>(*RoomTable::Table(load, CloudMsgKey::GroupProperties), CloudMsgKey::GameMode), 1);
    PumpUntil(Links(), [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(Count(a, Code::UnitsJoinBattlefield), 0u);
    a.seen.clear();

    auto planes = Load({&a, &b});
    ASSERT_EQ(planes.size(), 2u);
    const ByteDict& red = planes.at(a.Id());
    const ByteDict& blue = planes.at(b.Id());
    const auto ha = RoomTable::Read<std::uint8_t>(red, CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(blue, CloudMsgKey::HashCode);
    const float maxHp = MaxHp(blue);
    ASSERT_GT(maxHp, 0.0f) << "the plane's values come from the attribute calculation";
    ASSERT_EQ(RoomTable::Read<std::string>(red, CloudMsgKey::UnitCode),
              RoomTable::Read<std::string>(blue, CloudMsgKey::UnitCode));
    EXPECT_GT(RoomTable::Object<Zarn::UnitProperty>(blue, CloudMsgKey::UnitProperty)->ArmorRecoverPerSec,
              RoomTable::Object<Zarn::UnitProperty>(red, CloudMsgKey::UnitProperty)->ArmorRecoverPerSec)
        << "B's premium mends its armour faster";
    EXPECT_FLOAT_EQ(RoomTable::Read<float>(blue, CloudMsgKey::Hp), maxHp);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(blue, CloudMsgKey::LifeCount), 3);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(red, CloudMsgKey::Camp), 1);
    EXPECT_EQ(RoomTable::Read<std::int32_t>(*RoomTable::Table(blue, CloudMsgKey::ActorProperties), CloudMsgKey::Level),
              levelB)
        << "the scoreboard shows the pilot's level, not the plane's";
    EXPECT_TRUE(red.Contains(CloudMsgKey::CannonProperty) && red.Contains(CloudMsgKey::MissileProperty));

    // One missile, reported by both ends and once more by a stranger to it, counts once; a crash
    // reported by someone else than the pilot does not count at all.
    b.peer.Raise(Code::ApplyDamage, Crash(ha, 0));
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 1, 100.0f, 0));
    b.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 1, 100.0f, 0));
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 1, 100.0f, 0));
    auto hit = NextHit(b);
    EXPECT_EQ(hit.HashCode, hb);
    EXPECT_FLOAT_EQ(hit.Damage, 100.0f);
    EXPECT_EQ(hit.Deadly, 0);
    auto changes = NextChanges(a);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(RoomTable::Read<float>(changes[hb], CloudMsgKey::Hp), maxHp - 100.0f);
    EXPECT_FALSE(changes[hb].Contains(CloudMsgKey::LifeCount) || changes[hb].Contains(CloudMsgKey::Score))
        << "a hit that kills nobody changes the hit points only";
    const auto ack = Next(b, Code::EventResponse);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->ToUInt8(), ha) << "the sender of a hit hears back about that plane";

    // The next hit finds what is left: the repeated reports took nothing.
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 2, 1e6f, 0));
    hit = NextHit(b);
    EXPECT_EQ(hit.HashCode, hb);
    EXPECT_FLOAT_EQ(hit.Damage, maxHp - 100.0f);
    EXPECT_EQ(hit.Deadly, 1);
    changes = NextChanges(a);
    EXPECT_FLOAT_EQ(RoomTable::Read<float>(changes[hb], CloudMsgKey::Hp), 0.0f);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(changes[hb], CloudMsgKey::LifeCount), 2);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(changes[hb], CloudMsgKey::DieCount), 1);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(changes[ha], CloudMsgKey::KillCount), 1);
    EXPECT_EQ(RoomTable::Read<std::int32_t>(changes[ha], CloudMsgKey::Score), 100);
    EXPECT_FALSE(changes[ha].Contains(CloudMsgKey::Hp)) << "the killer's hit points did not change";
    EXPECT_TRUE(InfoShows(a, CloudMsgKey::RedScore, 1));

    // Born again with full hit points; then a crash sent again until acknowledged dies once.
    ByteDict born = NextData(b, hb, true);
    EXPECT_FLOAT_EQ(RoomTable::Read<float>(born, CloudMsgKey::Hp), maxHp);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(born, CloudMsgKey::LifeCount), 2);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(born, CloudMsgKey::DieCount), 1);
    b.peer.Raise(Code::ApplyDamage, Crash(hb, 1));
    b.peer.Raise(Code::ApplyDamage, Crash(hb, 1));
    EXPECT_EQ(NextHit(b).Deadly, 1);
    born = NextData(b, hb, true);
    EXPECT_EQ(RoomTable::Read<std::uint8_t>(born, CloudMsgKey::DieCount), 2) << "the crash counted once";

    // The third kill wins; each player gets their own status, paid once, with opposite medals.
    const std::int32_t goldBefore = Gold(Profile(a.Id()));
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 3, 1e6f, 2));
    const auto overA = Next(a, Code::GameOver);
    const auto overB = Next(b, Code::GameOver);
    ASSERT_TRUE(overA && overB);
    EXPECT_TRUE(Next(b, Code::GameOverComplete));
    const auto statusA = engine::Json::Parse(overA->ToString()).AsDict();
    const auto statusB = engine::Json::Parse(overB->ToString()).AsDict();
    EXPECT_EQ(statusA->At("Winner").ToInt32(), 1);
    EXPECT_EQ(statusA->At("RedScore").ToInt32(), 3);
    EXPECT_EQ(statusA->At("Self").ToString(), std::to_string(ha));
    EXPECT_EQ(statusB->At("Self").ToString(), std::to_string(hb));
    EXPECT_EQ(statusA->At("idMap").AsDict()->At(std::to_string(hb)).ToString(), b.Id());
    // The result's score is the board's, crash included: two kills and a plane lost to the ground.
    for (const auto& [over, score] : {std::pair{overA, std::pair{3, 0}}, std::pair{overB, std::pair{0, 3}}}) {
        const auto result = engine::Json::Parse(Zarn::Services::BattleResultScript::Calc(over->ToString())).AsDict();
        EXPECT_EQ(result->At("#TeammateScore").ToInt32(), score.first);
        EXPECT_EQ(result->At("#OpponentScore").ToInt32(), score.second);
    }
    EXPECT_EQ(Medals(Profile(a.Id())), 20);
    EXPECT_EQ(Medals(Profile(b.Id())), 80);
    // The two pilots are in each other's recent matches.
    server.Server().RunOnServerThread([&] {
        auto& context = server.Server().Context();
        const auto idA = OnlineBattlePayer::FindByClientId(context, a.Id())->playerId;
        const auto idB = OnlineBattlePayer::FindByClientId(context, b.Id())->playerId;
        Zarn::Services::FriendGraph graph(context.Database());
        ASSERT_EQ(graph.RecentMatches(idA).size(), 1u);
        EXPECT_EQ(graph.RecentMatches(idA)[0].playerId, idB);
        ASSERT_EQ(graph.RecentMatches(idB).size(), 1u);
        EXPECT_EQ(graph.RecentMatches(idB)[0].playerId, idA);
        // Each report's inactivity: A shot, B, shot down three times, never fought back.
        const auto passive = [&](std::int64_t id) {
            const auto detail =
                context.Database().Text("SELECT result_detail FROM battle_reports WHERE player_id = ?", {id});
            const auto list = detail ? engine::Json::Parse(*detail).AsList() : nullptr;
            return list != nullptr && list->Count() > 5 ? (*list)[5].ToInt32() : -1;
        };
        EXPECT_EQ(passive(idA), 0);
        EXPECT_EQ(passive(idB), Zarn::Services::BattleRecordKeeper::kPassiveIdle);
    });
    const std::int32_t goldAfter = Gold(Profile(a.Id()));
    EXPECT_GT(goldAfter, goldBefore);
    EXPECT_TRUE(desk.Pay(a.Id(), overA->ToString()));
    EXPECT_EQ(Gold(Profile(a.Id())), goldAfter) << "the same battle is not paid again";
    EXPECT_EQ(Medals(Profile(a.Id())), 20);

    // Each rematch ask is answered to everyone with the askers so far and the first asker's group;
    // the rematch itself is a room of its own, so this one loads nothing more.
    a.peer.Raise(Code::Rematch, Value());
    auto asked = Next(b, Code::Rematch);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->AsByteDict()->At(CloudMsgKey::ClientId).AsList()->Count(), 1u);
    EXPECT_EQ(asked->AsByteDict()->At(CloudMsgKey::GroupId).ToString(), "ga");
    b.peer.Raise(Code::Rematch, Value());
    asked = Next(a, Code::Rematch);
    asked = Next(a, Code::Rematch);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->AsByteDict()->At(CloudMsgKey::ClientId).AsList()->Count(), 2u);
    PumpUntil(Links(), [] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(Count(a, Code::StartLoadBattlefield), 1u);
}

// A pilot who loses with no medals loses none, and the result says so: the medals cell of the
// result page then stays away instead of showing a loss that did not happen.
TEST_F(BattleRoomTest, ALoserWithoutMedalsIsToldOfNoneTaken) {
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 200}));
    auto planes = Load({&a, &b});
    ASSERT_EQ(planes.size(), 2u);
    const auto [overA, overB] = AShootsBDownForGood(planes);
    ASSERT_TRUE(overA && overB);
    const auto medalsOf = [&](Pilot& pilot, const Value& status) {
        const auto paid = desk.Pay(pilot.Id(), status.ToString());
        return paid ? engine::Json::Parse(*paid).AsDict()->At("#Medal").ToInt32() : -999;
    };
    EXPECT_EQ(medalsOf(b, *overB), 0) << "the loser had none to lose";
    EXPECT_EQ(Medals(Profile(b.Id())), 0);
    EXPECT_EQ(medalsOf(a, *overA), 20) << "the winner's medals as the battle gave them";
    EXPECT_EQ(Medals(Profile(a.Id())), 20);
}

// A paid tier's battle names the tier in every player's result, and the result reads as the tier's.
TEST_F(BattleRoomTest, APaidTiersBattleNamesItsTierInTheResult) {
    actMode = 2;
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 200}));
    auto planes = Load({&a, &b});
    ASSERT_EQ(planes.size(), 2u);
    const auto [overA, overB] = AShootsBDownForGood(planes);
    ASSERT_TRUE(overA && overB);
    const auto players = engine::Json::Parse(overA->ToString()).AsDict()->At("Players").AsDict();
    ASSERT_TRUE(players);
    ASSERT_EQ(players->Count(), 2u);
    for (const auto& [slot, player] : *players)
        EXPECT_EQ(player.AsDict()->At("act").ToString(), "B_2v2") << slot;
}

TEST_F(BattleRoomTest, ARematchRoomLoadsItsBattleAsARematch) {
    rematchRoom = true;
    ASSERT_NO_FATAL_FAILURE(Meet({}));
    const auto load = Next(a, Code::StartLoadBattlefield);
    ASSERT_TRUE(load);
    EXPECT_TRUE(RoomTable::Read<bool>(*RoomTable::Table(*load->AsByteDict(), CloudMsgKey::GroupProperties),
                                      CloudMsgKey::Rematch))
        << "the clients load the scenes anew even when the last battle's terrain is still loaded";
}

TEST_F(BattleRoomTest, APlayerWhoDropsIsSentTheBattleAsItStandsAndTheMasterPassesOn) {
    ASSERT_NO_FATAL_FAILURE(Meet({}));
    const auto planes = Load({&a, &b});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
    const float maxHp = MaxHp(planes.at(b.Id()));
    b.peer.Raise(Code::ApplyDamage, Missile(ha, hb, 1, 250.0f, 0));
    ASSERT_EQ(NextHit(a).Damage, 250.0f);

    // A, the master, is gone: B flies the computers now and hears that A left the battle.
    a.peer.transport->Disconnect();
    const auto master = Next(b, Code::ChangeMasterClient);
    ASSERT_TRUE(master);
    EXPECT_EQ(master->ToInt32(), b.peer.room->LocalPlayer()->ActorNumber);
    const auto left = Next(b, Code::PlayerLeaveBattlefiled);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->ToUInt8(), ha);

    // A's game comes back, rejoins its seat and loads the battle as it stands.
    a.peer.transport = std::make_unique<engine::EnetRelayTransport>();
    a.peer.events.clear();
    a.seen.clear();
    a.peer.ready = false;
    a.peer.Connect(server.Server().RelayPort(), server.Address());
    ASSERT_TRUE(PumpUntil(Links(), [&] { return a.peer.ready; }));
    ASSERT_TRUE(a.peer.transport->RejoinRoom(room, engine::RelayRejoinMode::RejoinOnly));
    ASSERT_TRUE(Next(a, Code::StartLoadBattlefield));
    a.peer.Raise(Code::BattleSceneLoaded, Value());
    const auto units = Next(a, Code::UnitsJoinBattlefield);
    ASSERT_TRUE(units);
    for (const Value& unit : *units->AsList()) {
        const ByteDict& table = *unit.AsByteDict();
        const bool mine = RoomTable::Read<std::uint8_t>(table, CloudMsgKey::HashCode) == ha;
        EXPECT_FLOAT_EQ(RoomTable::Read<float>(table, CloudMsgKey::Hp), mine ? maxHp - 250.0f : maxHp);
    }
    const auto active = Next(a, Code::SyncPlayerActive);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->AsList()->Count(), 2u);
    EXPECT_TRUE(Next(a, Code::SyncTime)) << "the clock runs on for the one who came back";
    // B heard of A's arrival twice: at the start, and now.
    EXPECT_TRUE(PumpUntil(Links(), [&] { return Count(b, Code::PlayerJoinBattlefiled) == 2; }));
}

TEST_F(BattleRoomTest, LevelCampsGoIntoOvertimeWhereTheFirstKillWins) {
    ASSERT_NO_FATAL_FAILURE(Meet({.maxGameTimeMs = 300, .overtimeMs = 20000}));
    const auto planes = Load({&a, &b});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
    ASSERT_TRUE(Next(a, Code::EnteringOvertime));
    bool overtime = false;
    while (const auto info = Next(b, Code::UpdateBattlefieldInfo))
        if ((overtime = RoomTable::Read<std::int32_t>(*info->AsByteDict(), CloudMsgKey::IsInOvertime) == 1))
            break;
    EXPECT_TRUE(overtime);
    EXPECT_EQ(Count(a, Code::GameOver), 0u);
    b.peer.Raise(Code::ApplyDamage, Missile(ha, hb, 1, 1e6f, 0));
    const auto over = Next(a, Code::GameOver);
    ASSERT_TRUE(over);
    EXPECT_EQ(engine::Json::Parse(over->ToString()).AsDict()->At("Winner").ToInt32(), 2);
}

/// A plane's characters as its unit table carries them, by full type id.
std::map<std::string, engine::ValueDict> PlaneChars(const ByteDict& table) {
    std::map<std::string, engine::ValueDict> chars;
    const Value* text = table.Find(CloudMsgKey::PlayerPlaneChar);
    EXPECT_NE(text, nullptr) << "the unit carries its characters";
    const auto parsed = text ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    EXPECT_TRUE(parsed && parsed->AsList()) << (text ? text->ToString() : "");
    if (parsed && parsed->AsList())
        for (const Value& entry : *parsed->AsList())
            chars[entry.AsDict()->At("id").ToString()] = *entry.AsDict();
    return chars;
}

TEST_F(BattleRoomTest, APlayersPlaneCharactersReachTheOtherClientsAndThoseOfTheFightStartWithIt) {
    // On from birth at level 3, an empty slot, one that begins with the fight, a timed one of a
    // condition of the fight, and one that acts on teammates only while its condition holds.
    SeedChars(R"([{"id":"SUBSTDYC1","lv":3,"lk":0},{"id":"0","lv":1,"lk":0},{"id":"SUBPLATC1","lv":1,"lk":0},)"
              R"({"id":"SUBBURNC1","lv":1,"lk":1},{"id":"SUBWINGC1","lv":1,"lk":0}])");
    float steady = 0.0f;
    server.Server().RunOnServerThread([&] {
        steady = Zarn::CfgDataCollection::GetPlaneCharacterCfgData()
                     ->GetPlaneCharacterByFullTypeId("SUBSTDYC1")
                     ->GetValue01(3, *Zarn::CfgDataCollection::GetPlaneCharacterMiscCfgData());
    });
    ASSERT_NO_FATAL_FAILURE(Meet({}));
    const auto planes = Load({&a, &b}); // as B was sent them
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);

    auto chars = PlaneChars(planes.at(a.Id()));
    ASSERT_EQ(chars.size(), 3u) << "no empty slot, and no teammates' character before its condition holds";
    const engine::ValueDict& on = chars.at("SUBSTDYC1");
    EXPECT_FLOAT_EQ(on.At("add").ToSingle(), steady) << "the value at the slot's level";
    EXPECT_GT(steady, 0.0f);
    EXPECT_TRUE(on.At("at").ToBool() && on.At("it").ToBool());
    EXPECT_EQ(on.At("phc").ToInt32(), ha);
    EXPECT_FALSE(chars.at("SUBPLATC1").At("at").ToBool()) << "not before the fight";
    EXPECT_FALSE(chars.at("SUBBURNC1").At("at").ToBool());
    EXPECT_FALSE(chars.at("SUBBURNC1").At("it").ToBool()) << "it lasts a few seconds";
    EXPECT_TRUE(PlaneChars(planes.at(b.Id())).empty()) << "a plane without characters is sent an empty list";

    // The fight has started: both clients are sent A's list with the character of the fight on.
    for (Pilot* pilot : {&a, &b}) {
        ByteDict data;
        for (int tries = 0; tries < 5 && !data.Contains(CloudMsgKey::PlayerPlaneChar); ++tries)
            data = NextData(*pilot, ha);
        chars = PlaneChars(data);
        ASSERT_EQ(chars.size(), 3u);
        EXPECT_TRUE(chars.at("SUBPLATC1").At("at").ToBool());
        EXPECT_TRUE(chars.at("SUBSTDYC1").At("at").ToBool());
        EXPECT_FALSE(chars.at("SUBBURNC1").At("at").ToBool()) << "its condition is the fight's";
    }
}

/// Flight states as a plane's owner sends them: level, at cruise speed, with energy to spare.
Value Flight(std::initializer_list<std::pair<std::uint8_t, engine::Vector3>> planes) {
    auto envelope = std::make_shared<Zarn::TransformSyncData<Zarn::SyncState>>();
    for (const auto& [hashCode, position] : planes) {
        Zarn::SyncState& state = envelope->States.emplace_back();
        state.HashCode = hashCode;
        state.Position = position;
        state.Forward = engine::Vector3(0.0f, 0.0f, 1.0f);
        state.CurSpeed = 200;
        state.CurEnergy = 50.0f;
    }
    return Value(envelope);
}

// Two players of one camp against two computer pilots. The room judges A's low flight from the
// states A sends: its character of low flight starts, raises A's agility in the values the room
// sends everyone, and ends a few seconds after A climbs back. A's character that acts on teammates
// reaches B while B flies within its area, raising B's cannon precision, and leaves B when B flies
// off.
TEST_F(BattleRoomTest, TheRoomJudgesTheFightsConditionsFromTheFlightAndHandsTeamCharactersToTeammatesNearby) {
    SeedChars(R"([{"id":"SUBLOWFC1","lv":1,"lk":0},{"id":"SUBWINGC1","lv":1,"lk":0}])");
    roomData = R"({"gameMode":2,"actMode":0,"stage":1,"seats":2,"master":")" + a.Id() + R"(","players":[)" +
               R"({"cid":")" + a.Id() + R"(","camp":1,"group":"ga","aps":{"7":"Ann"}},)" + R"({"cid":")" + b.Id() +
               R"(","camp":1,"group":"ga","aps":{"7":"Bob"}}],"bots":{"1":0,"2":2}})";
    ASSERT_NO_FATAL_FAILURE(Meet({}, 2));
    const auto planes = Load({&a, &b});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
    const auto property = [](const ByteDict& data) {
        return RoomTable::Object<Zarn::PlaneProperty>(data, CloudMsgKey::UnitProperty);
    };
    const float agility = property(planes.at(a.Id()))->RotateSpeed;
    EXPECT_EQ(property(planes.at(b.Id()))->CPrecisionAddScaleByTeammate, 0.0f);
    // The next data of the plane, as B is sent it, that carries its characters and passes `test`;
    // one event may carry both planes' data.
    std::map<std::uint8_t, std::deque<ByteDict>> sent;
    const auto until = [&](std::uint8_t hashCode, const auto& test) {
        for (int events = 0; events < 40;) {
            auto& queue = sent[hashCode];
            if (queue.empty()) {
                const auto datas = Next(b, Code::UpdateUnitDatas);
                if (!datas)
                    break;
                ++events;
                for (const Value& each : *datas->AsList())
                    sent[RoomTable::Read<std::uint8_t>(*each.AsByteDict(), CloudMsgKey::HashCode)].push_back(
                        *each.AsByteDict());
                continue;
            }
            const ByteDict data = queue.front();
            queue.pop_front();
            if (data.Contains(CloudMsgKey::PlayerPlaneChar) && test(PlaneChars(data), data))
                return data;
        }
        ADD_FAILURE() << "no such data of plane " << static_cast<int>(hashCode);
        return ByteDict{};
    };

    // A low, B beside it.
    a.peer.Raise(Code::SerializeData, Flight({{ha, {0.0f, 300.0f, 0.0f}}}));
    b.peer.Raise(Code::SerializeData, Flight({{hb, {150.0f, 350.0f, 0.0f}}}));
    ByteDict data = until(ha, [](const auto& chars, const ByteDict&) {
        return chars.contains("SUBLOWFC1") && chars.at("SUBLOWFC1").At("at").ToBool();
    });
    ASSERT_TRUE(property(data)) << "the values made again are sent with the list";
    EXPECT_GT(property(data)->RotateSpeed, agility) << "low flight raises A's agility";
    EXPECT_FALSE(PlaneChars(data).at("SUBLOWFC1").At("it").ToBool());
    data = until(hb, [&](const auto& chars, const ByteDict&) { return chars.contains("SUBWINGC1"); });
    const engine::ValueDict wing = PlaneChars(data).at("SUBWINGC1");
    EXPECT_EQ(wing.At("phc").ToInt32(), ha) << "B lists A's character as A's";
    EXPECT_TRUE(wing.At("at").ToBool());
    EXPECT_FALSE(wing.Contains("dis"));
    ASSERT_TRUE(property(data));
    EXPECT_GT(property(data)->CPrecisionAddScaleByTeammate, 0.0f) << "and receives its precision";

    // B flies off, out of the character's area.
    b.peer.Raise(Code::SerializeData, Flight({{hb, {2500.0f, 350.0f, 0.0f}}}));
    data = until(hb, [](const auto& chars, const ByteDict&) { return !chars.contains("SUBWINGC1"); });
    ASSERT_TRUE(property(data));
    EXPECT_EQ(property(data)->CPrecisionAddScaleByTeammate, 0.0f);

    // A climbs back: low flight lasts its few seconds more, then ends.
    const auto climbed = std::chrono::steady_clock::now();
    a.peer.Raise(Code::SerializeData, Flight({{ha, {0.0f, 900.0f, 0.0f}}}));
    data = until(ha, [](const auto& chars, const ByteDict&) { return !chars.at("SUBLOWFC1").At("at").ToBool(); });
    EXPECT_GE(std::chrono::steady_clock::now() - climbed, std::chrono::milliseconds(1500))
        << "the effect outlasts its condition";
    ASSERT_TRUE(property(data));
    EXPECT_EQ(property(data)->RotateSpeed, agility);
    EXPECT_TRUE(PlaneChars(data).contains("SUBWINGC1")) << "A keeps its own character for the team";
}

TEST_F(BattleRoomTest, ALonePlayerFightsComputerPilotsThatTheMasterFlies) {
    ASSERT_NO_FATAL_FAILURE(Meet({}, 3, 7));
    const auto planes = Load({&a});
    ASSERT_EQ(planes.size(), 8u);
    std::size_t computers = 0;
    for (const auto& [id, plane] : planes) {
        const auto actor = RoomTable::Table(plane, CloudMsgKey::ActorProperties);
        if (RoomTable::Read<bool>(*actor, CloudMsgKey::IsVirtual)) {
            ++computers;
            EXPECT_GT(MaxHp(plane), 0.0f);
            EXPECT_EQ(RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::LifeCount), 12);
            // The pilot that flies it on the master takes its behaviour from the grade its plane
            // was made at, a veteran's that closes in on a player who flies straight on.
            EXPECT_EQ(RoomTable::Read<std::int32_t>(plane, CloudMsgKey::AIId), 5);
            EXPECT_EQ(RoomTable::Read<std::int32_t>(*actor, CloudMsgKey::Level), 5) << "the scoreboard's level";
        }
    }
    EXPECT_EQ(computers, 7u);
    // Wingmen are born out of one another's sight for obstacles; closer, a line of computer pilots
    // climbs away from its neighbours for ever.
    for (const auto& [id, plane] : planes) {
        for (const auto& [otherId, other] : planes) {
            const auto* at = plane.Find(CloudMsgKey::Coord);
            const auto* near = other.Find(CloudMsgKey::Coord);
            ASSERT_TRUE(at != nullptr && near != nullptr && at->AsObject<Coord>() && near->AsObject<Coord>());
            if (id == otherId || RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::Camp) !=
                                     RoomTable::Read<std::uint8_t>(other, CloudMsgKey::Camp))
                continue;
            const float apart = (at->AsObject<Coord>()->Position - near->AsObject<Coord>()->Position).Magnitude();
            EXPECT_GT(apart, AvoidObstacleState::raycastDistance) << id << " and " << otherId;
        }
    }
    // The master reports the hits its computer pilots score, and only the master may.
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    std::uint8_t enemy = 0;
    for (const auto& [id, plane] : planes)
        if (RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::Camp) == 2)
            enemy = RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::HashCode);
    a.peer.Raise(Code::ApplyDamage, Missile(ha, enemy, 1, 10.0f, 0));
    const auto hit = NextHit(a);
    EXPECT_EQ(hit.HashCode, ha);
    EXPECT_EQ(hit.AttackHashCode, enemy);
}

TEST_F(BattleRoomTest, BadInputHarmsNobody) {
    ASSERT_NO_FATAL_FAILURE(Meet({}));
    const auto planes = Load({&a, &b});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);

    // Garbage and truncated parameters, the room's own events, damage to no plane, to a plane of
    // one's own camp, on a life that is over, and out of range: none reaches anybody.
    const std::vector<std::uint8_t> garbage = {0xFF, 0x01, 0x02};
    a.peer.transport->RaiseEvent(Code::ApplyDamage, garbage, {.Reliability = true}, {});
    auto table = std::make_shared<ByteDict>();
    table->Set(engine::kRelayCustomDataKey, Missile(hb, ha, 9, 10.0f, 0));
    auto bytes = engine::RelayCodec::Encode(Value(table));
    bytes.resize(bytes.size() - 4);
    a.peer.transport->RaiseEvent(Code::ApplyDamage, bytes, {.Reliability = true}, {});
    for (const std::uint8_t code : {Code::UpdateUnitDatas, Code::UpdateDamageContent, Code::UpdateBattlefieldInfo,
                                    Code::SyncPlayerActive, Code::EventResponse})
        a.peer.Raise(code, Value(std::int32_t{1}));
    a.peer.Raise(Code::ApplyDamage, Missile(200, ha, 10, 10.0f, 0));
    a.peer.Raise(Code::ApplyDamage, Missile(ha, ha, 11, 10.0f, 0));
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 12, 10.0f, 5));
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 13, -10.0f, 0));
    a.peer.Raise(Code::ApplyDamage, Value(std::string("not a hit")));
    // A hit that is fine still counts, and is the only one.
    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 14, 10.0f, 0));
    EXPECT_FLOAT_EQ(NextHit(b).Damage, 10.0f);
    PumpUntil(Links(), [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(Count(b, Code::UpdateDamageContent), 1u);
    for (const std::uint8_t code : {Code::UpdateUnitDatas, Code::UpdateBattlefieldInfo, Code::SyncPlayerActive})
        for (const auto& event : b.peer.events)
            EXPECT_FALSE(event.code == code && event.sender != 0) << "event " << int(code) << " relayed from a member";
    // The battle goes on for both.
    b.peer.Raise(Code::SerializeData, Value(std::int32_t{5}), false);
    EXPECT_TRUE(Next(a, Code::SerializeData));
}

TEST_F(BattleRoomTest, BoughtMissilesRunOutInBattleAndComeOffTheStock) {
    Seed(a.Id(), "Weapon", Value(R"({"M3":2})"));
    ASSERT_NO_FATAL_FAILURE(Meet({.maxGameTimeMs = 1500}, 1, 0, R"("7":"Ann","190":"M3")"));
    const auto planes = Load({&a, &b});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
    const auto missiles = RoomTable::Object<Zarn::MissileProperty>(planes.at(a.Id()), CloudMsgKey::MissileProperty);
    ASSERT_TRUE(missiles);
    EXPECT_EQ(missiles->WeaponName, "M3");
    EXPECT_EQ(missiles->Count, 2);

    Zarn::MissileFireData fire;
    fire.HashCode = ha;
    fire.WeaponId = missiles->WeaponId;
    // B cannot fire from A's plane; A's own launches reach B, and the second empties the rack.
    b.peer.Raise(Code::MissileFire, Value(std::make_shared<Zarn::MissileFireData>(fire)));
    for (std::int16_t id = 1; id <= 2; ++id) {
        fire.FireId = id;
        a.peer.Raise(Code::MissileFire, Value(std::make_shared<Zarn::MissileFireData>(fire)));
    }
    const auto empty = Next(a, Code::SwitchWeapon);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ToUInt8(), 1) << "back to the free missile";
    ASSERT_TRUE(PumpUntil(Links(), [&] { return Count(b, Code::MissileFire) == 2; }));
    EXPECT_EQ(Count(a, Code::MissileFire), 0u);

    a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, 2, 1e6f, 0));
    ASSERT_TRUE(Next(a, Code::GameOver, std::chrono::seconds(8))) << "red is ahead when the time is up";
    const engine::ValueDict profile = Profile(a.Id());
    const Value* stock = profile.Find("Weapon");
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->ToString(), R"({"M3":0})");
}

} // namespace

namespace {

/// A battle of two pilots of one team, fought through a group of the hall: a friendly group that A
/// made and invited B into, or two matchmaking groups matched with each other.
class BattleKindTest : public BattleRoomTest, public ::testing::WithParamInterface<bool> {
protected:
    /// The hall's room data for the two, once their groups are started.
    std::string Group(bool friendly) {
        testing_support::Player& ann = a.player;
        testing_support::Player& bob = b.player;
        if (friendly) {
            EXPECT_EQ(server.Call("FriendLogic:ApplyForFriend", bob.PlayerId(), ann.pilot.userId).At("code").ToInt32(),
                      0);
            EXPECT_EQ(server.Call("FriendLogic:HandleFriendApply", ann.PlayerId() + ",1", bob.pilot.userId)
                          .At("code")
                          .ToInt32(),
                      0);
            const std::string actor = R"(,"actMode":0,"friendlyBattle":true,"actorProperty":{"7":"Ann","149":"P01"})";
            EXPECT_EQ(ann.Code("CreateGroup", R"("gid":"fa","lobby":"lobby","gameMode":1)" + actor), 0);
            const auto invited =
                server.Call("ChatLogic:SendBattleInviteMsg", R"("lobby","fa",1,0,true,1,"Ann","1",)" + bob.PlayerId(),
                            ann.pilot.userId);
            EXPECT_EQ(invited.At("code").ToInt32(), 0) << invited.At("errorMsg").ToString();
            EXPECT_EQ(bob.Code("joinGroup", R"("gid":"fa","camp":1,"invite":true,"actorProperty":{"7":"Bob"})"), 0);
            EXPECT_EQ(bob.Code("updateActorProperty", R"("actorProperty":{"42":true})"), 0);
            EXPECT_EQ(ann.Code("startMatch"), 0);
        } else {
            EXPECT_EQ(ann.Code("CreateGroup", testing_support::CreateArgs("fa", 1, "Ann")), 0);
            EXPECT_EQ(bob.Code("CreateGroup", testing_support::CreateArgs("fb", 1, "Bob")), 0);
            EXPECT_EQ(ann.Code("startMatch"), 0);
            EXPECT_EQ(bob.Code("startMatch"), 0);
        }
        EXPECT_TRUE(ann.Await("PrepareToStartGame") && bob.Await("PrepareToStartGame"));
        EXPECT_EQ(ann.Code("ReadyToStart", R"("gid":"fa")"), 0);
        EXPECT_EQ(bob.Code("ReadyToStart", friendly ? R"("gid":"fa")" : R"("gid":"fb")"), 0);
        const auto start = ann.Await("StartGame");
        EXPECT_TRUE(start && bob.Await("StartGame"));
        return start ? start->At("data").ToString() : std::string();
    }

    /// The kills counted today for A's team chest.
    std::int32_t ChestKills() {
        const engine::ValueDict profile = Profile(a.Id());
        const Value* etc = profile.Find("TeamEtc");
        const auto parsed = etc ? engine::Json::TryParse(etc->ToString()) : std::nullopt;
        const auto dict = parsed ? parsed->AsDict() : nullptr;
        return dict && dict->Contains("ks") ? dict->At("ks").ToInt32() : 0;
    }
};

// Whether a battle is friendly is the group's to say, through the server's own room data: the
// clients are told so at the load, and it moves no medals, pays no kill gold and counts no kills
// for the team chest, while a matched battle of the same two pilots does all three.
TEST_P(BattleKindTest, AFriendlyGroupsBattlePaysItsResultButNoMedalsKillGoldOrTeamChestKills) {
    const bool friendly = GetParam();
    for (Pilot* pilot : {&a, &b}) {
        Seed(pilot->Id(), "Exp", Value(1000000));
        Seed(pilot->Id(), "Gold", Value(200000));
        Seed(pilot->Id(), "MedalRecord", Value(R"({"cur":{"T":100}})"));
    }
    const auto team = server.Call("TeamLogic:CreateTeam", R"("Gulls","37",0,0,"")", a.player.pilot.userId);
    ASSERT_EQ(team.At("code").ToInt32(), 0) << team.At("errorMsg").ToString();
    // To the Tuesday after next Monday: the team chest's window is open and A joined before the week.
    constexpr std::int64_t kDay = 86400;
    const std::int64_t now = server.Clock().NowSeconds();
    const auto monday =
        static_cast<std::int64_t>(Zarn::TimeUtil::GetMondayTimestamp(static_cast<double>(now), 8 * 3600));
    server.Clock().Advance((monday + 8 * kDay - now) * 1000);

    roomData = Group(friendly);
    ASSERT_FALSE(roomData.empty());
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 200}));
    const auto load = Next(a, Code::StartLoadBattlefield);
    ASSERT_TRUE(load);
    EXPECT_EQ(RoomTable::Read<bool>(*RoomTable::Table(*load->AsByteDict(), CloudMsgKey::GroupProperties),
                                    CloudMsgKey::IsFriendlyBattle),
              friendly);
    // The hall, not the players, tells the room of each one's group: its size, the same hash of
    // its id for every member, and its leader (Ann founded the friendly group).
    const auto actors = RoomTable::Tables(*load->AsByteDict(), CloudMsgKey::ActorProperties);
    ASSERT_EQ(actors.size(), 2u);
    std::set<std::int32_t> hashes;
    std::int32_t leaders = 0;
    for (const auto& actor : actors) {
        EXPECT_EQ(RoomTable::Read<std::int32_t>(*actor, CloudMsgKey::PlayerCountInGroup), friendly ? 2 : 1);
        hashes.insert(RoomTable::Read<std::int32_t>(*actor, CloudMsgKey::GroupIdHashCode));
        if (RoomTable::Read<bool>(*actor, CloudMsgKey::IsGroupMaster)) {
            ++leaders;
            if (friendly)
                EXPECT_EQ(RoomTable::Read<std::string>(*actor, CloudMsgKey::ClientId), a.Id());
        }
    }
    EXPECT_EQ(hashes.size(), friendly ? 1u : 2u);
    EXPECT_EQ(leaders, friendly ? 1 : 2) << "each matched pilot leads a group of one";
    a.seen.clear();
    const auto planes = Load({&a, &b});
    ASSERT_EQ(planes.size(), 2u);
    const std::int32_t goldBefore = Gold(Profile(a.Id()));
    const auto [overA, overB] = AShootsBDownForGood(planes);
    ASSERT_TRUE(overA && overB);
    EXPECT_EQ(engine::Json::Parse(overA->ToString()).AsDict()->At("FB").ToInt32(), friendly ? 1 : 0);
    // After the battle a group's leader calls its members into the group again: Bob, who leads no
    // group of two, cannot; Ann's call reaches Bob when she leads him, as the room's master or not.
    const auto rejoin = [] {
        ByteDict table;
        table.Set(CloudMsgKey::GroupIdHashCode, Value(7));
        table.Set(CloudMsgKey::GroupId, Value(std::string("next")));
        return Value(std::make_shared<ByteDict>(std::move(table)));
    };
    if (friendly) {
        b.peer.Raise(Code::PrepareToRejoinGroup, rejoin());
        EXPECT_FALSE(Next(a, Code::PrepareToRejoinGroup, std::chrono::milliseconds(300))) << "a member calls nobody";
        a.peer.Raise(Code::PrepareToRejoinGroup, rejoin());
        EXPECT_TRUE(Next(b, Code::PrepareToRejoinGroup));
        // The friendly group Ann makes next takes Bob, who flew with her, unasked; once.
        testing_support::Player& ann = a.player;
        testing_support::Player& bob = b.player;
        EXPECT_EQ(ann.Code("LeaveGroup", R"("forBattle":true)"), 0);
        EXPECT_EQ(bob.Code("LeaveGroup", R"("forBattle":true)"), 0);
        const std::string actor = R"(,"actMode":0,"friendlyBattle":true,"actorProperty":{"149":"P01"})";
        EXPECT_EQ(ann.Code("CreateGroup", R"("gid":"next","lobby":"lobby","gameMode":1)" + actor), 0);
        EXPECT_EQ(bob.Code("joinGroup", R"("gid":"next","camp":1,"actorProperty":{"149":"P01"})"), 0);
        EXPECT_EQ(bob.Code("LeaveGroup", R"("forBattle":false)"), 0);
        EXPECT_EQ(bob.Code("joinGroup", R"("gid":"next","camp":1,"actorProperty":{"149":"P01"})"),
                  Zarn::Services::GroupHall::kNoPermission);
    }

    const auto paid = desk.Pay(a.Id(), overA->ToString());
    ASSERT_TRUE(paid);
    const auto result = engine::Json::Parse(*paid).AsDict();
    EXPECT_EQ(result->At("#Win").ToInt32(), 1);
    EXPECT_EQ(result->At("en").ToInt32(), friendly ? 1 : 0) << "a group battle only for a group of two";
    EXPECT_GT(result->At("vicGold").ToInt32(), 0) << "the win is paid either way";
    EXPECT_EQ(Gold(Profile(a.Id())) - goldBefore, result->At("gold").ToInt32());
    if (friendly) {
        EXPECT_EQ(result->At("gold").ToInt32(), result->At("vicGold").ToInt32()) << "no kill gold";
        EXPECT_EQ(result->At("#Medal").ToInt32(), 0);
        EXPECT_EQ(Medals(Profile(a.Id())), 100);
        EXPECT_EQ(Medals(Profile(b.Id())), 100);
        EXPECT_EQ(ChestKills(), 0);
    } else {
        EXPECT_GT(result->At("gold").ToInt32(), result->At("vicGold").ToInt32());
        EXPECT_EQ(Medals(Profile(a.Id())), 120);
        EXPECT_EQ(Medals(Profile(b.Id())), 80);
        EXPECT_EQ(ChestKills(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(GroupKinds, BattleKindTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Friendly" : "Matched"; });

} // namespace

namespace {

/// An officer's room for A alone, asking for a stage of its own.
std::string OfficerRoom(std::int32_t mode, const std::string& clientId, std::int32_t askedStage) {
    return R"({"gameMode":)" + std::to_string(mode) + R"(,"actMode":0,"stage":)" + std::to_string(askedStage) +
           R"(,"seats":1,"master":")" + clientId + R"(","players":[{"cid":")" + clientId +
           R"(","camp":2,"group":"ga","aps":{"7":"Ann"}}],"bots":{"1":0,"2":0}})";
}

} // namespace

TEST_F(BattleRoomTest, AnOfficersRoomFliesTheRunsNextLevelInWavesWithTheOfficerInTheLast) {
    BattleRoomPlugin::FirstWaveMs = BattleRoomPlugin::NextWaveMs = 50;
    // A's run has cleared its first stage: whatever the group asks, the room flies the second,
    // whose waves are 6x2, then 7x2 and 8, then 8x2 with Col Sato (grade 8).
    Seed(a.Id(), "ActivityMode", Value(R"({"ColSato":{"st":1,"stg":1}})"));
    roomData = OfficerRoom(61, a.Id(), 7);
    ASSERT_NO_FATAL_FAILURE(Meet({}, 61, 1));
    const auto planes = Load({&a});
    const auto start = std::ranges::find(a.peer.events, Code::StartLoadBattlefield, &RelayTestPeer::Event::code);
    ASSERT_NE(start, a.peer.events.end());
    EXPECT_EQ(RoomTable::Read<std::int32_t>(
                  *RoomTable::Table(*start->content.AsByteDict(), CloudMsgKey::GroupProperties), CloudMsgKey::Stage),
              2);
    // A and a computer wingman on the blue side, one life each; nobody on the red side yet.
    ASSERT_EQ(planes.size(), 2u);
    for (const auto& [id, plane] : planes) {
        EXPECT_EQ(RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::Camp), 2) << id;
        EXPECT_EQ(RoomTable::Read<std::uint8_t>(plane, CloudMsgKey::LifeCount), 1) << id;
    }
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    std::string wingman;
    for (const auto& [id, plane] : planes)
        if (id != a.Id())
            wingman = RoomTable::Read<std::string>(plane, CloudMsgKey::NickName);
    ASSERT_FALSE(wingman.empty());

    const std::vector<std::vector<std::int32_t>> waves = {{6, 6}, {7, 7, 8}, {8, 8, 8}};
    std::int16_t fire = 0;
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        const auto units = Next(a, Code::UnitsJoinBattlefield);
        ASSERT_TRUE(units && units->AsList()) << "wave " << wave + 1;
        EXPECT_TRUE(InfoShows(a, CloudMsgKey::CurWave, static_cast<std::int32_t>(wave + 1)));
        std::vector<std::int32_t> grades;
        std::size_t bosses = 0;
        for (const Value& unit : *units->AsList()) {
            const ByteDict& table = *unit.AsByteDict();
            EXPECT_EQ(RoomTable::Read<std::uint8_t>(table, CloudMsgKey::Camp), 1);
            EXPECT_GT(MaxHp(table), 0.0f);
            const auto kind = RoomTable::Read<std::uint8_t>(table, CloudMsgKey::RoomUnitType);
            bosses += kind == static_cast<std::uint8_t>(Zarn::RoomUnitType::BossPlane) ? 1 : 0;
            grades.push_back(RoomTable::Read<std::int32_t>(table, CloudMsgKey::AIId));
            EXPECT_NE(RoomTable::Read<std::string>(table, CloudMsgKey::NickName), wingman) << "one name, one plane";
        }
        EXPECT_EQ(grades, waves[wave]);
        EXPECT_EQ(bosses, wave + 1 == waves.size() ? 1u : 0u) << "the officer comes with the last wave only";
        // The wave is shot down; the next comes only then.
        for (const Value& unit : *units->AsList())
            a.peer.Raise(
                Code::ApplyDamage,
                Missile(RoomTable::Read<std::uint8_t>(*unit.AsByteDict(), CloudMsgKey::HashCode), ha, ++fire, 1e6f, 0));
    }
    const auto over = Next(a, Code::GameOver);
    ASSERT_TRUE(over);
    const auto status = engine::Json::Parse(over->ToString()).AsDict();
    EXPECT_EQ(status->At("GameMode").ToString(), "ColSato");
    EXPECT_EQ(status->At("Winner").ToInt32(), 2);
    EXPECT_EQ(status->At("Wave").ToInt32(), 3);
    EXPECT_EQ(status->At("MissionID").ToInt32(), 2);
}

TEST_F(BattleRoomTest, AnOfficersBattleIsLostWithThePilotsPlaneAndTellsTheWavesDown) {
    BattleRoomPlugin::FirstWaveMs = BattleRoomPlugin::NextWaveMs = 50;
    roomData = OfficerRoom(62, a.Id(), 1);
    ASSERT_NO_FATAL_FAILURE(Meet({}, 62, 1));
    const auto planes = Load({&a});
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto units = Next(a, Code::UnitsJoinBattlefield);
    ASSERT_TRUE(units && units->AsList());
    std::int16_t fire = 0;
    for (const Value& unit : *units->AsList())
        a.peer.Raise(
            Code::ApplyDamage,
            Missile(RoomTable::Read<std::uint8_t>(*unit.AsByteDict(), CloudMsgKey::HashCode), ha, ++fire, 1e6f, 0));
    ASSERT_TRUE(InfoShows(a, CloudMsgKey::CurWave, 2));
    // The wingman flies on, but the battle is the pilot's.
    a.peer.Raise(Code::ApplyDamage, Crash(ha, 0));
    const auto over = Next(a, Code::GameOver);
    ASSERT_TRUE(over);
    const auto status = engine::Json::Parse(over->ToString()).AsDict();
    EXPECT_EQ(status->At("Winner").ToInt32(), 1);
    EXPECT_EQ(status->At("Wave").ToInt32(), 1);
}

TEST_F(BattleRoomTest, AScoreChallengeIsFlownOnlyByPilotsInARunAndCountsForTheirRuns) {
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 50}, 63));
    EXPECT_FALSE(Next(a, Code::StartLoadBattlefield, std::chrono::milliseconds(600))) << "neither has joined";
}

TEST_F(BattleRoomTest, AScoreChallengeIsWonAtFivePointsAndCountsForBothRuns) {
    // Monday noon, inside the score challenge's first period (2024-01-01 was a Monday); both join.
    constexpr std::int64_t kMonday = 1704067200;
    constexpr std::int64_t kWeek = 7 * 86400;
    const std::int64_t now = server.Clock().NowSeconds();
    server.Clock().Advance((kMonday + ((now - kMonday) / kWeek + 1) * kWeek + 12 * 3600 - now) * 1000);
    for (const Pilot* pilot : {&a, &b}) {
        const auto join = server.Call("MapLogic:JoinLTAct", R"("CLG_SC")", pilot->player.pilot.userId);
        ASSERT_EQ(join.At("code").ToInt32(), 0) << join.At("errorMsg").ToString();
    }
    const std::int32_t gold = Gold(Profile(a.Id()));
    ASSERT_NO_FATAL_FAILURE(Meet({.reviveDelayMs = 50}, 63));
    const auto planes = Load({&a, &b});
    ASSERT_EQ(planes.size(), 2u);
    const auto ha = RoomTable::Read<std::uint8_t>(planes.at(a.Id()), CloudMsgKey::HashCode);
    const auto hb = RoomTable::Read<std::uint8_t>(planes.at(b.Id()), CloudMsgKey::HashCode);
    // Four kills leave the battle on; the fifth point wins it.
    for (std::uint8_t deaths = 0; deaths < 5; ++deaths) {
        a.peer.Raise(Code::ApplyDamage, Missile(hb, ha, static_cast<std::int16_t>(deaths + 1), 1e6f, deaths));
        ASSERT_EQ(NextHit(b).Deadly, 1) << "kill " << deaths + 1;
        if (deaths < 4) {
            EXPECT_FALSE(Count(a, Code::GameOver)) << "kill " << deaths + 1;
            NextData(b, hb, true);
        }
    }
    EXPECT_TRUE(InfoShows(b, CloudMsgKey::RedScore, 5));
    const auto over = Next(a, Code::GameOver);
    ASSERT_TRUE(over);
    const auto status = engine::Json::Parse(over->ToString()).AsDict();
    EXPECT_EQ(status->At("GameMode").ToString(), "CLG_SC");
    EXPECT_EQ(status->At("Winner").ToInt32(), 1);
    ASSERT_TRUE(Next(b, Code::GameOver));
    const auto run = [&](const std::string& clientId) {
        const auto root = engine::Json::Parse(Profile(clientId).At("ActivityMode").ToString()).AsDict();
        return *root->At("CLG_SC").AsDict();
    };
    EXPECT_TRUE(PumpUntil(Links(), [&] { return run(a.Id()).Contains("suc"); })) << "the win counts for A's run";
    EXPECT_EQ(run(a.Id()).At("suc").ToInt32(), 1);
    EXPECT_EQ(run(b.Id()).At("fai").ToInt32(), 1);
    EXPECT_GT(Gold(Profile(a.Id())), gold) << "kills and the win pay gold";
    EXPECT_EQ(Medals(Profile(a.Id())), 0) << "the run counts the win, the league does not";
}
