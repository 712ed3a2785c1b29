#include "game/data/profiles/user_profile.h"
#include "game/social/page/social_page.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Tab = SocialPage::SocialSubPageTyp;

class SocialPageTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("miscCfg", R"({"UnlockSocialLimit": 8, "UnlockFriendLimit": 5, "UnlockGroupLimit": 6,
                                   "WorldChatLev": 5})");
        pages["SocialPage"] = "<Object name=\"P\"><RectTransform/><RootModelView/><SocialPage/>"
                              "<Object name=\"SubPage\"><RectTransform/></Object></Object>";
        AddPage("Social_Global", "FuncLockPage");
        AddPage("LockPage", "FuncLockPage");
        Zarn::UserProfile::Inst().SetLevel(1);
    }
    static SocialPage& Open(std::shared_ptr<PageParam> param = nullptr) {
        auto* page = dynamic_cast<SocialPage*>(PageMgr::ShowBasePage("SocialPage", param.get()));
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

TEST_F(SocialPageTest, APlayerWhoseTeamIsLockedLandsOnWorldChatWithTheParametersHandedOn) {
    EXPECT_EQ(SocialPage::GetOpenPageType(), Tab::GlobalChatPage);
    SocialPage& page = Open(PageParam::Hash("friendId", 42));
    EXPECT_EQ(page.ActiveIndex(), 2);
    EXPECT_TRUE(PageMgr::IsPageActive("Social_Global"));
    EXPECT_FALSE(page.Param.ContainsKey("friendId")) << "the parameters belong to the tab that opened";
    AbstractPage* tab = PageMgr::GetExistedPage("Social_Global");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Param.TryGet<std::int32_t>("friendId"), 42);
}

TEST_F(SocialPageTest, LockedTabsShowTheLockPageNamingTheirFunction) {
    SocialPage& page = Open();
    const std::pair<Tab, const char*> cases[] = {
        {Tab::TeamPage, "Team"}, {Tab::FriendPage, "Friend"}, {Tab::GroupPage, "Group"}, {Tab::None, ""}};
    for (const auto& [tab, function] : cases) {
        page.OnTapBtn(engine::ValueList{engine::Value(static_cast<std::int32_t>(tab))});
        EXPECT_TRUE(PageMgr::IsPageActive("LockPage")) << function;
        EXPECT_FALSE(PageMgr::IsPageActive("Social_Global")) << function;
        AbstractPage* lock = PageMgr::GetExistedPage("LockPage");
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->Param.TryGet<std::string>("Func"), function);
    }
    page.OnTapBtn(engine::ValueList{});
    EXPECT_TRUE(PageMgr::IsPageActive("LockPage")) << "a button without a tab changes nothing";
    page.OnTapBtn(engine::ValueList{engine::Value(2)});
    EXPECT_TRUE(PageMgr::IsPageActive("Social_Global"));
    EXPECT_EQ(page.ActiveIndex(), 2);
}

} // namespace
} // namespace ZarnGUI
