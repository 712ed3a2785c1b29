#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/refit/pop_page_level_up_page.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

class LevelUpPageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("miscCfg", R"({"UpgradeRwdDmd": 30})");
        AddPage("PopPage_LevelUpPage", "PopPage_LevelUpPage");
    }
    static std::vector<std::string> Lines(PopPage_LevelUpPage& page) {
        std::vector<std::string> lines;
        for (const auto& item : page.UnlockItems().Items())
            lines.push_back((item->IsReward() ? "reward " : "") + item->Msg());
        return lines;
    }
};

TEST_F(LevelUpPageTest, APendingRiseShowsTheLevelItsDiamondsAndWhatItUnlocks) {
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(8);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    auto* page = dynamic_cast<PopPage_LevelUpPage*>(PageMgr::GetExistedPage("PopPage_LevelUpPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PageMgr::IsPageActive("PopPage_LevelUpPage"));
    EXPECT_EQ(page->Level(), 8);
    EXPECT_EQ(Lines(*page),
              (std::vector<std::string>{"reward +30", PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_CPA_B),
                                        PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_Laboratory)}));
    EXPECT_TRUE(Zarn::ProfileMgr::LocalUserProfile()->IsNewUnlockLab());

    page->OnTapContinue();
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_LevelUpPage"));
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade(); // consumed: nothing shows again
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_LevelUpPage"));

    // A level that unlocks nothing lists the reward alone, in place of the earlier lines.
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(9);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    EXPECT_EQ(Lines(*page), (std::vector<std::string>{"reward +30"}));
}

} // namespace
} // namespace ZarnGUI
