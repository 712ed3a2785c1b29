/*
 * Follows the attack pool of the DrGhost mission from the stored record to the text on its page.
 * The record counts the attacks made and the time the refill began, and works out from the current
 * time how many have come back and how long the next one takes. The config gives a pool of 3 and
 * one attack back each 3600 seconds. Times are passed in as seconds, so the hours in these tests
 * cost no waiting.
 */
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/core/time/time_formatter.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/missions/battle/drghost/pop_page_dr_ghost.h"
#include "game/ui/pages/i18n/language_manager.h"

#include "../../data/tables/config_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kHour = 3600.0;
// A whole number of seconds this size is exact in a double, so the start times can be compared for
// equality.
constexpr double kStart = 1'800'000'000.0;

class DrGhostProfileTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteConfig("drGhostPeriod", R"({"times": 3, "interval": 3600, "maxWave": 10})");
    }
};

// GetAttackTimesAt gives the attacks still used up, not those left: 3 after three attacks, 2 after
// one hour, 0 after three. The later attacks at +10 and +20 do not move the start, so at +30 the
// wait is 3600 - 30 = 3570, and a minute into the second hour it is 3540.
TEST_F(DrGhostProfileTest, ThreeAttacksAtOnceComeBackOneAnHourFromTheFirst) {
    Zarn::GM_DrGhostProfile record;
    EXPECT_EQ(record.CoolingTimeAt(kStart), 3600) << "a full pool shows the whole interval";
    record.RecordAttackAt(kStart);
    record.RecordAttackAt(kStart + 10);
    record.RecordAttackAt(kStart + 20);
    EXPECT_EQ(record.GetAttackTimesAt(kStart + 30), 3);
    EXPECT_EQ(record.CoolingStartTime(), kStart) << "only the first attack starts the refill";
    EXPECT_EQ(record.CoolingTimeAt(kStart + 30), 3570);
    EXPECT_EQ(record.GetAttackTimesAt(kStart + kHour), 2);
    EXPECT_EQ(record.CoolingTimeAt(kStart + kHour + 60), 3540);
    EXPECT_EQ(record.GetAttackTimesAt(kStart + 3 * kHour), 0);
    // Checked after the query at three hours. The count must be back at 0, or the next attack
    // would not start a new refill at its own time.
    EXPECT_EQ(record.AttackCount(), 0) << "a refilled pool starts counting anew";
    record.RecordAttackAt(kStart + 3 * kHour + 5);
    EXPECT_EQ(record.CoolingStartTime(), kStart + 3 * kHour + 5);
    EXPECT_EQ(record.GetAttackTimesAt(kStart + 3 * kHour + 6), 1);
}

TEST_F(DrGhostProfileTest, TheRecordReadsItsPartAndResetsWithoutOne) {
    Zarn::GM_DrGhostProfile record;
    const auto part = engine::Json::Parse(R"({"boxLevel": "2", "wav": 7, "tms": 1, "cst": 1800000000.5})").AsDict();
    record.LoadProfile(part.get());
    EXPECT_TRUE(record.HasBox());
    EXPECT_EQ(record.GetBoxLevel(), 2);
    // This is the record's own "wav", not the maxWave of 10 in the config.
    EXPECT_EQ(record.MaxWave(), 7);
    EXPECT_EQ(record.AttackCount(), 1);
    // The half second survives the load, so the start time is not cut to whole seconds.
    EXPECT_DOUBLE_EQ(record.CoolingStartTime(), 1800000000.5);
    const auto noBox = engine::Json::Parse(R"({"wav": 7})").AsDict();
    record.LoadProfile(noBox.get());
    // The earlier load had a box; a part without "boxLevel" must clear it, not keep the old level.
    EXPECT_FALSE(record.HasBox());
    record.LoadProfile(nullptr);
    EXPECT_EQ(record.MaxWave(), 0);
    EXPECT_EQ(record.AttackCount(), 0);
}

} // namespace

// A whole pool still reports a full interval from the record; the page must not show it as a
// countdown beside "3/3".
TEST(DrGhostPageTest, AFullPoolSaysSoInsteadOfACountdown) {
    using ZarnGUI::PopPage_DrGhost;
    // The first argument of CountdownText is the attacks left, the reverse of GetAttackTimesAt: a
    // full pool is 3 here and 0 there. Mixing them up would show the full text for an empty pool.
    const std::string hour = Zarn::TimeFormatter::FormatTime(3600, Zarn::TimeFormatter::TimeUnitType::t1);
    EXPECT_EQ(PopPage_DrGhost::CountdownText(3, 3, 3600), Zarn::LanguageManager::GetValue("DrGhostAttacksFull"));
    EXPECT_NE(PopPage_DrGhost::CountdownText(3, 3, 3600), hour);
    EXPECT_EQ(PopPage_DrGhost::CountdownText(2, 3, 1800),
              Zarn::TimeFormatter::FormatTime(1800, Zarn::TimeFormatter::TimeUnitType::t1));
    // An empty pool counts down like a partly used one; only the full pool has its own text.
    EXPECT_EQ(PopPage_DrGhost::CountdownText(0, 3, 60),
              Zarn::TimeFormatter::FormatTime(60, Zarn::TimeFormatter::TimeUnitType::t1));
}
