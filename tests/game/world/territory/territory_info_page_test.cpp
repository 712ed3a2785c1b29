#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/team_profile.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/pages/pop_page_declare_war_fee.h"
#include "game/world/territory/pages/territory_help_pages.h"
#include "game/world/territory/pages/territory_info_page.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

using Status = ZarnGUI::TerritoryInfoPage::DeclareStatus;

class TerritoryInfoPageTest : public testing_support::TerritoryFixture {
protected:
    void SetUp() override {
        TerritoryFixture::SetUp();
        WriteConfig("miscCfg", R"({"MaxBidCnt": 3})");
        SignIn(7);
        // Wednesday 20:30: the west zone (1001 to 1003) takes declarations, the others do not yet.
        SetNow(At(2, 20, 30));
        engine::GameObject& object = engine::GameObject::Create("Info");
        object.AddComponent<RootModelView>();
        panel = &object.AddComponent<ZarnGUI::TerritoryInfoPage>();
    }
    static void Reply(const std::string& json) {
        ProfileMgr::Get<TerritoryProfile>()->LoadProfile(*engine::Json::Parse(json).AsDict());
    }
    /// The player in squadron 12 with that title, among `members` members.
    static void JoinSquadron(std::int32_t title, int members) {
        UserProfile::Inst().SetTeamId(12);
        auto team = ProfileMgr::Get<TeamProfile>();
        team->TeamMembers.clear();
        for (int id = 7; id < 7 + members; ++id) {
            TeamMember member;
            member.id = id;
            member.TeamTitle = id == 7 ? title : 0;
            team->TeamMembers[id] = member;
        }
    }
    ZarnGUI::TerritoryInfoPage* panel = nullptr;
};

TEST_F(TerritoryInfoPageTest, ARegionWithoutARecordKeepsNothingOfTheRegionShownBefore) {
    JoinSquadron(30, 4);
    // 1001 held by squadron 12 and bid for by squadron 6; 1002 has no record at all.
    Reply(R"({"#Territory": [[1001, 12, 600, 1, 6, 231113, 1, 1699880000, 1699000000, 0, "Red Wings", 3, 2,
        "Blue Sky", 4]]})");
    panel->InitPage(1001);
    ASSERT_TRUE(panel->OccupyVisible());
    ASSERT_EQ(panel->Occupier(), "Red Wings");
    ASSERT_TRUE(panel->DeclareVisible());
    ASSERT_EQ(panel->Declarator(), "Blue Sky");
    ASSERT_TRUE(panel->AbandonVisible()) << "the holder may give it up while declarations are open";
    ASSERT_EQ(panel->MaxCost(), 600);

    panel->InitPage(1002);
    EXPECT_EQ(panel->TerritoryId(), 1002);
    EXPECT_FALSE(panel->OccupyVisible());
    EXPECT_EQ(panel->Occupier(), "");
    EXPECT_EQ(panel->LegionAvatar(), "");
    EXPECT_FALSE(panel->DeclareVisible());
    EXPECT_EQ(panel->Declarator(), "");
    EXPECT_FALSE(panel->AbandonVisible());
    EXPECT_FALSE(panel->BidVisible());
    EXPECT_FALSE(panel->Fighting());
    EXPECT_FALSE(panel->BattleTmVisible());
    EXPECT_EQ(panel->MaxCost(), 0);
    EXPECT_EQ(panel->OwnerId(), 0);
    EXPECT_EQ(panel->BidderId(), 0);
}

// Once the week's battle for a region is over its declaration is no longer named, and neither is
// the bid that made it: "declared by nobody" beside a highest bid would contradict itself.
TEST_F(TerritoryInfoPageTest, ABattleFoughtNamesNeitherItsDeclarerNorItsBid) {
    JoinSquadron(30, 4);
    Reply(R"({"#Territory": [[1001, 12, 3800, 1, 6, 231113, 4, 1699880000, 1699000000, 0, "Red Wings", 3, 2,
        "Blue Sky", 4]]})");
    panel->InitPage(1001);
    EXPECT_FALSE(panel->DeclareVisible());
    EXPECT_EQ(panel->MaxCost(), 0);
    EXPECT_EQ(panel->BidderId(), 0);
}

// A declare button that takes no tap says why under it, in the words its tap would show.
TEST_F(TerritoryInfoPageTest, AGreyedDeclareButtonSaysWhy) {
    // 2001 is in the central zone, whose declarations have not opened yet.
    Reply(R"({"#Territory": [[1001, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0],
        [2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0]]})");
    UserProfile::Inst().SetTeamId(0);
    panel->InitPage(2001);
    ASSERT_TRUE(panel->BidVisible());
    ASSERT_FALSE(panel->CanDeclare());
    EXPECT_EQ(panel->DeclareHint(), LanguageManager::GetValue("JoinEmpireWarFailedTip2")) << "no squadron";
    JoinSquadron(30, 4);
    panel->InitPage(2001);
    EXPECT_EQ(panel->DeclareHint(), LanguageManager::GetValue("NotInDeclarationPeriod"));
    panel->InitPage(1001);
    EXPECT_TRUE(panel->CanDeclare());
    EXPECT_EQ(panel->DeclareHint(), "") << "nothing to explain";
}

TEST_F(TerritoryInfoPageTest, TheDeclareStatusNamesTheFirstRuleABidBreaks) {
    // 1001 (level 1) and 1002 (level 2) are in the west zone, open now; 2001 is in the central
    // zone, not open yet.
    Reply(R"({"#Territory": [[1001, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0],
        [1002, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0], [2001, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, 0, 0]]})");
    struct Case {
        const char* what;
        std::int32_t title;
        int members;
        std::int32_t region;
        Status expected;
    };
    const Case cases[] = {
        {"a region with no record", 30, 4, 1003, Status::RecordError},
        {"a zone whose declarations have not opened", 30, 4, 2001, Status::NotInBid},
        {"a plain member", 0, 4, 1001, Status::PermissionDenied},
        {"too few members for a group", 20, 3, 1001, Status::MemberNotEnough},
        {"above level 1 with no region in the zone", 30, 4, 1002, Status::OnlyDeclareLev1},
        {"a deputy commander on a level 1 region", 20, 4, 1001, Status::Success},
    };
    for (const Case& c : cases) {
        JoinSquadron(c.title, c.members);
        EXPECT_EQ(ZarnGUI::TerritoryInfoPage::StatusOf(c.region), c.expected) << c.what;
    }

    // Once the squadron holds the highest bid for 1001, bidding again is refused.
    JoinSquadron(30, 4);
    Reply(R"({"#Territory": [[1001, 0, 500, 1, 12, 231113, 1, 1699880000, 0, 0, null, 0, 0, "Red Wings", 3]]})");
    EXPECT_EQ(ZarnGUI::TerritoryInfoPage::StatusOf(1001), Status::NotRepeatDeclare);
    // And the declare button of the panel stays off for the rules of reach and count.
    panel->InitPage(1002);
    EXPECT_TRUE(panel->BidVisible());
    EXPECT_FALSE(panel->CanDeclare());
}

TEST_F(TerritoryInfoPageTest, TheWarRulesScoreEachLevelFromItsFirstRegionHighestFirst) {
    engine::GameObject& object = engine::GameObject::Create("Rules");
    object.AddComponent<RootModelView>();
    auto& rules = object.AddComponent<ZarnGUI::PopPage_TerritoryWarRule>();
    rules.FillScores();
    // The table has levels 5, 3, 2 and 1; level 4 has no region and is left out.
    ASSERT_EQ(rules.ScoreList().Count(), 4);
    EXPECT_EQ(rules.ScoreList().GetItem(0)->Occupy(), 100);
    EXPECT_EQ(rules.ScoreList().GetItem(1)->Occupy(), 50);
    EXPECT_EQ(rules.ScoreList().GetItem(3)->Occupy(), 30);
    EXPECT_EQ(rules.ScoreList().GetItem(3)->DefenceSuccess(), 10);
}

} // namespace
} // namespace Zarn
