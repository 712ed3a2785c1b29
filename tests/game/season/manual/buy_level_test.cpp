#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/manual/pass/season_manual_entry_pages.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/page_mgr.h"

#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

constexpr double kDay = 86400.0;
constexpr std::int64_t kSecondMs = 1000;

/// A season of five levels over the fixture's Monday, and the level purchase as the pass opens it.
class BuyLevelTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        Zarn::ProfileMgr::Unload<Zarn::SeasonManualProfile>();
        WriteConfig("seasonManualMisc", R"({"diamondPerLev":60,"advLev":5,"expPlaneDuration":1,
            "season":[{"id":3,"s":"2026-03-02 08:00:00","d":28,"pln":"B08,A103"}]})");
        WriteConfig("sznManTre", "[]");
        WriteConfig("seasonManualOverview", "[]");
        WriteConfig("seasonManualReward_3", R"({"lv":"sc/r1/r2","1":"0//gold:10","2":"100/CKey:1/gold:20",
            "3":"200/CKey:1/gold:30","4":"300/CKey:1/gold:40","5":"400/CKey:2/gold:50"})");
        AddPage("PopPage_BuySMLevel", "ZarnGUI::PopPage_BuySMLevel");
        Hold(0, 1000);
    }
    void TearDown() override {
        PageMgr::Hide("PopPage_BuySMLevel", false, true);
        Zarn::ProfileMgr::Unload<Zarn::SeasonManualProfile>();
        SpendingFixture::TearDown();
    }
    // 2026-03-02 08:00 in UTC+8, the season's first hour.
    void At(double sinceStart) {
        timeManager->ResetServerTime(static_cast<std::int64_t>((1772409600.0 + sinceStart) * kSecondMs));
    }
    PopPage_BuySMLevel* Open(const std::string& record) {
        Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->LoadProfile(record);
        PageMgr::Hide("PopPage_BuySMLevel", false, true);
        return dynamic_cast<PopPage_BuySMLevel*>(PageMgr::ShowPopPage("PopPage_BuySMLevel", nullptr));
    }
};

TEST_F(BuyLevelTest, ALevelTheScheduleHasNotOpenedIsShownWithItsTimeAndNotSold) {
    // The first day opens two levels: the score's level 2 is the last open one.
    At(3600.0);
    auto* page = Open(R"({"id":3,"sc":100})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NextLevel(), 3);
    EXPECT_FALSE(page->LevelOpen());
    EXPECT_FALSE(page->CanBuy()) << "diamonds enough, but the level is not open";
    EXPECT_NE(page->LockTip(), "");

    // Day ten: every level is open, and the level is sold for the diamonds held, or not without them.
    At(9 * kDay);
    page = Open(R"({"id":3,"sc":100})");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->LevelOpen());
    EXPECT_TRUE(page->CanBuy());
    EXPECT_EQ(page->LockTip(), "");
    Hold(0, 10);
    page->RefreshPrice();
    EXPECT_FALSE(page->CanBuy());
}

} // namespace
} // namespace ZarnGUI
