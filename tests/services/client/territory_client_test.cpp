// The client's territory state against the real server: a bid sent by the client's own request
// shows in its region records and its squadron's funds, and a rival's bid on the same region
// reaches it over the realtime channel.
#include "services/client/realtime_client_fixture.h"
#include "services/game/player_store.h"
#include "services/support/territory_world.h"

#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/account/identifys.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/teams/team_profile.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/season_profile.h"

namespace {

using namespace territory_testing;
using Zarn::ProfileMgr;
using Zarn::TerritoryProfile;

class TerritoryClient : public client_test::RealtimeClientTest {
protected:
    /// The first level-1 region of the west area on the season's map.
    static std::int32_t WestLevelOne() {
        for (const auto& row : Zarn::CfgDataCollection::Get<Zarn::RealTerritoryCfgData>()->GetAllTerritoryCfg())
            if (row->tag == 1 && row->level == 1)
                return row->id;
        return 0;
    }
};

TEST_F(TerritoryClient, ABidShowsInTheRegionAndTheFundsAndARivalsBidArrivesByPush) {
    SignIn("territory-client-device");
    // The client's own pilot needs the level and gold of a squadron's founder.
    server.Server().RunOnServerThread([&] {
        Zarn::Services::PlayerStore store(server.Server().Context().Database());
        auto player = store.Find(Zarn::Identifys::UserId().value_or(""));
        player->profile.Set("Exp", 1000000);
        player->profile.Set("Gold", 200000);
        store.Save(*player);
    });
    StartSeason(server);
    const Zarn::JsonRPCResult founded =
        Await(Zarn::AsyncJsonRPC::Request("TeamLogic:CreateTeam", {"Wing", "37", 0, 0, ""}));
    ASSERT_TRUE(founded.Success()) << founded.ToString();
    const std::int32_t wing = Zarn::UserProfile::Inst().TeamId();
    ASSERT_NE(wing, 0);
    ASSERT_TRUE(Await(Zarn::Client::Request("GetTerritoryInfo")).Success());
    ASSERT_GT(ProfileMgr::Get<Zarn::SeasonProfile>()->TerritorySeasonId(), 0);

    GiveMoney(server, wing, 10000);
    MoveToWeekHour(server, 64); // the west area's declarations
    // The server's own squadrons bid as the window opens; the client prices its bid from what
    // it was told of the region and from the rules' raise.
    ASSERT_TRUE(Await(Zarn::Client::Request("GetTerritoryInfo")).Success());
    const std::int32_t region = WestLevelOne();
    ASSERT_NE(region, 0);
    const auto profile = ProfileMgr::Get<TerritoryProfile>();
    const std::int32_t week = TerritoryProfile::GetThisWeekBidSeq();
    const auto before = profile->GetTerritoryRegionRecord(region);
    const std::int32_t current = before != nullptr ? before->GetCurrentBidPrice(week) : 0;
    const Zarn::BidPriceCfgItem* prices = Zarn::CfgDataCollection::Get<Zarn::TerritoryCfgData>()->GetBidPriceCfgItem(1);
    ASSERT_NE(prices, nullptr);
    const std::int32_t price = current > 0 ? current + prices->addPrice : prices->basePrice;
    const Zarn::JsonRPCResult bid = Await(TerritoryProfile::BidTerritory(region, price));
    ASSERT_TRUE(bid.Success()) << bid.ToString();

    const auto record = profile->GetTerritoryRegionRecord(region);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetCurrentBidder(week), wing);
    EXPECT_EQ(record->GetCurrentBidPrice(week), price);
    EXPECT_EQ(ProfileMgr::Get<Zarn::TeamProfile>()->Money, 10000 - price);
    EXPECT_EQ(profile->BidTerritoryList(wing), std::vector<std::int32_t>{region});
    EXPECT_EQ(profile->GetTerritoryBattleStatus(wing, region), Zarn::TerritoryBattleStatus::InBidPeriod);
    EXPECT_GT(profile->sn(), 0);

    // A rival outbids: the server pushes the region to the client, which follows it.
    testing_support::Mate rival(server, "territory-rival");
    const std::int64_t rivals = rival.Found("Rivals");
    GiveMoney(server, rivals, 10000);
    const std::int32_t raised = price + prices->addPrice;
    const auto outbid =
        rival.Call("TerritoryLogic:BidTerritory", std::to_string(region) + "," + std::to_string(raised));
    ASSERT_EQ(Code(outbid), 0) << engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(outbid)));
    EXPECT_TRUE(RunUntil([&] { return record->GetCurrentBidder(week) == rivals; })) << "the push did not arrive";
    EXPECT_EQ(record->GetCurrentBidPrice(week), raised);
    EXPECT_TRUE(profile->BidTerritoryList(wing).empty());
    // The server also tells the squadron it was outbid: the client asks what was replaced, and the
    // answer queues the notice (the test ends once that request is answered).
    EXPECT_TRUE(RunUntil([&] { return !profile->ReplaceQueue().empty(); })) << "no outbid notice";
}

} // namespace
