/*
 * Opens the social page and the player bubble through PageMgr and checks which pages are active
 * afterwards and which parameters reached them. The fixture registers small page prefabs, writes
 * the unlock levels and sets the player to level 1, below them. The bubble tests build on the same
 * fixture, so friends are locked there too. Pages are looked up by name, so a test that opens the
 * same bubble again hides it between rounds.
 */
#include "game/data/profiles/user_profile.h"
#include "game/social/page/social_bubble.h"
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
        // The page is written out as a prefab because it needs a child named SubPage beside its
        // own component; the simpler pages are added by name and component.
        pages["SocialPage"] = "<Object name=\"P\"><RectTransform/><RootModelView/><SocialPage/>"
                              "<Object name=\"SubPage\"><RectTransform/></Object></Object>";
        // World chat is played by a FuncLockPage as well. The tests look only at whether the page
        // is active and at its Param, so its real content is not needed.
        AddPage("Social_Global", "FuncLockPage");
        AddPage("LockPage", "FuncLockPage");
        Zarn::UserProfile::Inst().SetLevel(1);
    }
    static SocialPage& Open(std::shared_ptr<PageParam> param = nullptr) {
        auto* page = dynamic_cast<SocialPage*>(PageMgr::ShowBasePage("SocialPage", param.get()));
        // ASSERT_NE returns without a value and so cannot be used in a function that returns a
        // reference.
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

TEST_F(SocialPageTest, APlayerWhoseTeamIsLockedLandsOnWorldChatWithTheParametersHandedOn) {
    EXPECT_EQ(SocialPage::GetOpenPageType(), Tab::GlobalChatPage);
    SocialPage& page = Open(PageParam::Hash("friendId", 42));
    // Index 2 is the world chat tab, the same number a button passes to OnTapBtn further down.
    EXPECT_EQ(page.ActiveIndex(), 2);
    EXPECT_TRUE(PageMgr::IsPageActive("Social_Global"));
    EXPECT_FALSE(page.Param.ContainsKey("friendId")) << "the parameters belong to the tab that opened";
    AbstractPage* tab = PageMgr::GetExistedPage("Social_Global");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Param.TryGet<std::int32_t>("friendId"), 42);
}

TEST_F(SocialPageTest, LockedTabsShowTheLockPageNamingTheirFunction) {
    SocialPage& page = Open();
    // Tab::None also leads to the lock page, with an empty function name. It comes last, so the
    // lock page is what the next step finds open.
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
    // An empty argument list names no tab, and the lock page from the last round has to stay.
    page.OnTapBtn(engine::ValueList{});
    EXPECT_TRUE(PageMgr::IsPageActive("LockPage")) << "a button without a tab changes nothing";
    // World chat can be reached at level 1, so leaving a locked tab for it works.
    page.OnTapBtn(engine::ValueList{engine::Value(2)});
    EXPECT_TRUE(PageMgr::IsPageActive("Social_Global"));
    EXPECT_EQ(page.ActiveIndex(), 2);
}

} // namespace
} // namespace ZarnGUI

namespace ZarnGUI {
namespace {

class SocialBubbleTest : public SocialPageTest {
protected:
    void SetUp() override {
        SocialPageTest::SetUp();
        AddPage("SocialBubble", "SocialBubble");
        AddPage("ConfirmPage", "DialogPage");
        // The own squadron must be set before a bubble opens, since the offered actions depend on
        // whether the other pilot's teamId equals it.
        Zarn::UserProfile::Inst().SetTeamId(kOwnTeam);
    }
    // Opens the bubble for the same other pilot each time and varies just the squadron and the
    // kind of chat.
    static SocialBubble& Bubble(std::int32_t teamId, bool isGlobal) {
        auto param = PageParam::Hash("alias", "Kestrel", "playerId", kOther, "teamId", teamId, "isGlobal", isGlobal);
        auto* bubble = dynamic_cast<SocialBubble*>(PageMgr::ShowBubblePage("SocialBubble", param.get()));
        EXPECT_NE(bubble, nullptr);
        return *bubble;
    }

    static constexpr std::int32_t kOwnTeam = 31;
    static constexpr std::int32_t kOther = 9001;
};

TEST_F(SocialBubbleTest, ItOffersOnlyTheActionsThatFitTheOtherPilot) {
    struct Case {
        std::int32_t teamId;
        bool isGlobal;
        bool team;
        bool reportAndBlock;
    };
    // The squadron button needs a squadron other than the own one, so it is off for 0 and for 31
    // but on for 32. Reporting and blocking are offered in world chat and not in the squadron's
    // chat.
    const Case cases[] = {
        {0, true, false, true},           // world chat, no squadron
        {kOwnTeam + 1, true, true, true}, // world chat, another squadron
        {kOwnTeam, false, false, false},  // the own squadron's chat
    };
    for (const Case& c : cases) {
        SocialBubble& bubble = Bubble(c.teamId, c.isGlobal);
        EXPECT_EQ(bubble.Alias(), "Kestrel");
        EXPECT_EQ(bubble.TeamVisible(), c.team) << c.teamId;
        EXPECT_EQ(bubble.ReportVisible(), c.reportAndBlock) << c.teamId;
        EXPECT_EQ(bubble.BlockVisible(), c.reportAndBlock) << c.teamId;
        EXPECT_TRUE(bubble.AddFriendVisible()) << "he is no friend yet";
        // Closes the bubble, so that the next round opens it anew with its own parameters.
        PageMgr::Hide("SocialBubble", false);
    }
}

TEST_F(SocialBubbleTest, ItOpensTowardTheSideItIsGiven) {
    for (const BubbleDirection side : {BubbleDirection::Right, BubbleDirection::Left, BubbleDirection::Bottom}) {
        // The direction travels as an integer, while teamId and isGlobal are left out of the
        // parameters.
        auto param =
            PageParam::Hash("alias", "Kestrel", "playerId", kOther, "direction", static_cast<std::int32_t>(side));
        auto* bubble = dynamic_cast<SocialBubble*>(PageMgr::ShowBubblePage("SocialBubble", param.get()));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->Direction(), side) << static_cast<int>(side);
        PageMgr::Hide("SocialBubble", false);
    }
}

TEST_F(SocialBubbleTest, WithFriendsLockedAskingAndBlockingLeaveTheBubbleOpen) {
    SocialBubble& bubble = Bubble(0, true);
    // The friend function unlocks at level 5 and the player is at 1. Neither request may close the
    // bubble or bring up the confirmation page.
    bubble.ShowAddFriendConfirm();
    EXPECT_TRUE(PageMgr::IsPageActive("SocialBubble"));
    bubble.ShowBlockConfirm();
    EXPECT_TRUE(PageMgr::IsPageActive("SocialBubble"));
    EXPECT_FALSE(PageMgr::IsPageActive("ConfirmPage"));
}

TEST_F(SocialBubbleTest, ThePilotWithoutASquadronIsSaidToHaveNone) {
    SocialBubble& bubble = Bubble(0, true);
    // teamId 0 means no squadron. The bubble closes and the dialog registered as ConfirmPage
    // appears in its place.
    bubble.ShowTeamInfo();
    EXPECT_FALSE(PageMgr::IsPageActive("SocialBubble"));
    EXPECT_TRUE(PageMgr::IsPageActive("ConfirmPage"));
}

} // namespace
} // namespace ZarnGUI
