/*
 * Drives the sign-in pages from server-style records to the items they display. The fixture writes
 * two reward tables and registers both pages; a test loads a record into a profile, shows a page
 * by name and inspects its day items. Profiles are shared through ProfileMgr, so the record has to
 * be loaded before the page is opened, or followed by Reflash when the page is already up.
 */
#include "game/activities/sign_in/pop_page_sign_in.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/page_mgr.h"

#include "engine/base/json.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::ProfileMgr;
using Zarn::SignInRewardProfile;

class SignInPageTest : public testing_support::SpendingFixture {
protected:
    // Records and profiles count time in seconds, the fixture's clock constant in milliseconds.
    static constexpr double kNow = kMondayNoonMs / 1000.0;

    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        WriteConfig("signInReward", R"([["gold:100","gold:200","gold:300","gold:400"],["diamond:5","diamond:6"]])");
        // Day 4 has no entry, so the newcomers' list ends at 3 although day 5 has a reward and
        // "open" is 7.
        WriteConfig("registerReward", R"({"open": 7, "max": 9, "reward": {"1": "gold:10", "2": "gold:20,diamond:5",
                                           "3": "gold:30", "5": "gold:50"}})");
        AddPage("PopPage_SignIn", "PopPage_SignIn");
        AddPage("PopPage_NewerSign", "PopPage_NewerSign");
    }
    static void Record(const std::string& text) {
        // The parsed dictionary is a temporary that lives to the end of this statement, so the raw
        // pointer is valid only during the load.
        ProfileMgr::Get<SignInRewardProfile>()->LoadProfile(engine::Json::TryParse(text)->AsDict().get());
    }
    template <typename Page>
    static Page& Open(const char* name) {
        auto* page = dynamic_cast<Page*>(PageMgr::ShowTipPage(name));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    static std::vector<std::string> Amounts(SignInDayListPage& page) {
        std::vector<std::string> amounts;
        for (const auto& item : page.ItemList().Items())
            amounts.push_back(item->Amount());
        return amounts;
    }
};

TEST_F(SignInPageTest, TheDaysShowTheNextDayAsTodayAndTheClaimedOnesChecked) {
    // Day 2 claimed yesterday: day 3 is today's and can be claimed.
    Record(R"({"day": 2, "sch": 0, "tm": )" + std::to_string(kNow - 86400) + "}");
    auto& page = Open<PopPage_SignIn>("PopPage_SignIn");
    ASSERT_EQ(page.ItemList().Count(), 4);
    const auto today = page.GetSignDayItem(3);
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->CanReceive());
    EXPECT_TRUE(today->CanClick());
    EXPECT_TRUE(page.GetSignDayItem(2)->CheckMark());
    EXPECT_FALSE(today->CheckMark());
    EXPECT_FALSE(page.Signed());
    // Claimed earlier today: nothing can be claimed and the day claimed is the highlighted one.
    Record(R"({"day": 3, "sch": 0, "tm": )" + std::to_string(kNow - 60) + "}");
    // Loading a record does not go through the page, so the open page is told to take up the new
    // state.
    page.Reflash();
    EXPECT_TRUE(page.Signed());
    // A claimed day can still be clicked: day 3 is highlighted, while day 4 has to wait for
    // tomorrow.
    EXPECT_TRUE(page.GetSignDayItem(3)->CanClick());
    EXPECT_FALSE(page.GetSignDayItem(4)->CanReceive());
}

TEST_F(SignInPageTest, AnotherSchemeFromTheServerRebuildsTheDaysOfTheCachedPage) {
    Record(R"({"day": 0, "sch": 0})");
    auto& page = Open<PopPage_SignIn>("PopPage_SignIn");
    EXPECT_EQ(Amounts(page), (std::vector<std::string>{"×100", "×200", "×300", "×400"}));
    page.OnTapClose();
    Record(R"({"day": 0, "sch": 1})");
    auto& again = Open<PopPage_SignIn>("PopPage_SignIn");
    EXPECT_EQ(&again, &page) << "the page object is the cached one";
    // The cached page must drop its four old items: scheme 1 has two days, and leftovers would
    // show as extra amounts.
    EXPECT_EQ(Amounts(again), (std::vector<std::string>{"×5", "×6"}));
}

TEST_F(SignInPageTest, TheNewcomersDaysStopAtTheFirstDayWithoutARewardAndShowASecondOne) {
    ProfileMgr::Get<Zarn::RegisterRewardProfile>()->LoadProfile(
        engine::Json::TryParse(R"({"reg": )" + std::to_string(kNow) + "}")->AsDict().get());
    auto& page = Open<PopPage_NewerSign>("PopPage_NewerSign");
    ASSERT_EQ(page.ItemList().Count(), 3);
    EXPECT_TRUE(page.GetSignDayItem(1)->IsSingleReward());
    const auto second = page.GetSignDayItem(2);
    EXPECT_FALSE(second->IsSingleReward());
    // Day 2 is "gold:20,diamond:5"; the piece after the comma becomes the second amount.
    EXPECT_EQ(second->AnotherAmount(), "×5");
    EXPECT_TRUE(page.GetSignDayItem(1)->CanReceive());
    EXPECT_EQ(SignInItem::GetAmoutStr("chest", 1), "");
    EXPECT_EQ(SignInItem::GetAmoutStr("FJ", 1), "");
}

} // namespace
} // namespace ZarnGUI
