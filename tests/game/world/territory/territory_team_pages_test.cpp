/*
 * Checks the squadron's territory pages: the ranking tab, the battle countdown, the panel of held
 * regions and the season review. Each test feeds a page the data that a server reply or profile
 * would bring and reads back the values it shows. The pages take the player's team, the season and
 * the holding limit from shared profiles and configs, so SetUp fixes these first. Several tests
 * reuse one page for reply after reply, to show that nothing stale is left behind.
 */
#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/team_profile.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/pages/pop_page_territory_rank.h"
#include "game/world/territory/pages/territory_city_page.h"
#include "game/world/territory/pages/territory_page.h"
#include "game/world/territory/pages/territory_season_pages.h"
#include "game/world/territory/season_profile.h"
#include "game/world/territory/team/territory_season_reward.h"

#include "territory_fixture.h"

namespace Zarn {
namespace {

// The player is in squadron 12 here, and the team id decides which rows and regions count as their
// own.
class TerritoryTeamPagesTest : public testing_support::TerritoryFixture {
protected:
    // The base SetUp runs first, since the config, sign-in and clock calls build on the fixture.
    // The limit of 5 set here is the one seen later in "3/5".
    void SetUp() override {
        TerritoryFixture::SetUp();
        WriteConfig("miscCfg", R"({"HoldMaxTerritoryCnt": 5})");
        SignIn(7);
        SetNow(testing_support::TerritoryFixture::At(2, 12));
        UserProfile::Inst().SetTeamId(12);
    }
    // Takes region rows as JSON text, each starting with the region id and the id of the squadron
    // that holds it. A load replaces the regions it names and leaves the others as they were.
    static void Regions(const std::string& rows) {
        ProfileMgr::Get<TerritoryProfile>()->LoadProfile(
            *engine::Json::Parse(R"({"#Territory": )" + rows + "}").AsDict());
    }
    template <typename Page>
    static Page& Make(const char* name) {
        // The RootModelView is added before the page, so it is already on the object when the page
        // component is made.
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<RootModelView>();
        return object.AddComponent<Page>();
    }
    // Wraps the rows as a reply. A row carries no place number: its position in the list is the
    // place.
    static JsonRPCResult Ranking(const std::string& rows) { return JsonRPCResult(R"({"TopTeams": )" + rows + "}"); }
};

TEST_F(TerritoryTeamPagesTest, TheOwnLineFollowsEachReplyAndASquadronThatLeftTheListShowsNotListed) {
    // 55 matches no score in the rows, so it can be recognised when the tab falls back to the
    // squadron's own record.
    ProfileMgr::Get<TeamProfile>()->TerritoryScore = 55;
    auto& tab = Make<ZarnGUI::TerritoryRank_Current>("Current");
    // An earlier reply of four rows, the player's squadron 12 among them.
    tab.RequestCallback(Ranking(R"([[2, "1", 30, 20, "A", 900, 3], [1, "2", 30, 9, "B", 700, 4],
        [1, "3", 30, 9, "C", 500, 5], [1, "4", 30, 9, "Mine", 400, 12]])"));
    // The row ending in team id 12 is the fourth, so the place is 4. This is an ASSERT because the
    // later checks mean something only if an earlier place was set.
    ASSERT_EQ(tab.MyRank(), LanguageManager::GetValue("RankingNumber", 4));

    tab.RequestCallback(Ranking(R"([[2, "1", 30, 20, "A", 900, 3], [3, "4", 30, 12, "Mine", 800, 12],
        [1, "3", 30, 9, "C", 500, 5]])"));
    // The player's row is now second in the list, although it still carries the "4" of the earlier
    // reply as its second field.
    EXPECT_EQ(tab.MyRank(), LanguageManager::GetValue("RankingNumber", 2));
    EXPECT_EQ(tab.MyTerritoryPoint(), 800) << "the row's score, not the squadron record's";
    ASSERT_EQ(tab.ItemList().Count(), 3) << "the fourth item of the earlier reply goes";
    // Three regions from the row's first field, over the holding limit from miscCfg.
    EXPECT_EQ(tab.ItemList().GetItem(1)->TerritoryCount(), "3/5");
    EXPECT_TRUE(tab.IsNull()) << "no last season's champion was named";

    // The squadron has dropped out of the list: the place the last reply gave it must not stay.
    tab.RequestCallback(Ranking(R"([[2, "1", 30, 20, "A", 900, 3]])"));
    EXPECT_EQ(tab.MyRank(), LanguageManager::GetValue("NotListed"));
    // Without a row of its own the squadron shows the score of its team record.
    EXPECT_EQ(tab.MyTerritoryPoint(), 55);
    // The list still has another squadron's row; not being listed is not the same as having no
    // list.
    EXPECT_FALSE(tab.NoList());

    // A short row is skipped; a reply without a list empties it.
    tab.RequestCallback(Ranking(R"([[2, "1"], [2, "1", 30, 20, "A", 900, 3]])"));
    // The count is 2 because the short row still takes up index 0, and the full row after it stays
    // at index 1. Code that walks the items must expect such a gap.
    EXPECT_EQ(tab.ItemList().Count(), 2);
    EXPECT_EQ(tab.ItemList().GetItem(1)->TerritoryScore(), 900);
    tab.RequestCallback(JsonRPCResult(R"({"TopTeams": 3})"));
    EXPECT_EQ(tab.ItemList().Count(), 0);
    EXPECT_TRUE(tab.NoList());
}

// The champions' line and the time left name their seasons, so that this season's table and the
// champions of the one before never read as one season.
TEST_F(TerritoryTeamPagesTest, TheStandingsNameTheSeasonOfTheirChampionsAndOfTheTimeLeft) {
    auto& tab = Make<ZarnGUI::TerritoryRank_Current>("Current");
    ProfileMgr::Get<SeasonProfile>()->SetTerritorySeasonId(40);
    tab.RequestCallback(Ranking(R"([[2, "1", 30, 20, "A", 900, 3]])"));
    EXPECT_TRUE(tab.IsNull());
    // The champions belong to the season before the current one: 40 - 1 = 39.
    EXPECT_EQ(tab.NoChampion(), LanguageManager::GetValue("TerritoryRankNoChampion", 39));
    tab.RequestCallback(
        JsonRPCResult(R"({"TopTeams": [[2, "1", 30, 20, "A", 900, 3]], "#LSBT": {"A": "5", "N": "Tide Wing"}})"));
    EXPECT_FALSE(tab.IsNull());
    EXPECT_EQ(tab.TeamName(), "Tide Wing");
    EXPECT_EQ(tab.ChampionCaption(), LanguageManager::GetValue("TerritoryRankChampion", 39));
    ProfileMgr::Get<SeasonProfile>()->SetTerritorySeasonId(1);
    // With season 1 the subtraction would give 0, so a text of its own is used.
    tab.RequestCallback(Ranking("[]"));
    EXPECT_EQ(tab.NoChampion(), LanguageManager::GetValue("TerritoryRankFirstSeason")) << "no season 0";
}

TEST_F(TerritoryTeamPagesTest, TheCountdownPageGoesOnceNoListedGroupHoldsThePlayer) {
    using Countdown = ZarnGUI::TerritoryCountdown;
    using Action = Countdown::Action;
    // One state of the countdown: seconds to the nearest joined battle, the held and shown flags,
    // and the action that must follow.
    struct Case {
        std::int64_t nearest;
        bool held;
        bool shown;
        Action expected;
    };
    // The first and last rows both have kNone: with nothing held or shown the answer is Keep, and
    // with both set it is Hide. A near battle gives Show while the page is not up and Keep once it
    // is, so repeated calls do not open it again.
    const Case cases[] = {
        {Countdown::kNone, false, false, Action::Keep}, // no joined battle, nothing shown
        {30, false, false, Action::Keep},               // a joined battle, not yet within 10 s
        {10, false, false, Action::Show},               // 10 s before it the page comes up
        {4, true, false, Action::Show},                 // and again when something hid it
        {4, true, true, Action::Keep},                  // while it counts down
        {Countdown::kNone, true, true, Action::Hide},   // kicked or group gone: it goes
    };
    for (const Case& c : cases)
        EXPECT_EQ(Countdown::Decide(c.nearest, c.held, c.shown), c.expected)
            << c.nearest << " s, held " << c.held << ", shown " << c.shown;
    EXPECT_EQ(Countdown::NearestJoined({}), Countdown::kNone);
    // Only rows of the player's groups count, and a battle that has begun no more.
    EXPECT_EQ(Countdown::NearestJoined({{false, 3}, {true, 0}, {true, 40}, {true, 8}}), 8);
    // Neither row qualifies, the first for not being joined and the second for having no seconds
    // left, so the answer is the same as for an empty list.
    EXPECT_EQ(Countdown::NearestJoined({{false, 3}, {true, 0}}), Countdown::kNone);
}

TEST_F(TerritoryTeamPagesTest, TheRegionPanelListsTheSquadronsRegionsByZoneHighestLevelFirst) {
    // Squadron 12 holds 1001 (level 1) and 1002 (level 2) in the west, 2002 (level 1) and the
    // capital 2003 (level 5) in the middle; squadron 6 holds 2001.
    Regions(R"([[1001, 12, 0, 0, 0, 0, 0, 0, 0, "", "Mine", 4, 1, "", 0],
        [1002, 12, 0, 0, 0, 0, 0, 0, 0, "", "Mine", 4, 1, "", 0],
        [2001, 6, 0, 0, 0, 0, 0, 0, 0, "", "Other", 3, 2, "", 0],
        [2002, 12, 0, 0, 0, 0, 0, 0, 0, "", "Mine", 4, 1, "", 0],
        [2003, 12, 0, 0, 0, 0, 0, 0, 0, "", "Mine", 4, 1, "", 0]])");
    // The panel reads the profile when ParseData is called, so each change of the records or the
    // team needs another call before the checks.
    auto& panel = Make<ZarnGUI::TerritoryCityPage>("Cities");
    panel.ParseData();
    ASSERT_EQ(panel.WestList().Count(), 2);
    // The records arrive with 1001 first; the panel puts 1002 ahead because level 2 is above level
    // 1.
    EXPECT_EQ(panel.WestList().GetItem(0)->regionId, 1002);
    EXPECT_EQ(panel.WestList().GetItem(1)->regionId, 1001);
    ASSERT_EQ(panel.MidList().Count(), 2);
    EXPECT_EQ(panel.MidList().GetItem(0)->regionId, 2003);
    EXPECT_EQ(panel.MidList().GetItem(0)->ItemList().Count(), 1);
    EXPECT_EQ(panel.EastList().Count(), 0);
    EXPECT_TRUE(panel.HasCity());
    // The title ends with the number of regions held across the zones: two in the west and two in
    // the middle.
    EXPECT_TRUE(panel.Title().ends_with("4")) << panel.Title();

    // 1002 is lost: it leaves the panel.
    Regions(R"([[1002, 6, 0, 0, 0, 0, 0, 0, 0, "", "Other", 3, 2, "", 0]])");
    panel.ParseData();
    // The second load named 1002 alone, and 1001 is still held: records that a load does not
    // mention stay.
    ASSERT_EQ(panel.WestList().Count(), 1);
    EXPECT_EQ(panel.WestList().GetItem(0)->regionId, 1001);

    // Outside a squadron nothing is held, whatever the records say of team 0.
    UserProfile::Inst().SetTeamId(0);
    Regions(R"([[1003, 0, 0, 0, 0, 0, 0, 0, 0, "", "", 0, 0, "", 0]])");
    panel.ParseData();
    // Region 1003 has holder 0, equal to the player's team id now. A bare comparison of ids would
    // count it, so team 0 needs a check of its own.
    EXPECT_FALSE(panel.HasCity());
    EXPECT_TRUE(panel.Title().ends_with("0")) << panel.Title();
}

TEST_F(TerritoryTeamPagesTest, TheReviewNamesTheSeasonBeforeAndItsPlacesReward) {
    auto& review = Make<ZarnGUI::TipPage_EmpireReview>("Review");
    // The review shows the season before the current one, but not below 1: season 1 stays 1, and
    // season 4 further down becomes 3.
    ProfileMgr::Get<SeasonProfile>()->SetTerritorySeasonId(1);
    review.Fill(*engine::Json::Parse(R"({"Rank": 0, "Score": 12, "Win": 1, "Lose": 2, "Draw": 1})").AsDict());
    EXPECT_EQ(review.Title(), LanguageManager::GetValue("EmpireSeasonReviewTitle", 1)) << "never season 0";
    EXPECT_FALSE(review.IsChampion());
    EXPECT_FALSE(review.HasReward()) << "no place, no reward";

    ProfileMgr::Get<SeasonProfile>()->SetTerritorySeasonId(4);
    // This data has no "Draw", and Fill must still take the rest.
    review.Fill(*engine::Json::Parse(R"({"Rank": 1, "Score": 300, "Win": 5, "Lose": 0})").AsDict());
    EXPECT_EQ(review.Title(), LanguageManager::GetValue("EmpireSeasonReviewTitle", 3));
    EXPECT_TRUE(review.IsChampion());
    ASSERT_TRUE(review.HasReward());
    // Checked before GetItem(0), which needs an item to be there.
    ASSERT_EQ(review.RewardList().Count(), 1);
    EXPECT_EQ(review.RewardList().GetItem(0)->Amount(), 3000);

    struct Place {
        std::int32_t rank;
        std::int32_t diamonds;
    };
    // The places lie at the edges of the reward steps: 4 and 10 share 600 and 11 drops to 400; 50
    // still has 250 and 51 has 120. Place 0 earns nothing, and places past 100 keep the lowest
    // amount.
    for (const Place p : {Place{0, 0}, Place{1, 3000}, Place{3, 1000}, Place{4, 600}, Place{10, 600}, Place{11, 400},
                          Place{50, 250}, Place{51, 120}, Place{100, 120}, Place{160, 120}})
        EXPECT_EQ(ZarnGUI::TerritorySeasonReward::DiamondsForRank(p.rank), p.diamonds) << "place " << p.rank;
}

} // namespace
} // namespace Zarn
