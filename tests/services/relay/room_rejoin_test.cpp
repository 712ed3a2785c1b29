#include "services/relay/relay_roster.h"
#include "services/relay/relay_server.h"
#include "services/support/relay_test_peer.h"

#include "engine/device/preferences.h"
#include "engine/relay/enet_relay_transport.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_plugin.h"
#include "game/net/account/identifys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using engine::RelayClient;
using Zarn::RoomHelper;

/// The game's room layer in a running engine against a relay server on a loopback address of its
/// own, on the rooms' fixed port, with a second player who keeps the battle room alive.
class RoomRejoinTest : public SceneTest {
protected:
    /// Each test on a loopback address of its own, so that tests run side by side.
    std::string host;

    void SetUp() override {
        SceneTest::SetUp();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        host = "127.0.73." + std::to_string(10 + std::hash<std::string>{}(name) % 200);
        RelayClient::Shutdown();
        engine::Preferences::DeleteKey(RoomHelper::LastRoomKey);
        Zarn::Identifys::SetUserId(std::string(32, 'a'));
        Zarn::Services::RelayServerOptions options;
        options.address = host;
        options.port = RoomHelper::Port;
        server = std::make_unique<Zarn::Services::RelayServer>(
            options,
            [](const std::string& user, const std::string& token) {
                return (user == "cid-a" || user == "cid-b") &&
                       token == testing_support::RelayTestPeer::StandInToken(user);
            },
            roster);
        server->Start();
        roster.Admit("battle-1", {"cid-a", "cid-b"});
        plugin = &engine::GameObject::Create("plugin").AddComponent<Zarn::RoomPlugin>();
        Authorise();
        RelayClient::SetTransport(std::make_unique<engine::EnetRelayTransport>());
    }
    /// The game's login: the client id, and the token it proves itself with at every connection.
    void Authorise() {
        plugin->SetAuth("cid-a");
        RelayClient::SetAuthTokenSource([] { return testing_support::RelayTestPeer::StandInToken("cid-a"); });
    }

    void TearDown() override {
        engine.reset();
        RelayClient::Shutdown();
        server.reset();
        engine::Preferences::DeleteKey(RoomHelper::LastRoomKey);
        Zarn::Identifys::SetUserId(std::nullopt);
    }

    /// Runs frames, with the other player's traffic in between, until the task is done. The rooms
    /// here have no referee: once the client is in, `answer` (when set) stands in for the one a
    /// battle room gives a player who comes back.
    bool Await(const engine::Task<bool>& task) {
        for (int i = 0; i < 500 && !task.IsDone(); ++i) {
            if (otherOnline)
                other.Service();
            if (answer && RelayClient::InRoom())
                answer();
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() && task.Result();
    }

    Zarn::Services::RelayRoster roster;
    std::unique_ptr<Zarn::Services::RelayServer> server;
    Zarn::RoomPlugin* plugin = nullptr;
    testing_support::RelayTestPeer other{"cid-b"};
    bool otherOnline = false;
    std::function<void()> answer;

    /// The referee's game over, as the room sends it to a player back in a battle that is over.
    void RoomSaysGameOver() {
        engine::ByteDict parameters;
        parameters.Set(engine::kRelayCustomDataKey, engine::Value(std::string("{}")));
        plugin->EventCall(Zarn::PlaneEventCode::GameOver, parameters, 0);
    }
};

TEST_F(RoomRejoinTest, APlayerWhoseGameEndedInBattleRejoinsItAtTheNextLogin) {
    ASSERT_TRUE(Await(RoomHelper::JoinOrCreateRoom(host, "battle-1", "mode-1", true)));
    const engine::RelayRoom* room = RelayClient::CurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Options().IsVisible);
    const std::int32_t seat = RelayClient::LocalPlayer()->ActorNumber;
    RoomHelper::SaveLastRoom(host, "battle-1", 4'000'000'000LL);

    other.Connect(RoomHelper::Port, host);
    otherOnline = true;
    ASSERT_TRUE(testing_support::PumpUntil({&other}, [&] { return other.ready; }));
    ASSERT_TRUE(other.transport->JoinRoom("battle-1"));
    ASSERT_TRUE(testing_support::PumpUntil({&other}, [&] { return other.room.has_value(); }));

    // The game ends without leaving: the seat stays, inactive.
    RelayClient::Shutdown();
    engine.reset();
    SceneTest::SetUp();
    plugin = &engine::GameObject::Create("plugin").AddComponent<Zarn::RoomPlugin>();
    Authorise();
    RelayClient::SetTransport(std::make_unique<engine::EnetRelayTransport>());

    ASSERT_TRUE(RoomHelper::HasUnfinishedBattle().has_value());
    // The battle goes on: the room's start-load begins the game again.
    answer = [] { Zarn::GameRoomMgr::Inst()->StartGame(); };
    ASSERT_TRUE(Await(RoomHelper::JoinUnfinishedBattle()));
    ASSERT_TRUE(RelayClient::InRoom());
    EXPECT_EQ(RelayClient::CurrentRoom()->Name(), "battle-1");
    EXPECT_EQ(RelayClient::LocalPlayer()->ActorNumber, seat) << "back in the same seat";
    EXPECT_TRUE(RoomHelper::HasUnfinishedBattle().has_value());

    // Once the battle is over, the room answers the next rejoin with its game over: the login
    // goes on without the room and its record, instead of waiting for a battle that never loads.
    RelayClient::Shutdown();
    engine.reset();
    SceneTest::SetUp();
    plugin = &engine::GameObject::Create("plugin").AddComponent<Zarn::RoomPlugin>();
    Authorise();
    RelayClient::SetTransport(std::make_unique<engine::EnetRelayTransport>());
    answer = [this] {
        RoomSaysGameOver();
        answer = nullptr;
    };
    EXPECT_FALSE(Await(RoomHelper::JoinUnfinishedBattle()));
    EXPECT_FALSE(engine::Preferences::HasKey(RoomHelper::LastRoomKey));
}

TEST_F(RoomRejoinTest, ARecordThatIsNotThisAccountsOrIsMalformedIsClearedUnused) {
    const std::vector<std::string> records{
        std::string(host) + ":battle-1:4000000000:someone-else",
        std::string(host) + ":battle-1:4000000000:", // saved without a user id
        "a:b:c:4000000000:x",                        // five fields
        std::string(host) + ":battle-1:0",           // expired
    };
    for (const std::string& record : records) {
        engine::Preferences::SetString(RoomHelper::LastRoomKey, record);
        EXPECT_FALSE(Await(RoomHelper::JoinUnfinishedBattle())) << record;
        EXPECT_FALSE(engine::Preferences::HasKey(RoomHelper::LastRoomKey)) << record;
    }
    RoomHelper::SaveLastRoom(host, "battle-1", 0);
    EXPECT_FALSE(engine::Preferences::HasKey(RoomHelper::LastRoomKey)) << "no expiry, no record";

    // A room that no longer holds this player: the rejoin fails, and the record goes with it.
    RoomHelper::SaveLastRoom(host, "battle-gone", 4'000'000'000LL);
    EXPECT_FALSE(Await(RoomHelper::JoinUnfinishedBattle()));
    EXPECT_FALSE(engine::Preferences::HasKey(RoomHelper::LastRoomKey));
}

} // namespace
