#include "game/missions/battle/pop_page_clgsc.h"

#include "game/battle/result/fight_status_data_mgr.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/data/local/sg_data.h"
#include "game/data/profile_fixture.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <gtest/gtest.h>

namespace {

using ZarnGUI::PopPage_CLGSC;

// The fixture's clock stands at Monday 2023-11-13 12:00 in a zone of UTC.
class BattleActivityPages : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        WriteConfig("appCfg", R"({"CloseDefer_LTA": 3600})");
        WriteConfig("battleActivityBoxMap", R"({"CLG_SC": 421})");
        WriteConfig("battleActivityStageRwd", R"({"CLG_SC": {"2": {"JB": 800}, "4": {"ZS": 20}, "6": {"JB": 2000}}})");
        WriteConfig("battleActivityTicket", R"({"CLG_SC": {"ff": 1, "pri": "JB:1000", "suc": 6, "fai": 3}})");
        std::string levels;
        for (int level = 1; level <= 6; ++level)
            levels += (level > 1 ? "," : "") + std::string("\"") + std::to_string(level) + R"(": {"LT_Num": )" +
                      std::to_string(4 * level) + R"(, "JB_Num": )" + std::to_string(400 * level) + R"(, "XP_Num": )" +
                      std::to_string(20 * level) + "}";
        WriteConfig("modeChestReward", "{\"421\": {" + levels + "}}");
    }
    PopPage_CLGSC& Page() {
        engine::GameObject& object = engine::GameObject::Create("PopPage_CLGSC");
        object.AddComponent<Zarn::RootModelView>();
        return object.AddComponent<PopPage_CLGSC>();
    }
    static void Run(const char* record) {
        Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->LoadProfile(
            engine::Json::Parse(std::string(R"({"CLG_SC": )") + record + "}"));
    }
};

TEST_F(BattleActivityPages, ADeferredChestIsReceivedEvenWhileTheNextPeriodIsAnnounced) {
    // Period 1 ended half an hour ago; period 2 opens at 14:00 and is announced already.
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "11/13/2023 07:00:00", "h": 4.5, "p": 0},
                                                       {"id": 2, "s": "11/13/2023 14:00:00", "h": 4, "p": 24}]})");
    Run(R"({"st": 1, "prd": 1, "suc": 1})");
    PopPage_CLGSC& page = Page();
    page.Refresh();
    EXPECT_EQ(page.State(), PopPage_CLGSC::kStateChestDue);
    EXPECT_TRUE(page.HideCloseBtn());
    EXPECT_EQ(page.CurWin(), 1);
}

TEST_F(BattleActivityPages, AFinishedEventWithNothingToReceiveCanBeLeft) {
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "11/13/2023 07:00:00", "h": 4.5, "p": 0}]})");
    Run(R"({"st": 1, "prd": 1, "suc": 1})");
    PopPage_CLGSC& page = Page();
    page.Refresh();
    ASSERT_TRUE(page.HideCloseBtn());
    EXPECT_FALSE(page.Des().empty()) << "the chest waits: the mode is still told";
    // The grace time runs out while the page stands at its chest.
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "11/13/2023 06:00:00", "h": 4.5, "p": 0}]})");
    page.OnTapReceive();
    EXPECT_FALSE(page.HideCloseBtn());
    EXPECT_TRUE(page.IsActivityFinish());
    EXPECT_NE(page.State(), PopPage_CLGSC::kStateChestDue);
    EXPECT_TRUE(page.Des().empty()) << "an event that is over pitches no run";
}

TEST_F(BattleActivityPages, AtTheChestsHighestLevelTheNextWinAddsNothing) {
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 3, "s": "11/13/2023 08:00:00", "h": 14, "p": 0}]})");
    Run(R"({"st": 1, "prd": 3, "suc": 6})");
    PopPage_CLGSC& page = Page();
    page.Refresh();
    ASSERT_EQ(page.State(), PopPage_CLGSC::kStateChestDue);
    EXPECT_EQ(page.Chest().CurGold(), 2400);
    EXPECT_EQ(page.Chest().NextGold(), 0);
    EXPECT_EQ(page.Chest().NextBp(), 0);
    EXPECT_EQ(page.Chest().NextChip(), 0);

    EXPECT_FALSE(page.Chest().HasNext());

    // One level below, the next win adds the difference to the highest level.
    Run(R"({"st": 1, "prd": 3, "suc": 5, "fai": 2})");
    page.Refresh();
    ASSERT_EQ(page.State(), PopPage_CLGSC::kStateJoined);
    EXPECT_EQ(page.Chest().CurGold(), 2000);
    EXPECT_EQ(page.Chest().NextGold(), 400);
    EXPECT_TRUE(page.Chest().HasNext());

    // The third loss ends the run there: no win can come, so none is promised.
    Run(R"({"st": 1, "prd": 3, "suc": 5, "fai": 3})");
    page.Refresh();
    ASSERT_EQ(page.State(), PopPage_CLGSC::kStateChestDue);
    EXPECT_EQ(page.Chest().CurGold(), 2000);
    EXPECT_EQ(page.Chest().NextGold(), 0);
    EXPECT_FALSE(page.Chest().HasNext());
}

TEST_F(BattleActivityPages, BeforeTheFirstWinTheRunHoldsTheLowestChestAndTheFirstWinAddsNothing) {
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 3, "s": "11/13/2023 08:00:00", "h": 14, "p": 0}]})");
    // No win yet: the chest paid now is the lowest level, and the first win keeps it there.
    Run(R"({"st": 1, "prd": 3, "suc": 0})");
    PopPage_CLGSC& page = Page();
    page.Refresh();
    ASSERT_EQ(page.State(), PopPage_CLGSC::kStateJoined);
    EXPECT_EQ(page.Chest().CurGold(), 400);
    EXPECT_EQ(page.Chest().NextGold(), 0);
    EXPECT_FALSE(page.Chest().HasNext());

    // From the first win on, each win lifts the chest a level.
    Run(R"({"st": 1, "prd": 3, "suc": 1})");
    page.Refresh();
    EXPECT_EQ(page.Chest().CurGold(), 400);
    EXPECT_EQ(page.Chest().NextGold(), 400);
    EXPECT_TRUE(page.Chest().HasNext());
}

TEST_F(BattleActivityPages, AnEventOverWithItsChestUnopenedPromisesNoNextWin) {
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "11/13/2023 07:00:00", "h": 4.5, "p": 0}]})");
    Run(R"({"st": 1, "prd": 1, "suc": 1})");
    PopPage_CLGSC& page = Page();
    page.Refresh();
    ASSERT_EQ(page.State(), PopPage_CLGSC::kStateChestDue);
    EXPECT_EQ(page.Chest().NextGold(), 0);
    EXPECT_FALSE(page.Chest().HasNext());
}

} // namespace

namespace {

// The result of a won battle tells what the win adds to the activity's chest: the next level's
// content less the current one's, the level being the run's wins before the battle.
TEST_F(BattleActivityPages, AWonScoreChallengePreviewsWhatTheWinAddsToTheChest) {
    using Data = Zarn::FightStatusDataMgr;
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 1, "s": "11/13/2023 07:00:00", "h": 10, "p": 0}]})");
    Run(R"({"st": 1, "prd": 1, "suc": 2})");
    const std::string battle = R"({"GameMode": "CLG_SC", "idMap": {"1": "x"}, "Players": {"1": {"act": "", "c": 1}}})";
    Data::BeginNewBattle();
    Data::StartBattle();
    Data::AnalyseGameResult(engine::Json::Parse(R"({"#Win": -1})").AsDict(), battle);
    EXPECT_FALSE(Data::IsChestUpgrade()) << "a loss adds nothing";
    Data::BeginNewBattle();
    Data::StartBattle();
    Data::AnalyseGameResult(engine::Json::Parse(R"({"#Win": 1})").AsDict(), battle);
    ASSERT_TRUE(Data::IsChestUpgrade());
    EXPECT_EQ(Data::ChestIncreaseGold(), 400);
    EXPECT_EQ(Data::ChestIncreaseBlueprint(), 4);
    EXPECT_EQ(Data::ChestIncreaseChip(), 20);

    // A run holds the chest's lowest level from its start: its first win adds nothing to it, as
    // the page's chest and the chest received stay at that level.
    Run(R"({"st": 1, "prd": 1, "suc": 0})");
    Data::BeginNewBattle();
    Data::StartBattle();
    Data::AnalyseGameResult(engine::Json::Parse(R"({"#Win": 1})").AsDict(), battle);
    EXPECT_FALSE(Data::IsChestUpgrade()) << "the first win leaves the chest at its lowest level";
    ASSERT_TRUE(Data::IsChestHeld()) << "the result names the chest the run keeps";
    EXPECT_EQ(Data::ChestIncreaseGold(), 400);
    EXPECT_EQ(Data::ChestIncreaseBlueprint(), 4);
    PopPage_CLGSC& page = Page();
    page.Refresh();
    const std::int32_t before = page.Chest().CurGold();
    Run(R"({"st": 1, "prd": 1, "suc": 1})");
    page.Refresh();
    EXPECT_EQ(page.Chest().CurGold(), before) << "the page's chest after the first win";

    // At the chest's highest level a win adds no gold: no preview.
    Run(R"({"st": 1, "prd": 1, "suc": 6})");
    Data::BeginNewBattle();
    Data::StartBattle();
    Data::AnalyseGameResult(engine::Json::Parse(R"({"#Win": 1})").AsDict(), battle);
    EXPECT_FALSE(Data::IsChestUpgrade());
    EXPECT_TRUE(Data::IsChestHeld()) << "the win keeps the chest at its top";
    EXPECT_EQ(Data::ChestIncreaseGold(), 2400);
    Data::BeginNewBattle();
    Data::StartBattle();
    Data::AnalyseGameResult(engine::Json::Parse(R"({"#Win": -1})").AsDict(), battle);
    EXPECT_FALSE(Data::IsChestHeld()) << "a loss names no chest";
}

// The page as the page manager brings it in.
struct ShownPage : PopPage_CLGSC {
    void BringIn() { OnBringIn(); }
    void FinishBringIn() { OnFinishBringIn(); }
};

// The words over the bar count the wins the bar shows: while it still fills to the last win,
// that win is not counted above it, and once the fill ends both show it.
TEST_F(BattleActivityPages, TheWinsOverTheBarFollowItsFill) {
    WriteConfig("limitedTimeActPeriod", R"({"CLG_SC": [{"id": 3, "s": "11/13/2023 08:00:00", "h": 14, "p": 0}]})");
    Run(R"({"st": 1, "prd": 3, "suc": 1})");
    engine::GameObject& object = engine::GameObject::Create("PopPage_CLGSC");
    object.AddComponent<Zarn::RootModelView>();
    auto& page = object.AddComponent<ShownPage>();
    page.Refresh();
    EXPECT_EQ(page.ProgressStr(), Zarn::LanguageManager::GetValue("StageCompleted", 1, 6));
    EXPECT_FLOAT_EQ(page.Progress(), 1.0f / 6.0f);

    // Back from the won battle: the page comes up a win back, and fills to it once it stands.
    Zarn::SGData::Put(PopPage_CLGSC::kWinMark, engine::Value(true), Zarn::SGData::DataScope::Game);
    page.BringIn();
    EXPECT_FLOAT_EQ(page.Progress(), 0.0f);
    EXPECT_EQ(page.ProgressStr(), Zarn::LanguageManager::GetValue("StageCompleted", 0, 6))
        << "the bar starts a win back, and so do the words";
    page.FinishBringIn();
    ASSERT_TRUE(page.IsPlayVictoryTween());
    page.Refresh();
    EXPECT_EQ(page.ProgressStr(), Zarn::LanguageManager::GetValue("StageCompleted", 0, 6))
        << "a refresh while the bar fills";
    page.StopVictoryTween();
    page.Refresh();
    EXPECT_EQ(page.ProgressStr(), Zarn::LanguageManager::GetValue("StageCompleted", 1, 6));
    EXPECT_FLOAT_EQ(page.Progress(), 1.0f / 6.0f);
}

} // namespace
