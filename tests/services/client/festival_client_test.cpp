#include "services/client/client_fixture.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/festival/festival_exchange_cfg_data.h"
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/activities/festival/festival_login_rwd_profile.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/async_json_rpc.h"

namespace {

using client_test::ClientTest;

// 2024-01-01 was a Monday.
constexpr std::int64_t kMonday = 1704067200;
constexpr std::int64_t kWeek = 7 * 86400;

/// A signed-in guest on a Monday morning of the server's clock, in the zone of the server's day.
class FestivalClient : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        const std::int64_t now = server.Clock().NowSeconds();
        const std::int64_t monday = kMonday + ((now - kMonday) / kWeek + 1) * kWeek;
        server.Clock().Advance((monday + 10 * 3600 - now) * 1000);
        GuestAccountLogin("festival-device");
        auto login = std::make_shared<engine::ValueDict>();
        login->Set("version", std::string("1.0.0"));
        login->Set("zone", 0);
        const auto reply = Await(Zarn::AsyncJsonRPC::Request(
            "Login", {engine::Value(login), engine::Value(std::string("festival-device"))}));
        ASSERT_TRUE(reply.Success()) << reply.ToString();
        // As the login scene does once the reply is in: the server's planned tables replace the
        // shipped ones.
        Zarn::CfgDataCollection::UnloadAll();
    }
    static engine::ValueDict Object(const std::string& text) { return *engine::Json::Parse(text).AsDict(); }
};

TEST_F(FestivalClient, ARefusedLoginGiftIsNoLongerShownAsClaimed) {
    const auto record = Zarn::ProfileMgr::Get<Zarn::FestivalLoginRwdProfile>();
    double wait = 0;
    ASSERT_EQ(record->GetActiveRewardDayIdx(wait), 1);
    record->ReceiveFestivalLoginRwd(1);
    ASSERT_TRUE(RunUntil([&] { return record->ReceivedDayIdx() == 1 && record->Id() > 0; }));

    // A copy that lost the claim (another device's, say): the client offers day 1 again, and the
    // server, which paid it this morning, refuses.
    const std::int32_t festival = record->Id();
    const engine::ValueDict stale = Object(R"({"id":)" + std::to_string(festival) + R"(,"day":0,"tm":0})");
    record->LoadProfile(&stale);
    record->ReceiveFestivalLoginRwd(1);
    EXPECT_EQ(record->ReceivedDayIdx(), 1) << "marked at once";
    ASSERT_TRUE(RunUntil([&] { return record->ReceivedDayIdx() == 0; })) << "the refusal puts the record back";
    EXPECT_EQ(record->LastReceiveTime(), 0.0);
    EXPECT_NE(Logged().find("-62104"), std::string::npos);
}

TEST_F(FestivalClient, ARefusedExchangeTakesItsCountBack) {
    // The client believes in tokens that the server's record does not hold.
    const auto holdings = Zarn::ProfileMgr::Get<Zarn::MiscResProfile>();
    holdings->LoadProfile(std::string(R"({"_R-SkyToken":100})"));
    const auto exchanges = Zarn::ProfileMgr::Get<Zarn::FestivalExchangeProfile>();
    exchanges->Refresh();
    ASSERT_EQ(exchanges->GetExchangeTimes(1), 0);
    exchanges->FestivalExchange(1);
    EXPECT_EQ(exchanges->GetExchangeTimes(1), 1) << "counted at once";
    ASSERT_TRUE(RunUntil([&] { return exchanges->GetExchangeTimes(1) == 0; })) << "the refusal takes it back";
    EXPECT_NE(Logged().find("-50000"), std::string::npos);
}

} // namespace
