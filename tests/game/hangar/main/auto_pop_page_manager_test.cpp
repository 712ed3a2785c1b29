#include "game/hangar/main/auto_pop_page_manager.h"

#include "engine/base/json.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/territory/data/territory_profile.h"
#include "tests/game/store/spending_fixture.h"

#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_utils.h"

#include <gtest/gtest.h>

namespace {

using Zarn::AutoPopPageManager;

class AutoPopPageManagerTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        // Bare pages: what the manager decides is under test, not what the pages show.
        AddPage("PopPage_FristPurchasePage", "ZarnGUI::PopPage_EquipGift");
        AddPage("PopPage_EquipGift", "ZarnGUI::PopPage_EquipGift");
        for (const char* page : {"PopPage_NewerSign", "PopPage_SignIn", "PopPage_OA"})
            AddPage(page, "ZarnGUI::PopPage_EquipGift");
        WriteConfig("signInReward", R"([["gold:1","gold:2"]])");
        WriteConfig("registerReward", R"({"open": 7, "max": 9, "reward": {"1": "gold:1"}})");
        CompleteTutorials();
    }
    /// Every tutorial stage done: none of them holds the hangar back.
    static void CompleteTutorials() {
        std::string done;
        for (const Zarn::TutorialStage stage : Zarn::TutorialUtils::AllTutorialStages())
            done += (done.empty() ? "{\"" : ",\"") + Zarn::TutorialProfile::StageName(stage) + "\":1";
        Zarn::ProfileMgr::Get<Zarn::TutorialProfile>()->LoadProfile(done + "}");
    }
    static const Zarn::PlayerPrefsWithKeyWrapper& Prefs() { return Zarn::ProfileMgr::LocalUserProfile()->Prefs(); }
    static ZarnGUI::AbstractPage* Shown(const std::string& name) {
        ZarnGUI::AbstractPage* page = ZarnGUI::PageMgr::GetExistedPage(name);
        return page != nullptr && page->Shown ? page : nullptr;
    }
    /// Today's sequence pages have been shown already.
    static void SequenceShown() {
        for (const char* page : {"PopPage_FristPurchasePage", "PopPage_OA"})
            Prefs().SetInt(std::string(AutoPopPageManager::kShownKeyPrefix) + page, 1);
        Zarn::SGData::Put(AutoPopPageManager::kDailySignPoped, engine::Value(true), Zarn::SGData::DataScope::Game);
    }
    // The sequence looks at one page of its list a frame: enough frames for the whole list.
    void Close(const std::string& name) {
        ZarnGUI::PageMgr::Hide(name, false);
        Frames(8);
    }
};

// The first hangar of the day writes the day's record and runs the sequence to its end; a record
// of another day asks for the daily reset again.
TEST_F(AutoPopPageManagerTest, TheFirstHangarOfTheDayStartsTheDaysRecord) {
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->IsNewDay()) << "no record yet";
    EXPECT_FALSE(pop->IsComplete);
    pop->AutoPop();
    EXPECT_TRUE(pop->MainPageReady);
    EXPECT_FALSE(pop->IsNewDay()) << pop->LastShowTime();
    // A pilot whose new pilot's days are long over: the weekly sign-in, the activity centre, then
    // the first-purchase reward, each once the one before has closed.
    Frames(8);
    for (const char* page : {"PopPage_SignIn", "PopPage_OA"}) {
        ASSERT_NE(Shown(page), nullptr) << page;
        EXPECT_EQ(Shown("PopPage_FristPurchasePage"), nullptr) << "one page at a time";
        Close(page);
    }
    ASSERT_NE(Shown("PopPage_FristPurchasePage"), nullptr) << "the first-purchase reward is due once a day";
    EXPECT_FALSE(pop->IsComplete) << "the sequence waits while the page is open";
    Close("PopPage_FristPurchasePage");
    EXPECT_TRUE(pop->IsComplete) << "nothing else of the sequence is due";
    EXPECT_TRUE(pop->IsShowToday("PopPage_FristPurchasePage"));

    const engine::DateTime now = timeManager->ClientTrustyNowTime();
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey, now.AddDays(-1).ToString("MM/dd/yyyy hh:mm:ss"));
    EXPECT_TRUE(pop->IsNewDay());
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey, "not a time");
    EXPECT_TRUE(pop->IsNewDay());
    pop->AutoPop();
    EXPECT_FALSE(pop->IsNewDay());
}

// While a tutorial stage can start, the hangar's pages wait: nothing is reset or shown.
TEST_F(AutoPopPageManagerTest, ATutorialThatCanStartHoldsTheSequenceBack) {
    Zarn::ProfileMgr::UnloadAll();
    SignIn(7);
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    ASSERT_TRUE(Zarn::TutorialMgr::IsWork()) << "the first battle is not flown yet";
    pop->AutoPop();
    Frames(8);
    EXPECT_FALSE(pop->MainPageReady);
    EXPECT_TRUE(pop->IsNewDay()) << "no day's record either";
    EXPECT_EQ(Shown("PopPage_SignIn"), nullptr);
    CompleteTutorials();
    EXPECT_FALSE(Zarn::TutorialMgr::IsWork());
    pop->AutoPop();
    Frames(8);
    EXPECT_NE(Shown("PopPage_SignIn"), nullptr);
}

// On the registration day (also for a pilot who skipped the first lesson, whose newbie day was
// never recorded) only the new pilot's days and the first-purchase reward may show, and
// the new pilot's days only once a run of the game, even after a new day's reset.
TEST_F(AutoPopPageManagerTest, TheNewPilotsFirstDayShowsItsOwnPagesAndTheSignInOnceARun) {
    const double now = kMondayNoonMs / 1000.0;
    Zarn::ProfileMgr::Get<Zarn::RegisterRewardProfile>()->LoadProfile(
        engine::Json::TryParse(R"({"reg": )" + std::to_string(now - 60) + "}")->AsDict().get());
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    pop->AutoPop();
    Frames(8);
    ASSERT_NE(Shown("PopPage_NewerSign"), nullptr);
    Close("PopPage_NewerSign");
    ASSERT_NE(Shown("PopPage_FristPurchasePage"), nullptr);
    Close("PopPage_FristPurchasePage");
    EXPECT_TRUE(pop->IsComplete) << "no activity centre on the first day";
    EXPECT_EQ(Shown("PopPage_OA"), nullptr);
    // The next day in the same run: its reset brings the activity centre, but not the new pilot's
    // days again.
    timeManager->ResetServerTime(kMondayNoonMs + 86400000);
    pop->AutoPop();
    Frames(8);
    EXPECT_EQ(Shown("PopPage_NewerSign"), nullptr) << "once a run of the game";
    EXPECT_NE(Shown("PopPage_OA"), nullptr);
}

// The newbie equipment offer shows once ever, the equipment offers once per pass, each only
// within its day, and never over another open page.
TEST_F(AutoPopPageManagerTest, EachEquipmentOfferShowsOnceWithinItsDay) {
    const std::int64_t now = kMondayNoonMs / 1000;
    const auto records = Zarn::ProfileMgr::Get<Zarn::IAPRecordProfile>();
    const auto offer = [&](std::int64_t start, int passNum) {
        records->LoadProfile(R"({"EquipGift":{"313":)" + std::to_string(start) + R"(,"t":)" + std::to_string(start) +
                             R"(,"nat":[1,2],"passNum":)" + std::to_string(passNum) + R"(,"iap":[[320],[323]]}})");
    };
    offer(now - 3600, 0);
    // Today's sequence is over: only the offers are left.
    SequenceShown();
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey,
                      timeManager->ClientTrustyNowTime().ToString("MM/dd/yyyy hh:mm:ss"));
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    pop->AutoPop();
    Frames(2);
    ZarnGUI::AbstractPage* page = Shown("PopPage_EquipGift");
    ASSERT_NE(page, nullptr) << "the newbie offer first";
    EXPECT_EQ(page->Param.TryGet<std::int32_t>("type", -1), 0);
    EXPECT_EQ(Prefs().GetInt(AutoPopPageManager::kNewbieEquipShownKey, 0), -1);
    Close("PopPage_EquipGift");
    page = Shown("PopPage_EquipGift");
    ASSERT_NE(page, nullptr) << "then the offers of the pass";
    EXPECT_EQ(page->Param.TryGet<std::int32_t>("type", -1), 1);
    EXPECT_EQ(Prefs().GetInt(AutoPopPageManager::kEquipShownKey, -1), 0);
    Close("PopPage_EquipGift");
    EXPECT_EQ(Shown("PopPage_EquipGift"), nullptr) << "each once";

    offer(now - 3600, 1);
    Frames(2);
    ASSERT_NE(Shown("PopPage_EquipGift"), nullptr) << "a new pass brings its offers once more";
    Close("PopPage_EquipGift");

    offer(now - 86401, 2);
    Prefs().SetInt(AutoPopPageManager::kNewbieEquipShownKey, 0);
    Frames(2);
    EXPECT_EQ(Shown("PopPage_EquipGift"), nullptr) << "neither offer after its day";
}

// An outbid declaration that reaches the hangar waits in the notice queue and shows once the day's
// sequence is over; a territory page shows it itself, and a notice with nothing left to tell, or
// before the war is open to the player, shows nothing.
TEST_F(AutoPopPageManagerTest, AnOutbidDeclarationShowsThroughTheHangarsNotices) {
    WriteConfig("miscCfg", R"({"DM_Gold": 100, "DM_T1": 10, "UnlockTerritoryLimit": 12})");
    AddPage("PopPage_ReplaceDeclare", "ZarnGUI::PopPage_EquipGift");
    AddPage("TerritoryMapPage", "ZarnGUI::PopPage_EquipGift");
    SequenceShown();
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey,
                      timeManager->ClientTrustyNowTime().ToString("MM/dd/yyyy hh:mm:ss"));
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    pop->AutoPop();
    Frames(2);
    ASSERT_TRUE(pop->IsComplete);
    auto& queue = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>()->ReplaceQueue();
    const auto outbid = [] { Zarn::Messenger<>::Broadcast(Zarn::TerritoryProfile::kReplaceDeclare); };
    Zarn::UserProfile::Inst().SetLevel(12);

    queue.emplace_back(1005, "Dusk Wing");
    outbid();
    Frames(2);
    EXPECT_NE(Shown("PopPage_ReplaceDeclare"), nullptr) << "the notice over the hangar";
    EXPECT_TRUE(pop->PushedNotices().empty());
    Close("PopPage_ReplaceDeclare");

    ZarnGUI::PageMgr::ShowBasePage("TerritoryMapPage");
    Frames(2);
    outbid();
    EXPECT_TRUE(pop->PushedNotices().empty()) << "the map shows its own";
    ZarnGUI::PageMgr::Hide("TerritoryMapPage", false);
    Frames(2);

    queue.clear();
    outbid();
    Frames(2);
    EXPECT_EQ(Shown("PopPage_ReplaceDeclare"), nullptr) << "nothing left to tell";

    queue.emplace_back(1005, "Dusk Wing");
    Zarn::UserProfile::Inst().SetLevel(11);
    outbid();
    Frames(2);
    EXPECT_EQ(Shown("PopPage_ReplaceDeclare"), nullptr) << "the war is not open to the player yet";
    queue.clear();
}

// The league's change of rank shows the rank page once, told that the rank moved; the value is
// taken either way, and a malformed one shows nothing.
TEST_F(AutoPopPageManagerTest, TheLeaguesRankChangeShowsTheRankPageOnceAndSaysWhetherItMoved) {
    pages["PopPage_LeaderboardPage"] =
        "<Object name=\"P\"><RectTransform/><RootModelView/><ZarnGUI::PopPage_EquipGift/>"
        "<Object name=\"SubPage\"><RectTransform/></Object></Object>";
    AddPage("Leaderboard_MyRank", "ZarnGUI::PopPage_EquipGift");
    SequenceShown();
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    const auto put = [](const char* value) {
        Zarn::SGData::Put(AutoPopPageManager::kLeagueUpdateKey, engine::Value(std::string(value)),
                          Zarn::SGData::DataScope::Game);
    };
    put("3/4");
    EXPECT_TRUE(pop->PriorityPopupLeagueUpdate());
    EXPECT_FALSE(Zarn::SGData::HasKey(AutoPopPageManager::kLeagueUpdateKey, Zarn::SGData::DataScope::Game));
    ZarnGUI::AbstractPage* tab = ZarnGUI::PageMgr::GetExistedPage("Leaderboard_MyRank");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->Param.ContainsKey("leagueChanged"));
    ZarnGUI::PageMgr::Hide("PopPage_LeaderboardPage", false);
    EXPECT_FALSE(pop->PriorityPopupLeagueUpdate()) << "nothing left to show";
    put("rank");
    EXPECT_FALSE(pop->PriorityPopupLeagueUpdate());
    EXPECT_FALSE(Zarn::SGData::HasKey(AutoPopPageManager::kLeagueUpdateKey, Zarn::SGData::DataScope::Game));
}

} // namespace
