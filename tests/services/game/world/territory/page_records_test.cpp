// The once-a-season pages a player has seen: the server writes the season itself for the record
// the client names, and answers the records at every login.
#include "services/support/team_mate.h"
#include "services/support/territory_world.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

namespace {

using namespace territory_testing;
using testing_support::Mate;
using testing_support::TestServer;

TEST(PageRecords, TheServerStampsTheSeasonOfEachRecordAndRefusesOthers) {
    TestServer server;
    WriteTables(server);
    Mate me{server, "records-me"};
    StartSeason(server);
    const engine::ValueDict info = me.Call("GetTerritoryInfo");
    const std::int32_t season = info.At("SeasonInfo").AsDict()->At("territory").AsDict()->At("id").ToInt32();

    const auto record = [&](const std::string& key) {
        const engine::ValueDict reply = me.Call("SyncPageRecord", "\"" + key + "\"");
        EXPECT_EQ(reply.At("code").ToInt32(), 0) << key;
        return *reply.At("PageRecord").AsDict();
    };
    EXPECT_EQ(record("EO").At("EO").ToInt32(), season);
    EXPECT_EQ(record("ER").At("ER").ToInt32(), season - 1);
    const engine::ValueDict viewed = record("EOTM");
    EXPECT_TRUE(viewed.At("EOTM").ToString().starts_with(std::to_string(season) + "_"));
    EXPECT_EQ(viewed.At("EO").ToInt32(), season) << "the records keep each other";

    EXPECT_NE(me.Code("SyncPageRecord", "\"Anything\""), 0);
    EXPECT_NE(me.Code("SyncPageRecord"), 0) << "a record is named";
}

} // namespace
