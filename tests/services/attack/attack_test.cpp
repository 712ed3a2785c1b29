// A hostile client against a running server on loopback, through the same HTTP and realtime links
// a client uses: counts and prices of the wrong kind, claims sent twice at once from many links,
// rewards of another season, texts far beyond their limits and realtime commands that name another
// team. Each must be refused and leave every stored row as it was, or pay exactly once.
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/season_calendar.h"
#include "services/realtime/realtime_service.h"
#include "services/support/game_pilot.h"
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"
#include "services/support/test_client.h"
#include "services/support/test_server.h"

#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using testing_support::Mate;
using testing_support::TestServer;
using Zarn::Services::SeasonCalendar;
namespace SznMan = Zarn::Services::SznManCodes;

/// Every stored row of every table: what "nothing changed" is measured by.
std::string Dump(TestServer& server) {
    std::ostringstream out;
    server.Server().RunOnServerThread([&] {
        auto& db = server.Server().Context().Database();
        std::vector<std::string> tables;
        for (auto list = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); list.Step();)
            tables.push_back(list.ColumnText(0));
        for (const std::string& table : tables) {
            out << "[" << table << "]\n";
            for (auto rows = db.Query("SELECT * FROM \"" + table + "\" ORDER BY rowid"); rows.Step();) {
                for (int column = 0; column < rows.ColumnCount(); ++column)
                    out << (rows.ColumnIsNull(column) ? std::string("NULL") : rows.ColumnText(column)) << '\x1f';
                out << '\n';
            }
        }
    });
    return out.str();
}

std::int32_t Code(const engine::ValueDict& reply) {
    return reply.Contains("code") ? reply.At("code").ToInt32() : -1;
}

/// The same game call sent from `links` sockets at once; answers the codes of the replies.
std::vector<std::int32_t> Race(TestServer& server, const std::string& method, const std::string& args,
                               const std::string& userId, int links = 8) {
    const std::string body =
        "{\"method\":\"" + method + "\",\"params\":[" + (args.empty() ? "" : args + ",") + "\"" + userId + "\"]}";
    std::vector<std::int32_t> codes(static_cast<std::size_t>(links), -1);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < links; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < links)
                std::this_thread::yield();
            const auto result = testing_support::HttpPost(server.Address(), server.Port(), "/KQ3V27/index.php", body);
            const auto parsed = engine::Json::TryParse(result.body);
            if (parsed && parsed->AsDict())
                codes[static_cast<std::size_t>(i)] = Code(*parsed->AsDict());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return codes;
}

int Successes(const std::vector<std::int32_t>& codes) {
    int paid = 0;
    for (std::int32_t code : codes)
        paid += code == 0 ? 1 : 0;
    return paid;
}

/// A team, "Wing", of a commander and a plain member, holding 1004 on the war map next to the free 1005 and with war
/// money, at the hour its area takes bids; an outsider with no team; and a season manual of the
/// running season with its first level reached.
struct Attack : ::testing::Test {
    Attack() {
        territory_testing::WriteTables(server);
        wing = commander.Found("Wing");
        EXPECT_EQ(member.Code("TeamLogic:RequestJoinTeam", std::to_string(wing)), 0);
        member.Follow(wing);
        territory_testing::StartSeason(server);
        EXPECT_EQ(Code(commander.Call("GetTerritoryInfo")), 0);
        territory_testing::GiveMoney(server, wing, 10000);
        territory_testing::GiveRegion(server, 1004, wing);
        territory_testing::MoveToWeekHour(server, 64);
        CatchUpWithTheClock();
        for (Mate* mate : {&commander, &member, &outsider}) {
            mate->Seed("Level", 10);
            mate->Seed("Zoom", 8 * 3600);
        }
    }

    /// Moves the clock to the start of the next season of the manual plus `seconds`.
    int ToNextSeason(std::int64_t seconds) {
        const double now = static_cast<double>(server.Clock().NowSeconds());
        const int next = SeasonCalendar::SeasonIdAt(now) + 1;
        server.Clock().Advance(static_cast<std::int64_t>((SeasonCalendar::SeasonStart(next) + seconds - now) * 1000));
        CatchUpWithTheClock();
        return next;
    }

    /// Has the war do now what its clock step would do at this hour (the server's own teams bid),
    /// not in between a probe and the count of the rows after it.
    void CatchUpWithTheClock() { EXPECT_EQ(Code(commander.Call("GetTerritoryInfo")), 0); }

    std::string Named(std::string args) const {
        const std::map<std::string, std::string> names = {
            {"{member}", member.IdText()}, {"{commander}", commander.IdText()}, {"{wing}", std::to_string(wing)}};
        for (const auto& [key, value] : names)
            for (std::size_t at = args.find(key); at != std::string::npos; at = args.find(key))
                args.replace(at, key.size(), value);
        return args;
    }

    TestServer server;
    Mate commander{server, "attack-commander"};
    Mate member{server, "attack-member"};
    Mate outsider{server, "attack-outsider"};
    std::int64_t wing = 0;
};

TEST_F(Attack, CountsAndPricesOfTheWrongKindAreRefusedAndPayNothing) {
    const struct {
        Mate Attack::* who;
        const char* method;
        const char* args;
    } probes[] = {
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,2000.5"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005.5,2000"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,1e4"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,[2000]"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,null"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,-9223372036854775808"},
        {&Attack::commander, "TerritoryLogic:BidTerritory", "1005,18446744073709551616"},
        {&Attack::commander, "TeamLogic:UpdateTeamScaleWithNum", "20.5"},
        {&Attack::commander, "TeamLogic:UpdateTeamScaleWithNum", R"("20")"},
        {&Attack::commander, "TeamLogic:Donation", R"("C01",{member},0.5)"},
        {&Attack::commander, "TeamLogic:Donation", R"("C01",{member}.5,0)"},
        {&Attack::commander, "TeamLogic:ReceiveTeamGift", "1.5"},
        {&Attack::member, "ChampionsLeagueLogic:Stake", "3,{member},1,1000.5"},
        {&Attack::member, "ChampionsLeagueLogic:Stake", R"(3,{member},1,"1000")"},
        {&Attack::member, "ChampionsLeagueLogic:Stake", "3,{member},1,true"},
        {&Attack::member, "ChampionsLeagueLogic:Stake", "3,{member},1,-1e300"},
        {&Attack::outsider, "SznManLogic:ReceiveSznManLevReward", "1.5,0"},
        {&Attack::outsider, "SznManLogic:ReceiveSznManLevReward", "1,0.5"},
        {&Attack::outsider, "SznManLogic:ReceiveSznManLevReward", "true,0"},
        {&Attack::outsider, "SznManLogic:ReceiveSznManLevReward", "[1],0"},
        {&Attack::outsider, "TaskLogic:ReceiveCommonTaskReward", R"(["s1"])"},
        {&Attack::outsider, "TaskLogic:ReceiveCommonTaskReward", "1.0"},
        {&Attack::outsider, "ChampionsLeagueLogic:ReceiveStakeResult", "1.5"},
        {&Attack::outsider, "TerritoryLogic:ReceiveTerritoryReward", "1.5"},
    };
    ASSERT_EQ(Code(outsider.Call("SznManLogic:TryRefreshSeason", "")), 0);
    for (const auto& probe : probes) {
        const std::string before = Dump(server);
        const auto reply = (this->*probe.who).Call(probe.method, Named(probe.args));
        EXPECT_NE(Code(reply), 0) << probe.method << " (" << probe.args << ") was not refused";
        EXPECT_EQ(Dump(server), before) << probe.method << " (" << probe.args << ") changed stored rows";
    }

    // The same requests with counts of the right kind go through: the refusals above were the
    // values' doing.
    const std::int64_t money = territory_testing::TeamPart(server, wing).money;
    EXPECT_EQ(Code(commander.Call("TerritoryLogic:BidTerritory", "1005,2000")), 0);
    EXPECT_EQ(territory_testing::TeamPart(server, wing).money, money - 2000);
    const std::int32_t gold = outsider.Stored().At("Gold").ToInt32();
    EXPECT_EQ(Code(outsider.Call("SznManLogic:ReceiveSznManLevReward", "1,0")), 0);
    EXPECT_GT(outsider.Stored().At("Gold").ToInt32(), gold);
}

TEST_F(Attack, AClaimOrPurchaseSentFromManyLinksAtOnceGoesThroughOnce) {
    // A bid raced from the commander's links is placed once and paid once.
    const std::int64_t money = territory_testing::TeamPart(server, wing).money;
    EXPECT_EQ(Successes(Race(server, "TerritoryLogic:BidTerritory", "1005,2000", commander.link.pilot.userId)), 1);
    EXPECT_EQ(territory_testing::TeamPart(server, wing).money, money - 2000);

    ToNextSeason(10 * 3600);
    outsider.Seed("Diamond", 1000);
    ASSERT_EQ(Code(outsider.Call("SznManLogic:TryRefreshSeason", "")), 0);

    const std::int32_t gold = outsider.Stored().At("Gold").ToInt32();
    EXPECT_EQ(Successes(Race(server, "SznManLogic:ReceiveSznManLevReward", "1,0", outsider.link.pilot.userId)), 1);
    const std::int32_t paidOnce = outsider.Stored().At("Gold").ToInt32();
    EXPECT_GT(paidOnce, gold);
    // Twice in a row is refused as well, and pays nothing more.
    EXPECT_EQ(Code(outsider.Call("SznManLogic:ReceiveSznManLevReward", "1,0")), SznMan::kReceived);
    EXPECT_EQ(Successes(Race(server, "SznManLogic:ReceiveAllSznManLevReward", "", outsider.link.pilot.userId)), 0);
    EXPECT_EQ(outsider.Stored().At("Gold").ToInt32(), paidOnce);

    // A level a day: of eight purchases at once one is sold, for its price once.
    EXPECT_EQ(Successes(Race(server, "SznManLogic:PurchaseLevel", "", outsider.link.pilot.userId)), 1);
    EXPECT_EQ(outsider.Stored().At("Diamond").ToInt32(), 940);
}

TEST_F(Attack, ARewardOfAnotherSeasonOrNotReachedPaysNothing) {
    ToNextSeason(10 * 3600);
    ASSERT_EQ(Code(outsider.Call("SznManLogic:TryRefreshSeason", "")), 0);
    const std::int32_t gold = outsider.Stored().At("Gold").ToInt32();
    EXPECT_EQ(Code(outsider.Call("SznManLogic:ReceiveSznManLevReward", "2,0")), SznMan::kNotReached);

    // The season ends with its first level unclaimed: the old record claims nothing in the new one,
    // and the new record has not reached it.
    ToNextSeason(10 * 3600);
    const std::string before = Dump(server);
    EXPECT_EQ(Code(outsider.Call("SznManLogic:ReceiveSznManLevReward", "1,0")), SznMan::kOtherSeason);
    EXPECT_EQ(Dump(server), before);
    ASSERT_EQ(Code(outsider.Call("SznManLogic:TryRefreshSeason", "")), 0);
    EXPECT_EQ(Code(outsider.Call("SznManLogic:ReceiveSznManLevReward", "2,0")), SznMan::kNotReached);
    EXPECT_EQ(outsider.Stored().At("Gold").ToInt32(), gold);
}

TEST_F(Attack, TextsFarBeyondTheirLimitsAreRefusedAndStoreNothing) {
    const std::string huge(4000, 'x');
    const std::string flood(200000, 'y');
    const auto chat = [](const std::string& text) { return R"("{\"_c\":\")" + text + R"(\",\"_sn\":\"Posed\"}")"; };
    const auto team = commander.Call("TeamLogic:GetTeam");
    const auto record = team.At("Team").AsDict();
    ASSERT_TRUE(record);
    const std::string teamConv = record->At("ConvId").ToString();
    const struct {
        Mate Attack::* who;
        const char* method;
        std::string args;
    } probes[] = {
        {&Attack::outsider, "ChatLogic:SendWorldMsg", chat(huge)},
        {&Attack::outsider, "ChatLogic:SendWorldMsg", chat(flood)},
        {&Attack::member, "ChatLogic:SendTeamMsg", chat(huge) + "," + teamConv},
        {&Attack::commander, "TeamLogic:EditTeam", R"("37",0,0,")" + huge + "\""},
        {&Attack::outsider, "TeamLogic:CreateTeam", "\"" + huge + R"(","37",0,0,"")"},
        {&Attack::outsider, "TeamLogic:CreateTeam", R"("Tail","37",0,0,")" + flood + "\""},
        {&Attack::outsider, "ProfileLogic:ChangeAlias", "\"" + huge + "\""},
    };
    for (const auto& probe : probes) {
        const std::string before = Dump(server);
        const auto reply = (this->*probe.who).Call(probe.method, probe.args);
        EXPECT_NE(Code(reply), 0) << probe.method << " with " << probe.args.size() << " bytes was not refused";
        EXPECT_EQ(Dump(server), before) << probe.method << " with " << probe.args.size() << " bytes changed rows";
    }
    EXPECT_EQ(Code(member.Call("ChatLogic:SendTeamMsg", chat("hi") + "," + teamConv)), 0);
}

TEST_F(Attack, RealtimeCommandsActAsTheLoggedInClientOnlyAndAnOldSignatureIsClosed) {
    const std::string host = outsider.Stored().At("HostName").ToString();
    commander.link.TakePushes();
    EXPECT_NE(outsider.link.Code("joinTeam", R"("host":")" + host + R"(","tid":)" + std::to_string(wing)), 0);
    EXPECT_NE(outsider.link.Code("KickInGroup", R"("kid":")" + commander.link.pilot.clientId + "\""), 0);
    EXPECT_TRUE(commander.link.TakePushes().empty());

    // The signature of the first sign-in, sent again once it has run out, opens no link.
    const auto old = outsider.link.pilot;
    const std::int64_t expires = old.sign.At("et").ToInt64();
    server.Clock().Advance((expires - server.Clock().NowSeconds() + 60) * 1000);
    testing_support::TestSocket replay(server.Address(), server.Port(), Zarn::Services::ServerContext::kRealtimePath);
    replay.Send(testing_support::LoginCommand(old, old.sign.At("s").ToString()));
    while (replay.Receive())
        ;
    EXPECT_EQ(replay.CloseCode(), Zarn::Services::RealtimeService::kSignatureExpired);
}

TEST(AttackRace, ATaskAndAnActivityClaimRacedFromManyLinksPayOnce) {
    TestServer server;
    server.MoveToHourOfDay(10);
    testing_support::GamePilot pilot{server};

    // The first task slot, done.
    auto tasks = *engine::Json::Parse(pilot.Stored().At("CommonTask").ToString()).AsDict();
    tasks.At("slot").AsDict()->At("s1").AsDict()->Set("cur", 1);
    pilot.Seed("CommonTask", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(tasks))));
    // The day's share, made.
    const std::string today = std::to_string(server.Clock().NowSeconds());
    pilot.Seed("OAProfile", std::string(R"({"DailyShare":{"tm":)" + today + R"(,"amt":1,"rcv":0,"tc":4}})"));

    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    const std::int32_t diamond = pilot.Stored().At("Diamond").ToInt32();
    EXPECT_EQ(Successes(Race(server, "TaskLogic:ReceiveCommonTaskReward", R"("s1")", pilot.UserId())), 1);
    const std::int32_t goldAfterTask = pilot.Stored().At("Gold").ToInt32();
    const std::int32_t diamondAfterTask = pilot.Stored().At("Diamond").ToInt32();
    EXPECT_TRUE(goldAfterTask > gold || diamondAfterTask > diamond) << "the task paid nothing";

    EXPECT_EQ(Successes(Race(server, "OALogic:ReceiveDailyShareRwd", "", pilot.UserId())), 1);
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), goldAfterTask + 100);
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamondAfterTask);
    EXPECT_NE(Code(pilot.Call("OALogic:ReceiveDailyShareRwd", "")), 0) << "nor paid again in a row";
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), goldAfterTask + 100);
}

TEST(AttackRace, ASeasonEndChestRacedFromManyLinksIsOpenedOnce) {
    TestServer server;
    testing_support::GamePilot pilot{server};
    // The last medal season's chest, waiting.
    pilot.Seed("MedalRecord", engine::Value(std::string(R"({"last":{"T":120,"max":640,"sb":1}})")));
    const std::int32_t gold = pilot.Stored().At("Gold").ToInt32();
    EXPECT_EQ(Successes(Race(server, "TeamLogic:ReceiveTeamSeasonChest", "", pilot.UserId())), 1);
    const std::int32_t paid = pilot.Stored().At("Gold").ToInt32() - gold;
    EXPECT_GT(paid, 0);
    EXPECT_NE(Code(pilot.Call("TeamLogic:ReceiveTeamSeasonChest", "")), 0) << "nor opened again in a row";
    EXPECT_EQ(pilot.Stored().At("Gold").ToInt32(), gold + paid);
}

} // namespace
