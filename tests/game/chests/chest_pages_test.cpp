/*
 * Drives the chest pages as a player would: it shows a page, taps, lets frames run and reads the
 * values the page would display. Pages are built from small XML templates kept in a map, which the
 * page manager reaches through a loader set by the fixture. Player data comes from JSON records
 * loaded into the profiles, prices and contents from config files copied from the build and partly
 * overwritten. Showing and closing take effect over frames, so checks on whether a page is open
 * come after Frame or Frames. A closed page is reused when shown again, and several tests keep a
 * reference to it to check that old values are gone.
 */
#include "game/chests/battle_chest_profile.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/pages/pop_page_chest.h"
#include "game/chests/pages/pop_page_chest_balance.h"
#include "game/chests/pages/pop_page_chest_include.h"
#include "game/chests/pages/pop_page_league_chest_info.h"
#include "game/chests/pages/pop_page_unlock_chest.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/reflect/convert.h"
#include "engine/tween/tweens.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace ZarnGUI {
namespace {

using Zarn::RewardContentItem;
using Zarn::RewardList;

/// The chest pages over templates written here, with the player's data and tables of the test.
class ChestPagesTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The page manager works under one parent with a child object per layer, so these must be
        // there before the parent is handed over and a page is shown.
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        PageMgr::SetUIParent(&ui.GetTransform());
        // Pages are found by name in the map at the time of loading, so a test can add a template
        // of its own before it shows the page. An unknown name gives null, meaning there is no
        // such page.
        PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const auto found = sources.find(name);
            if (found == sources.end())
                return nullptr;
            const engine::XmlElement root = engine::XmlElement::Parse(found->second, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
        // The least a page needs here: an object with a RectTransform, the model view and the page
        // component, whose tag equals the page's name.
        for (const char* page :
             {"PopPage_ChestInclude", "PopPage_ChestBalance", "PopPage_Chest", "PopPage_UnlockChest"})
            sources[page] = std::string(R"(<Object name="P"><RectTransform/><RootModelView/><)") + page + "/></Object>";
        // The shipped tables (slots at 120 and 240 diamonds, a key worth 200 gold), with the chest rows
        // these tests read set here.
        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "config")) {
            // The name without its extension is the table's name, so other files in the folder
            // must stay out.
            if (file.path().extension() != ".json")
                continue;
            std::ifstream in(file.path(), std::ios::binary);
            WriteConfig(file.path().stem().string(), std::string(std::istreambuf_iterator<char>(in), {}));
        }
        // Written after the copy loop, since these replace the shipped files of the same names. A
        // chest 12 takes 7200 seconds and a key stands for 3600, hence two keys in the tests
        // below.
        WriteConfig("chestData", R"({"12": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.3, "TM": 7200}})");
        WriteConfig("chestKey", R"({"dt": 3600})");
        WriteConfig("chestLeagueData", R"({"1": {"cpl": "0", "cph": "10", "LT": {"12": 6}, "gold": {"12": "100,100"},
                                              "XP": {"12": "40,80"}, "DJ": {}}})");
    }
    void TearDown() override {
        // The loader captures this fixture and is static, so it must go before the fixture does;
        // the parent is likewise dropped before the base class tears down.
        PageMgr::PageLoader = nullptr;
        PageMgr::SetUIParent(nullptr);
        // Ends tweens still running, which would otherwise reach into the next test.
        engine::Tweens::Clear();
        ProfileFixture::TearDown();
    }

    /// Shows a reward page over the list; the handle counts its runs.
    void Show(const std::string& page, const RewardList& items, bool isChest = false) {
        // The page gets this same shared list, not a copy, and the reveal empties it when it ends.
        // Keeping it in a member lets a test look at it afterwards.
        list = std::make_shared<RewardList>(items);
        PageParam param;
        param.Set("rewardContent", engine::ToValue(list));
        // The lambda counts into the fixture, so the count goes on over several Show calls within
        // one test.
        param.Set("handle", engine::ToValue(PopPage_ChestInclude::Action([this] { ++handled; })));
        param.Set("isChest", engine::Value(isChest));
        PageMgr::ShowTipPage(page, &param);
        Frame();
    }
    template <typename T>
    static T& Get(const std::string& name) {
        // The name must belong to a page that was already shown and is a T, since the result of
        // the cast is dereferenced at once.
        return *dynamic_cast<T*>(PageMgr::GetExistedPage(name));
    }
    static bool On(const std::string& name) { return PageMgr::IsPageActive(name); }

    // Template text by page name, read by the loader.
    std::map<std::string, std::string> sources;
    Zarn::RewardListPtr list;
    // Runs of the handle since the test began.
    int handled = 0;
};

// Follows three rewards through both pages. The reveal steps through the two it can show, one per
// tap, and the tap after the last one opens the summary, which lists all three.
TEST_F(ChestPagesTest, TheRevealShowsEachItemOnItsOwnAndHandsAListOnToTheSummary) {
    Show("PopPage_ChestInclude", {{"R", "gold", 150}, {"E", "E_3_1_2_1", 1}, {"AV", "7", 1}});
    auto& reveal = Get<PopPage_ChestInclude>("PopPage_ChestInclude");
    // The avatar is left out outside a chest; the gold comes first.
    ASSERT_EQ(PopPage_ChestInclude::DisplayRewardItems().size(), 2U);
    EXPECT_TRUE(reveal.IsCost());
    EXPECT_EQ(reveal.Num(), "×150");
    // Counts the items still to come, without the one on display: two items, the first shown,
    // leaves 1.
    EXPECT_EQ(reveal.RemainingNum(), 1);
    const std::string goldName = reveal.Name();
    EXPECT_FALSE(reveal.MyLabel().empty());

    reveal.OnTap();
    // The equipment shows its own name and nothing of the gold's layout.
    EXPECT_FALSE(reveal.IsCost());
    EXPECT_NE(reveal.Name(), goldName);
    EXPECT_TRUE(reveal.MyLabel().empty());
    // The page object is the same for both items, so each value the gold had set must be reset,
    // not just hidden.
    EXPECT_EQ(reveal.CostValue(), 0);
    EXPECT_EQ(reveal.Num(), "×1");
    EXPECT_EQ(reveal.RemainingNum(), 0);

    reveal.OnTap();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestInclude"));
    ASSERT_TRUE(On("PopPage_ChestBalance"));
    EXPECT_EQ(handled, 0) << "the summary runs the handle when it closes";
    // The summary took its own rows before the reveal emptied the caller's list.
    EXPECT_TRUE(list->empty());
    // The avatar, left out of the reveal, does get its row here: gold, equipment and avatar make
    // 3.
    EXPECT_EQ(Get<PopPage_ChestBalance>("PopPage_ChestBalance").BalanceList().Count(), 3);
}

// The second half shows the same page object again with only an avatar, which leaves no item to
// display. The texts of the earlier gold must then be empty, and the tap must still run the
// handle, or the caller would wait forever.
TEST_F(ChestPagesTest, ARevealWithNothingToShowClearsTheItemAndEndsOnTheFirstTap) {
    Show("PopPage_ChestInclude", {{"R", "gold", 10}});
    auto& reveal = Get<PopPage_ChestInclude>("PopPage_ChestInclude");
    EXPECT_EQ(reveal.Num(), "×10");
    reveal.OnTap();
    Frame();
    EXPECT_EQ(handled, 1) << "one item: the tap closes and runs the handle, no summary";
    EXPECT_FALSE(On("PopPage_ChestBalance"));

    Show("PopPage_ChestInclude", {{"AV", "7", 1}});
    EXPECT_TRUE(On("PopPage_ChestInclude"));
    EXPECT_TRUE(reveal.Num().empty());
    EXPECT_TRUE(reveal.Name().empty());
    EXPECT_TRUE(reveal.Icon().empty());
    reveal.OnTap();
    Frame();
    EXPECT_FALSE(On("PopPage_ChestInclude"));
    // One run from each of the two reveals.
    EXPECT_EQ(handled, 2);
}

TEST_F(ChestPagesTest, SkipOnTheFirstOfFiveOpensTheSummaryWithAllFive) {
    // Gold comes twice on purpose: equal items are not merged, so five entries stay five rows.
    const RewardList five{{"R", "gold", 1}, {"R", "diamond", 2}, {"R", "T1", 3}, {"R", "CKey", 4}, {"R", "gold", 5}};
    Show("PopPage_ChestInclude", five, true);
    Get<PopPage_ChestInclude>("PopPage_ChestInclude").OnTapSkip();
    Frame();
    ASSERT_TRUE(On("PopPage_ChestBalance"));
    auto& summary = Get<PopPage_ChestBalance>("PopPage_ChestBalance");
    EXPECT_EQ(summary.BalanceList().Count(), 5);
    // The chest flag given to the reveal travels on to the summary.
    EXPECT_TRUE(summary.IsChest());
}

// Goes through the summary's row rules and its closing in steps, then shows it again with a longer
// list to see the larger view size and the cleared conversion line.
TEST_F(ChestPagesTest, TheSummaryListsReceivedItemsSumsConversionsAndSizesItsGrid) {
    // Two converted keys at 200 gold each; the zero amount and the tagged items get no row.
    Show("PopPage_ChestBalance", {{"R", "gold", 100}, {"R", "T1", 0}, {"R", "CKey", 2, "ExRes"}});
    auto& summary = Get<PopPage_ChestBalance>("PopPage_ChestBalance");
    // Of the three items only the 100 gold is left: an amount of 0 and the "ExRes" tag each cost a
    // row.
    EXPECT_EQ(summary.BalanceList().Count(), 1);
    EXPECT_EQ(summary.BalanceList().GetItem(0)->Num(), "×100");
    // Only tagged items count as converted: 2 keys at 200 gold make 400, and the 100 gold received
    // directly stays out of the sum.
    EXPECT_EQ(PopPage_ChestBalance::ConvertedGold(*list), 400);
    EXPECT_FALSE(summary.TransformTip().empty());
    EXPECT_EQ(summary.ViewSize().y, PopPage_ChestBalance::viewSize_1.y);

    // A tap within the first 0.2 seconds does nothing; then the rows hurry, then it closes.
    summary.OnTapClose();
    EXPECT_TRUE(On("PopPage_ChestBalance"));
    // Three steps of 0.1 seconds get past the 0.2 seconds in which taps are ignored.
    Frames(3, 0.1);
    Frame();
    // This tap only speeds up the rows. The page stays open until the tip is shown, and the tap
    // after that closes it.
    summary.OnTapClose();
    Frames(30, 0.1);
    EXPECT_TRUE(summary.ShowTip());
    summary.OnTapClose();
    // Half a second for the closing to finish, after which the handle has run exactly once in
    // spite of three taps.
    Frames(5, 0.1);
    EXPECT_FALSE(On("PopPage_ChestBalance"));
    EXPECT_EQ(handled, 1);

    // Eight rows no longer fit the first view size, so the page takes the second.
    RewardList eight(8, RewardContentItem{"R", "gold", 1});
    Show("PopPage_ChestBalance", eight);
    EXPECT_EQ(summary.ViewSize().y, PopPage_ChestBalance::viewSize_2.y);
    EXPECT_TRUE(summary.TransformTip().empty()) << "the conversion line goes with the page";
}

TEST_F(ChestPagesTest, TheSlotsPageShowsEachSlotAndOffersTheNextExtraOne) {
    // Timers are written relative to this moment: slot s2 started 10 seconds ago and still runs,
    // s3 started 8000 seconds ago and is past its 7200.
    const double now = timeManager->ServerTimestamp();
    Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->LoadProfile(
        R"({"kc":1,"slots":{"s1":{"st":1,"q":12,"lg":1,"sn":7200},"s2":{"st":2,"q":12,"tm":)" +
        std::to_string(now - 10) + R"(,"sn":7200,"wt":0},"s3":{"st":2,"q":12,"tm":)" + std::to_string(now - 8000) +
        R"(,"sn":7200,"wt":0}}})");
    PageMgr::ShowPopPage("PopPage_Chest");
    Frame();
    auto& page = Get<PopPage_Chest>("PopPage_Chest");
    // Four slots the player owns plus the one on offer. The record names only s1 to s3, and s4 is
    // shown as owned and empty.
    ASSERT_EQ(page.ChestList().Count(), 5);
    // Looks the row up anew at each call, so it also gives the right answer after the refresh
    // further down.
    const auto state = [&page](int i) { return page.ChestList().GetItem(i)->ChestState(); };
    EXPECT_EQ(state(0), 1);
    EXPECT_EQ(state(1), 2);
    // The record still says 2 for s3; the page derives 3, ready, from the time that has passed.
    EXPECT_EQ(state(2), 3);
    EXPECT_EQ(state(3), 0);
    // State -1 marks a slot not yet bought, unlike 0, which is owned but empty.
    EXPECT_EQ(state(4), -1);
    EXPECT_EQ(page.ChestList().GetItem(4)->SlotPrice(), 120);
    EXPECT_FALSE(page.ChestList().GetItem(4)->MoneyEnough());
    EXPECT_TRUE(page.ChestList().GetItem(1)->IsCounting());
    EXPECT_GT(page.ChestList().GetItem(1)->AdvancePrice(), 0);
    EXPECT_EQ(page.KeyStr(), "1");
    EXPECT_FALSE(page.IsAccelerating());
    // An owned slot with nothing in it opens no chest detail; a slot with a chest does.
    page.ChestList().GetItem(3)->Click();
    Frame();
    EXPECT_FALSE(On("PopPage_UnlockChest"));
    page.ChestList().GetItem(0)->Click();
    Frame();
    EXPECT_TRUE(On("PopPage_UnlockChest"));
    PageMgr::Hide("PopPage_UnlockChest");
    // Lets the hiding run out before the slots page is looked at again.
    Frames(2, 0.5);

    // A bought sixth slot appears, priced as the sixth, on the next refresh.
    Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->LoadProfile(R"({"slots":{"s5":{"st":0}}})");
    page.Refresh();
    // Buying s5 moves the offer on by one: index 4 turns into an empty slot and index 5 becomes s6
    // at the higher price.
    ASSERT_EQ(page.ChestList().Count(), 6);
    EXPECT_EQ(page.ChestList().GetItem(5)->SlotId(), "s6");
    EXPECT_EQ(page.ChestList().GetItem(5)->SlotPrice(), 240);
    EXPECT_EQ(state(4), 0);
}

// The same page object is shown for two slots in turn: a locked chest that is priced in keys, then
// one whose timer has 2 seconds left.
TEST_F(ChestPagesTest, TheDetailPagePricesKeysAndClosesWhenTheTimerRunsOut) {
    const double now = timeManager->ServerTimestamp();
    // Slot s2 started 7198 seconds ago out of 7200.
    Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->LoadProfile(
        R"({"kc":1,"slots":{"s1":{"st":1,"q":12,"lg":1,"sn":7200},"s2":{"st":2,"q":12,"tm":)" +
        std::to_string(now - 7198) + R"(,"sn":7200,"wt":0}}})");
    auto param = PageParam::Hash("slotId", "s1");
    PageMgr::ShowPopPage("PopPage_UnlockChest", param.get());
    Frame();
    auto& page = Get<PopPage_UnlockChest>("PopPage_UnlockChest");
    EXPECT_EQ(page.ChestState(), 1);
    // 7200 seconds at 3600 per key make two keys, and the record holds one.
    EXPECT_EQ(page.KeyVal(), "×2");
    EXPECT_FALSE(page.KeyEnough());
    EXPECT_FALSE(page.LeastShow());
    EXPECT_EQ(page.PrivilegeState(), 0);
    EXPECT_EQ(page.GoldStr(), "100") << "a fixed amount is one number, not 100~100";
    // The two ends differ, 40 and 80, so both are shown.
    EXPECT_EQ(page.ChipStr(), "40~80");
    // Short of keys, the key button only says so.
    page.OnTapOpenByKey();
    Frame();
    // A tap without enough keys must leave the page open and the chest locked.
    EXPECT_TRUE(On("PopPage_UnlockChest"));

    PageMgr::Hide("PopPage_UnlockChest");
    Frames(2, 0.5);
    param = PageParam::Hash("slotId", "s2");
    PageMgr::ShowPopPage("PopPage_UnlockChest", param.get());
    Frame();
    EXPECT_EQ(page.ChestState(), 2);
    EXPECT_EQ(page.PrivilegeState(), 4);
    // Four seconds in steps of one are more than the 2 left on the timer, with frames to spare for
    // the closing.
    Frames(4, 1.0);
    EXPECT_FALSE(On("PopPage_UnlockChest")) << "the page closes once the chest is ready";
}

// The pilot's first chest opens free by the key button; once it has been given, a later chest of
// the same kind is priced in keys like any other, as the server prices it.
TEST_F(ChestPagesTest, OnlyTheVeryFirstChestOpensFree) {
    // Replaces the table of the fixture, so chest 201 is its only row in this test.
    WriteConfig("chestData", R"({"201": {"LT_C": {}, "ZHK": 0, "DJ_C": {}, "prob": 0.3, "TM": 7200}})");
    // The two passes differ in "fwc" alone, so the free opening can depend on nothing else in the
    // record.
    for (const char* given : {"0", "1"}) {
        Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->LoadProfile(
            std::string(R"({"kc":0,"fwc":)") + given + R"(,"slots":{"s1":{"st":1,"q":201,"lg":1,"sn":7200}}})");
        auto param = PageParam::Hash("slotId", "s1");
        PageMgr::ShowPopPage("PopPage_UnlockChest", param.get());
        Frame();
        auto& page = Get<PopPage_UnlockChest>("PopPage_UnlockChest");
        EXPECT_EQ(page.FreeOpen(), std::string(given) == "0") << "first chest given: " << given;
        // False in both passes, as no keys are held: being free is reported apart from having the
        // keys.
        EXPECT_FALSE(page.KeyEnough());
        // The page has to be closed before the next pass, so that it is shown anew and reads the
        // changed record.
        PageMgr::Hide("PopPage_UnlockChest");
        Frames(2, 0.5);
    }
}

TEST_F(ChestPagesTest, AChestBubbleForTheOwnLeagueShowsTheLeagueOfThePlayersMedals) {
    // League 1 starts at 1 medal and league 2 at 100: 150 medals land in league 2, while 0 medals
    // reach neither minimum and fall back to 1.
    WriteConfig("rankEtcData", R"({"1":{"minMedal":1},"2":{"minMedal":100}})");
    const auto own = [](const char* medals) {
        Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->LoadProfile(medals);
        // A level of -1 asks for the player's own league, which is why the medals must be loaded
        // before this call.
        return Zarn::ChestWorkflows::BubbleLeagueLevel(-1);
    };
    EXPECT_EQ(own(R"({"cur":{"T":150,"max":150,"startAt":"2026-12-16 00:00:00","rank":2}})"), 2);
    EXPECT_EQ(own(R"({"cur":{"T":0,"max":0,"startAt":"2026-12-16 00:00:00","rank":0}})"), 1)
        << "without medals yet, the lowest league's contents, not empty ones";
    EXPECT_EQ(Zarn::ChestWorkflows::BubbleLeagueLevel(7), 7) << "a named league stays";
}

} // namespace
} // namespace ZarnGUI

namespace ZarnGUI {
namespace {

/// Blueprint classes a rank lets a player ask for, as the shipped rank table has them.
int Requests(std::int32_t rank) {
    // A class listed with a limit of 0 cannot be asked for, so the size of the map alone would
    // count too many.
    int count = 0;
    for (const auto& [category, limit] :
         Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>()->GetRankEtcCfgItem(rank).bpRequestDic)
        count += limit != 0 ? 1 : 0;
    return count;
}

TEST_F(ChestPagesTest, TheLeagueChestPageShowsTheSeasonChestFromRank17AndDropsClassesALowerRankLacks) {
    // The fixture writes no template for this page, so it must be added before the first show.
    sources["PopPage_LeagueChestInfo"] =
        R"(<Object name="P"><RectTransform/><RootModelView/><PopPage_LeagueChestInfo/></Object>)";
    // Shows the page for a rank and returns it after one frame. The page is looked up by name, so
    // results of different calls can be the same object and only hold the last rank shown.
    const auto show = [&](std::int32_t rank) -> PopPage_LeagueChestInfo& {
        PageParam param;
        param.Set("Rank", engine::Value(rank));
        PageMgr::ShowPopPage("PopPage_LeagueChestInfo", &param);
        Frame();
        return Get<PopPage_LeagueChestInfo>("PopPage_LeagueChestInfo");
    };
    // Rank 16 is the last without a season chest, and 17 the first with one.
    EXPECT_FALSE(show(16).HasSeasonChest());
    auto& page = show(17);
    EXPECT_TRUE(page.HasSeasonChest());
    // The rank serves directly as the league in the chest table.
    EXPECT_EQ(page.SeasonBp(),
              Zarn::CfgDataCollection::Get<Zarn::ChestLeagueCfgData>()->GetRewardBlueprintAmountByLeague(
                  17, PopPage_LeagueChestInfo::SeasonChestId));
    EXPECT_EQ(page.ChestItemList().Count(), 7);
    EXPECT_EQ(page.Title(), Zarn::LocalizeUtils::GetMilitaryRank(17));
    EXPECT_EQ(page.WinRewardGold(), Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>()->GetPvPWinRwdGold(17));
    // Taken as a number before the page is shown for rank 0, since that call fills the list again.
    const int high = page.RequestItemList().Count();
    EXPECT_EQ(high, Requests(17));
    auto& low = show(0);
    EXPECT_EQ(low.Title(), Zarn::LocalizeUtils::GetMilitaryRank(0));
    EXPECT_EQ(low.RequestItemList().Count(), Requests(0));
    // Also checks the ladder itself: a low rank must not offer more classes than a high one.
    EXPECT_LE(low.RequestItemList().Count(), high);
}

} // namespace
} // namespace ZarnGUI
