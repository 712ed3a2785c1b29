/*
 * Checks which territory battles MarqueeTools::GetMarquee turns into announcement lines and how
 * such a line reads. Battle writes one row as raw JSON and Row loads the joined rows into the
 * shared TerritoryProfile, from which GetMarquee takes its battles. The test then moves both time
 * arguments forward together and watches the lines and the start time handed back.
 */
#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/pages/marquee_tools.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

class MarqueeTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        I18N::LoadLanguage(R"({"TerritoryGuard": "Guard", "Territory_1001": "Ashford", "Territory_2001": "Brook",
                               "TerritoryLevel_I": "Outpost"})");
    }
    void TearDown() override {
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        TerritoryFixture::TearDown();
    }
    // Callers put the commas between rows themselves. The parsed value lives to the end of the
    // statement, so the reference given to LoadProfile holds for the whole call.
    static void Row(const std::string& rows) {
        ProfileMgr::Get<TerritoryProfile>()->LoadProfile(
            *engine::Json::Parse(R"({"#Territory": [)" + rows + "]}").AsDict());
    }
    static std::string Battle(std::int32_t region, std::int32_t owner, double at, const char* owners,
                              const char* bidders) {
        // The time is cast to a whole number because std::to_string on a double would write six
        // decimals.
        return "[" + std::to_string(region) + "," + std::to_string(owner) + ",600,2,6,231113,0," +
               std::to_string(static_cast<std::int64_t>(at)) + R"(,0,0,")" + owners + R"(",3,2,")" + bidders +
               R"(",4])";
    }
};

TEST_F(MarqueeTest, OnlyTheEarliestBattleStillToComeTodayIsAnnounced) {
    // Saturday 13:00 at UTC+8; the device reads the same wall clock.
    const double now = At(5, 13);
    // Adding 28800 s, or 8 h, to the instant makes the DateTime read 13:00 on Saturday.
    const engine::DateTime today = engine::DateTime::UnixEpoch().AddSeconds(now + 28800);
    Row(Battle(1001, 12, At(5, 14), "Red Wings", "Blue Sky") + "," + Battle(2001, 0, At(5, 14), "", "Hawks") + "," +
        Battle(1002, 12, At(5, 15), "Red Wings", "Owls") + "," + Battle(2002, 0, At(6, 9), "", "Owls") + "," +
        Battle(1003, 0, At(5, 12), "", "Owls"));
    double earliest = 0.0;
    const auto lines = MarqueeTools::GetMarquee(now, today, earliest);
    EXPECT_EQ(earliest, At(5, 14));
    ASSERT_EQ(lines.size(), 2u) << "the later battle, tomorrow's and the one begun are not";
    const std::string vs = std::string(" ") + MarqueeTools::kVsCode + " ";
    EXPECT_EQ(lines[0],
              "14:00 " + UIDataUtils::FormatRegionDeepClr(1, "Outpost Ashford") + " Red Wings" + vs + "Blue Sky");
    EXPECT_EQ(lines[1], "14:00 " + UIDataUtils::FormatRegionDeepClr(1, "Outpost Brook") + " Brook Guard" + vs + "Hawks")
        << "an unheld region is defended by its guard";

    // After 14:00 the next battle of the day is announced; late at night none is left today.
    EXPECT_EQ(MarqueeTools::GetMarquee(At(5, 14), today.AddSeconds(3600), earliest).size(), 1u);
    // A battle that starts exactly now counts as begun, so 14:00 gives way to 15:00.
    EXPECT_EQ(earliest, At(5, 15));
    EXPECT_TRUE(MarqueeTools::GetMarquee(At(5, 23), today.AddSeconds(10 * 3600), earliest).empty());
    // The call before left 15:00 in this variable, so the zero shows that an empty result resets
    // it.
    EXPECT_EQ(earliest, 0.0);
}

} // namespace
} // namespace Zarn
