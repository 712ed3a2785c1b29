/*
 * Checks how SeasonProfile reads a season reply and turns its dates into unix seconds. The config
 * files supply the server's zone offset and a season id, so SetUp writes them before a profile
 * loads anything. GetLastStartAt works from its argument alone and needs no loaded reply.
 */
#include "engine/base/json.h"
#include "game/world/territory/season_profile.h"

#include "game/data/tables/config_fixture.h"

namespace Zarn {
namespace {

class SeasonProfileTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteConfig("appCfg", R"({"ServerTimezoneOffsetSeconds":28800})");
        WriteConfig("miscCfg", R"({"TerritoryNewSeasonId":4})");
    }
    static engine::Value Reply(const std::string& seasonInfo) {
        return engine::Json::Parse(R"({"SeasonInfo":)" + seasonInfo + "}");
    }
};

TEST_F(SeasonProfileTest, TimesAreExactSecondsInTheServersZone) {
    SeasonProfile profile;
    profile.LoadProfile(Reply(R"({"common":{"start":"2026-12-16 00:00:00","to":"2026-12-31 23:59:59"},
        "territory":{"id":5,"start":"2026-12-01 00:00:00","to":"2026-12-31 23:59:59"}})"));
    EXPECT_EQ(profile.StartAt(), "2026-12-16 00:00:00");
    // 23:59:59 at an offset of 28800 s is 15:59:59 UTC. At this size neighbouring floats lie 128 s
    // apart, so the value has to stay a double.
    EXPECT_EQ(profile.EndAtUnixTime(), 1798732799.0) << "one second before the new year, not a 128-second step";
    EXPECT_EQ(profile.TerritorySeasonEndAt(), 1798732799.0);
    EXPECT_EQ(profile.TerritorySeasonId(), 5);
    EXPECT_TRUE(profile.IsTerritoryNewSeason());
}

TEST_F(SeasonProfileTest, PartsApplyOnlyWhenPresentAndABadDateStopsAtItsStep) {
    SeasonProfile profile;
    profile.LoadProfile(Reply(R"({"territory":{"id":"x","start":"2026-12-01","to":"2026-12-15"}})"));
    // An id that is not a number reads as 0.
    EXPECT_EQ(profile.TerritorySeasonId(), 0);
    EXPECT_FALSE(profile.IsTerritoryNewSeason());
    EXPECT_EQ(profile.StartAt(), "");
    profile.LoadProfile(engine::Json::Parse(R"({"Other":1})"));
    // The start is read before the end, so it is already stored when "soon" throws.
    EXPECT_THROW(profile.LoadProfile(Reply(R"({"common":{"start":"2026-12-16","to":"soon"}})")), engine::Error);
    EXPECT_EQ(profile.StartAt(), "2026-12-16") << "what came before the bad date stays";
}

// Periods begin on the 1st and the 16th. From the 1st the answer is the 16th of the month before,
// across a year's end too; from the 16th it is the 1st of the same month.
TEST_F(SeasonProfileTest, ThePreviousHalfMonthPeriod) {
    struct Case {
        const char* start;
        const char* previous;
    };
    for (const Case c : {Case{"2024-01-01 00:00:00", "2023-12-16"}, Case{"2024-03-16 00:00:00", "2024-03-01"},
                         Case{"2024-11-01 00:00:00", "2024-10-16"}, Case{"", ""}})
        EXPECT_EQ(SeasonProfile::GetLastStartAt(c.start), c.previous) << c.start;
}

} // namespace
} // namespace Zarn
