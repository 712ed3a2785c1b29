/*
 * Feeds battle results and battle data as JSON to the static FightStatusDataMgr and checks what it
 * reads from them, then which banner and page FightFinishPageController picks. BeginNewBattle
 * followed by StartBattle clears the previous result, and AnalyseGameResult fills in the new one.
 * The manager's state outlives a test, so most tests run that pair first. For a territory battle
 * the controller also depends on this state, because the side comes from the last analysed data.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/result/fight_finish_page_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/sg_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Zarn;

std::shared_ptr<engine::ValueDict> ResultOf(const std::string& json) {
    return engine::Json::Parse(json).AsDict();
}

// One player, whose "c" of 2 is read as the blue camp. Since there is nobody else, the battle does
// not count as a group battle.
const std::string kCampaignData =
    R"({"GameMode": "Map_Defence", "MissionID": 2, "PosID": "p7", "idMap": {"1": "x"}, "Players": {"1": {"act": "", "c": 2}}})";

// Clears the Game scope on both sides of a test, because each analysis may leave its note about
// the last battle there. It does not reset FightStatusDataMgr itself.
class FightStatusDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override { SGData::GetDataDic(SGData::DataScope::Game).Clear(); }
    void TearDown() override { SGData::GetDataDic(SGData::DataScope::Game).Clear(); }
};

TEST_F(FightStatusDataMgrTest, TheOutcomeComesFromWinWhateverItsForm) {
    struct Case {
        const char* result;
        GameResult expected;
    };
    // Only 1 wins and only -1 loses, as a number or as text. Everything else is a draw: 0, an
    // unknown 2, a missing key and text that is no number.
    for (const Case& c : {Case{R"({"#Win": 1})", GameResult::Win}, Case{R"({"#Win": -1})", GameResult::Lose},
                          Case{R"({"#Win": "-1"})", GameResult::Lose}, Case{R"({"#Win": 0})", GameResult::Planish},
                          Case{R"({"#Win": 2})", GameResult::Planish}, Case{R"({})", GameResult::Planish},
                          Case{R"({"#Win": "abc"})", GameResult::Planish}}) {
        FightStatusDataMgr::BeginNewBattle();
        FightStatusDataMgr::StartBattle();
        FightStatusDataMgr::AnalyseGameResult(ResultOf(c.result), kCampaignData);
        EXPECT_EQ(FightStatusDataMgr::GameResult(), c.expected) << c.result;
    }
}

TEST_F(FightStatusDataMgrTest, ReadsTheRewardsAndWhereTheBattleWas) {
    FightStatusDataMgr::BeginNewBattle();
    FightStatusDataMgr::StartBattle();
    FightStatusDataMgr::AnalyseGameResult(
        ResultOf(R"({"gold": "320", "vicGold": 100, "exp": 0, "#Box": 3012, "boxLev": 2, "moneyT": 50, "en": 1})"),
        kCampaignData);
    EXPECT_EQ(FightStatusDataMgr::RewardGold(), 320) << "a number given as text is read";
    EXPECT_EQ(FightStatusDataMgr::VictoryGold(), 100);
    EXPECT_EQ(FightStatusDataMgr::RewardChestId(), 3012);
    EXPECT_EQ(FightStatusDataMgr::BoxLevel(), 2);
    // The result does carry a moneyT of 50, so the 0 shows that it is held back outside a group
    // battle, not that it was absent.
    EXPECT_EQ(FightStatusDataMgr::RewardMoneyT(), 0) << "no team, no team money";
    EXPECT_FALSE(FightStatusDataMgr::IsGroupBattle()) << "a group of one is no group battle";
    EXPECT_EQ(FightStatusDataMgr::GameMode(), GameMode::Map_Defence);
    EXPECT_EQ(FightStatusDataMgr::MissionID(), 2);
    EXPECT_EQ(FightStatusDataMgr::MapPosId(), "p7");
    EXPECT_EQ(FightStatusDataMgr::PlayerCamp(), Camp::Blue);

    // A second analysis needs no new battle before it: it replaces the mode read above. The text
    // "301" is not converted to a number and looked up, so the mode becomes Null.
    FightStatusDataMgr::AnalyseGameResult(ResultOf(R"({"#Win": 1})"), R"({"GameMode": "301", "MissionID": 1})");
    EXPECT_EQ(FightStatusDataMgr::GameMode(), GameMode::Null) << "only a member's name names a mode";
    // Neither a null result nor unreadable data throws. The outcome goes from the Win of the call
    // above to Planish, so a null result is still analysed rather than skipped.
    FightStatusDataMgr::AnalyseGameResult(nullptr, "not json");
    EXPECT_EQ(FightStatusDataMgr::RewardGold(), 0) << "no result object reads as an empty one";
    EXPECT_EQ(FightStatusDataMgr::GameResult(), GameResult::Planish);
}

TEST_F(FightStatusDataMgrTest, ANewBattleResetsTheLastResultButTheShownOneStays) {
    FightStatusDataMgr::BeginNewBattle();
    FightStatusDataMgr::StartBattle();
    FightStatusDataMgr::AnalyseGameResult(ResultOf(R"({"gold": 500, "#Win": 1})"), kCampaignData);
    // StartBattle on its own leaves the result alone; it resets only when BeginNewBattle has come
    // before it.
    FightStatusDataMgr::StartBattle();
    EXPECT_EQ(FightStatusDataMgr::RewardGold(), 500) << "the result being shown is not wiped";
    // The next battle begins: its start resets, so a lost battle shows nothing of the last win.
    FightStatusDataMgr::BeginNewBattle();
    FightStatusDataMgr::StartBattle();
    EXPECT_EQ(FightStatusDataMgr::RewardGold(), 0);
    // The outcome reads Win before anything is analysed, so a Win alone does not tell that a
    // battle was settled.
    EXPECT_EQ(FightStatusDataMgr::GameResult(), GameResult::Win);
    EXPECT_EQ(FightStatusDataMgr::GameMode(), GameMode::Null);
}

TEST_F(FightStatusDataMgrTest, TheLastBattleIsNotedForTheMap) {
    // SetUp emptied the Game scope, so the note can only come from this analysis; nobody has to
    // ask for it separately.
    FightStatusDataMgr::AnalyseGameResult(ResultOf(R"({"#Win": 1})"), kCampaignData);
    EXPECT_EQ(SGData::GetString("Mark_LastBattleInfo", {}, SGData::DataScope::Game),
              "GameMode = Map_Defence, ActMode = None");
}

TEST(FightFinishPageController, BannerAndPageFollowTheMode) {
    struct Case {
        GameMode context;
        GameMode result;
        GameResult outcome;
        const char* banner;
    };
    // The same Planish is a draw between players but a failed campaign stage. With a Null context
    // the result's mode still counts: DrGhost gives GAMEOVER where Null gives the campaign's
    // words.
    for (const Case& c : {Case{GameMode::PVP_1v1, GameMode::PVP_1v1, GameResult::Planish, "Result_Planish"},
                          Case{GameMode::Map_Defence, GameMode::Map_Defence, GameResult::Planish, "Result_MapFailed"},
                          Case{GameMode::Map_Defence, GameMode::Map_Defence, GameResult::Win, "Result_MapComplete"},
                          Case{GameMode::Null, GameMode::Null, GameResult::Lose, "Result_MapFailed"},
                          Case{GameMode::Null, GameMode::DrGhost, GameResult::Planish, "GAMEOVER"},
                          Case{GameMode::CLG_SC, GameMode::CLG_SC, GameResult::Win, "Result_Win"}})
        EXPECT_EQ(FightFinishPageController::BannerTextKey(c.context, c.result, c.outcome), c.banner);
    // The result pages follow the banner's words: a class challenge's win is a victory, a
    // campaign stage's a completed mission.
    EXPECT_TRUE(FightFinishPageController::NamesTheOutcome(GameMode::CLG_SC));
    EXPECT_FALSE(FightFinishPageController::NamesTheOutcome(GameMode::Map_Defence));
    // A territory battle names the side: red took the region or failed to, blue held it or lost it.
    struct Side {
        int camp;
        GameResult outcome;
        const char* banner;
    };
    // Camp 1 attacks and camp 2 defends. Anything short of a win fails the attacker, so a draw
    // gives Status_OccupyFailed; camp 0 has no side and gets an empty key.
    for (const Side& s :
         {Side{1, GameResult::Win, "Status_OccupySuccess"}, Side{1, GameResult::Planish, "Status_OccupyFailed"},
          Side{2, GameResult::Win, "Status_DefendSuccess"}, Side{2, GameResult::Lose, "Status_DefendFailed"},
          Side{0, GameResult::Win, ""}}) {
        FightStatusDataMgr::BeginNewBattle();
        FightStatusDataMgr::StartBattle();
        // The analysed result is a win in each case, while the outcome is passed to BannerTextKey
        // by hand. Only the camp is taken from here: camp 1 with Planish reads as failed despite
        // the stored win.
        FightStatusDataMgr::AnalyseGameResult(
            ResultOf(R"({"#Win": 1})"),
            R"({"GameMode": "Territory", "idMap": {"1": "x"}, "Players": {"1": {"act": "", "c": )" +
                std::to_string(s.camp) + "}}}");
        EXPECT_EQ(FightFinishPageController::BannerTextKey(GameMode::Territory, GameMode::Territory, s.outcome),
                  s.banner)
            << "camp " << s.camp;
    }
    // A battle settled without a fight names the side in its data map.
    FightStatusDataMgr::BeginNewBattle();
    FightStatusDataMgr::StartBattle();
    // There are no players to give a camp here, so IsAttacker false makes the player the defender.
    FightStatusDataMgr::AnalyseGameResult(ResultOf(R"({"#Win": -1})"),
                                          R"({"Battle": {"Territory": 1001, "IsWin": false, "IsAttacker": false}})");
    EXPECT_EQ(FightFinishPageController::BannerTextKey(GameMode::Null, GameMode::Territory, GameResult::Lose),
              "Status_DefendFailed");
    EXPECT_EQ(FightFinishPageController::OverPageName(GameMode::Map_Spy, ActMode::None), "PopPage_GameOverMap");
    EXPECT_EQ(FightFinishPageController::OverPageName(GameMode::PVP_1v1, ActMode::C_2v2),
              "PopPage_GameOverLevelChallenge");
    // An empty name means that no result page belongs to the modes.
    EXPECT_EQ(FightFinishPageController::OverPageName(GameMode::Null, ActMode::None), "");
}

} // namespace
