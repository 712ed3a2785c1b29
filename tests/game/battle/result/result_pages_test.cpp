// The result pages over a finished battle: the reward row a result gives, the chest the game
// server awards once an offline result is posted, and the rematch offer of a one-a-side battle.
#include "engine/base/json.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/pvp/pop_page_game_over_versus.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/battle/result/pop_page_game_over_map.h"
#include "game/battle/result/pop_page_game_over_vertical.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZarnGUI {
namespace {

using Zarn::FightStatusDataMgr;

const std::string kCampaign =
    R"({"GameMode": "Map_Duel", "MissionID": 2, "PosID": "p2", "idMap": {"1": "x"}, "Players": {"1": {"c": 1}}})";
const std::string kVersus = R"({"GameMode": "PVP_1v1", "idMap": {"1": "x"}, "Players": {"1": {"c": 1}}})";

class ResultPagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        WriteConfig("expData", R"({"1": 0, "2": 100, "3": 250})");
        WriteConfig("expSource", "{}");
        AddPage("PopPage_GameOverMap", "ZarnGUI::PopPage_GameOverMap");
        AddPage(PopPage_GameOverVersus::kPageName, "ZarnGUI::PopPage_GameOverVersus");
        AddPage("PopPage_GameOverLimitActivity", "ZarnGUI::PopPage_GameOverLimitActivity");
        AddPage("PopPage_GameOverLtGenVictor", "ZarnGUI::PopPage_GameOverLtGenVictor");
        AddPage(PopPage_GameOverLevelChallenge::kPageName, "ZarnGUI::PopPage_GameOverLevelChallenge");
        engine::GameObject& battle = engine::GameObject::Create("Battle");
        battle.AddComponent<Zarn::BattleManager>().SetIsFinished(true);
        field = &battle.AddComponent<Zarn::BattlefieldMgr>();
    }
    void TearDown() override {
        Zarn::GameRoomMgr::Inst()->ClearGameMode();
        FightStatusDataMgr::BeginNewBattle();
        FightStatusDataMgr::StartBattle();
        SpendingFixture::TearDown();
    }

    static void Result(const std::string& result, const std::string& data) {
        FightStatusDataMgr::BeginNewBattle();
        FightStatusDataMgr::StartBattle();
        FightStatusDataMgr::AnalyseGameResult(engine::Json::Parse(result).AsDict(), data);
    }
    template <typename Page>
    static Page* Show(const std::string& name) {
        return dynamic_cast<Page*>(PageMgr::ShowPopPage(name));
    }
    /// Each reward as "id: label amount".
    static std::vector<std::string> Row(PopPage_GameOverPage& page) {
        std::vector<std::string> row;
        for (int i = 0; i < page.Bounds().Count(); ++i) {
            const auto item = page.Bounds().GetItem(i);
            row.push_back(item->resId + ": " + item->TopText() + " " + item->RewardNum());
        }
        return row;
    }
    Zarn::PlayerAgent& Seat(const char* name, bool myself, bool computer) {
        auto& agent = engine::GameObject::Create(name).AddComponent<Zarn::PlayerAgent>();
        agent.IsMyself = myself;
        agent.IsVirtual = computer;
        field->AllPlayers.emplace_back(&agent);
        return agent;
    }

    Zarn::BattlefieldMgr* field = nullptr;
};

// The share of gold a battle pays is its win bonus when it was won, and its battle pay when it was
// lost (a lost versus battle pays one too); the kills' gold is what the whole leaves over it.
// Every other cell is named above its number by what it is, so that no picture stands alone.
TEST_F(ResultPagesTest, TheGoldCellsSayWhatTheGoldIsForWhateverTheOutcome) {
    struct Case {
        const char* result;
        std::vector<std::string> row;
    };
    for (const Case& c : {
             Case{R"({"#Win": 1, "gold": 50, "vicGold": 20})", {"gold: WinBonus +20", "gold: Kill +30"}},
             Case{R"({"#Win": -1, "gold": 30, "vicGold": 30, "exp": 15})", {"gold: BattlePay +30", "exp: Exp +15"}},
             Case{R"({"#Win": -1, "gold": 10, "vicGold": -1})", {"gold: BattlePay DailyRewardLimit", "gold: Kill +10"}},
             Case{R"({"#Win": 0, "gold": 40, "vicGold": 0})", {"gold: Kill +40"}},
             Case{R"({"#Win": 1, "gold": 20, "vicGold": 20, "diamond": 5, "#Medal": -2})",
                  {"medal: Medal -2", "gold: WinBonus +20"}},
             Case{R"({"#Win": 1, "gold": 30, "vicGold": -1})", {"gold: WinBonus DailyRewardLimit", "gold: Kill +30"}},
             Case{R"({"#Win": 1, "#ChampionsLeagueScore": 3})", {"championsLeagueScore: KnockOutScore +3"}},
         }) {
        Result(c.result, kCampaign);
        auto* page = Show<PopPage_GameOverHorizontal>("PopPage_GameOverMap");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Row(*page), c.row) << c.result;
        PageMgr::Hide("PopPage_GameOverMap", false, true);
    }
}

// The kills' gold of a sweep is the balloons', of an air raid the ground targets'; elsewhere it is
// the planes'.
TEST_F(ResultPagesTest, TheKillsGoldIsNamedAfterWhatTheModeShootsDown) {
    const std::string win = R"({"#Win": 1, "gold": 50, "vicGold": 20})";
    for (const auto& [mode, label] : std::vector<std::pair<std::string, std::string>>{
             {"Map_Sweep", "KillBalloons"}, {"Map_AirRaid", "KillGroundTargets"}, {"Map_Blitz", "Kill"}}) {
        Result(win, R"({"GameMode": ")" + mode +
                        R"(", "MissionID": 2, "PosID": "p2", "idMap": {"1": "x"}, "Players": {"1": {"c": 1}}})");
        auto* page = Show<PopPage_GameOverHorizontal>("PopPage_GameOverMap");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Row(*page), (std::vector<std::string>{"gold: WinBonus +20", "gold: " + label + " +30"})) << mode;
        PageMgr::Hide("PopPage_GameOverMap", false, true);
    }
}

// A lost campaign battle says what lost it when the game knows: a crash before anything else,
// then the cause the mode noted first; a won one, or a loss of no known cause, says nothing.
TEST_F(ResultPagesTest, ALostBattleNamesWhatLostIt) {
    using Cause = FightStatusDataMgr::LossCause;
    struct Case {
        const char* result;
        bool crashed;
        std::vector<Cause> noted;
        const char* key;
    };
    for (const Case& c : {
             Case{R"({"#Win": -1})", false, {}, ""},
             Case{R"({"#Win": -1})", false, {Cause::Surrendered}, "ResultSurrendered"},
             Case{R"({"#Win": -1})", false, {Cause::TimeUp, Cause::ShotDown}, "ResultTimeUp"},
             Case{R"({"#Win": -1})", true, {Cause::ShotDown}, "ResultCrashed"},
             Case{R"({"#Win": 1})", true, {Cause::ShotDown}, ""},
         }) {
        Result(c.result, kCampaign);
        if (c.crashed)
            FightStatusDataMgr::NotePlayerCrash();
        for (const Cause cause : c.noted)
            FightStatusDataMgr::NoteLoss(cause);
        auto* page = Show<PopPage_GameOverMap>("PopPage_GameOverMap");
        ASSERT_NE(page, nullptr);
        const std::string expected = *c.key ? Zarn::LanguageManager::GetValue(c.key) : std::string();
        EXPECT_EQ(page->Cause(), expected) << c.key;
        PageMgr::Hide("PopPage_GameOverMap", false, true);
    }
}

// The server puts a won battle's chest into a slot when the result is posted, after the page
// came up: its answer fills the chest in at the head of the row, or says that no slot was free.
TEST_F(ResultPagesTest, TheChestTheServerAwardsJoinsTheRowAtItsHead) {
    Result(R"({"#Win": 1, "gold": 90, "vicGold": 90, "exp": 40})", kCampaign);
    auto* page = Show<PopPage_GameOverHorizontal>("PopPage_GameOverMap");
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> before{"gold: WinBonus +90", "exp: Exp +40"};
    ASSERT_EQ(Row(*page), before) << "no chest is guessed before the server has awarded one";

    EXPECT_FALSE(FightStatusDataMgr::ReadAwardedChest(*engine::Json::Parse(R"({"gold": 90})").AsDict()))
        << "an answer without a chest changes nothing";
    ASSERT_TRUE(FightStatusDataMgr::ReadAwardedChest(*engine::Json::Parse(R"({"#Box": 201, "boxLev": 2})").AsDict()));
    page->ShowAwardedChest();
    std::vector<std::string> row = Row(*page);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0], "chest_201: ChestName_201 +1");
    EXPECT_EQ(page->Bounds().GetItem(0)->boxLevel, 2);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.end()), before) << "the rest keep their order";
    EXPECT_EQ(page->BoundsTip(), "");

    ASSERT_TRUE(FightStatusDataMgr::ReadAwardedChest(*engine::Json::Parse(R"({"#Box": -1})").AsDict()));
    page->ShowAwardedChest();
    EXPECT_EQ(Row(*page)[0], ": ChestFull ");
    EXPECT_EQ(page->Bounds().GetItem(0)->IconName(), "RW_Icon_NOChest");
    Frames(20, 0.05);
}

// A one-a-side battle offers a rematch; against a computer pilot there is no one to ask, and the
// page does not say that the opponent has left. A player who did leave is named as gone.
TEST_F(ResultPagesTest, NoRematchIsOfferedAgainstAComputerPilot) {
    Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::PVP_1v1);
    Seat("me", true, false);
    Zarn::PlayerAgent& opponent = Seat("opponent", false, true);
    Result(R"({"#Win": 0, "gold": 0, "vicGold": 0, "exp": 25})", kVersus);
    auto* page = Show<PopPage_GameOverVersus>(PopPage_GameOverVersus::kPageName);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Result(), "Result_Planish") << "a draw says so";
    EXPECT_FALSE(page->RematchVisible());
    EXPECT_EQ(page->RematchTip(), "");
    Frames(5, 0.05);
    EXPECT_EQ(page->RematchTip(), "") << "nor later";
    PageMgr::Hide(PopPage_GameOverVersus::kPageName, false, true);

    opponent.IsVirtual = false;
    page = Show<PopPage_GameOverVersus>(PopPage_GameOverVersus::kPageName);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RematchVisible());
    EXPECT_EQ(page->RematchTip(), "OppLeft") << "a player no longer in the room";
}

// A versus battle is won or lost as its banner says, not a mission completed or failed.
TEST_F(ResultPagesTest, TheVersusOutcomeIsAVictoryOrADefeat) {
    Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::PVP_1v1);
    for (const auto& [result, text] :
         {std::pair{R"({"#Win": 1})", "Result_Win"}, std::pair{R"({"#Win": -1})", "Result_Lose"}}) {
        Result(result, kVersus);
        auto* page = Show<PopPage_GameOverVersus>(PopPage_GameOverVersus::kPageName);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Result(), text);
        PageMgr::Hide(PopPage_GameOverVersus::kPageName, false, true);
    }
    Zarn::GameRoomMgr::Inst()->SetGameMode(Zarn::GameMode::Map_Duel);
    Result(R"({"#Win": 1})", kCampaign);
    auto* map = Show<PopPage_GameOverHorizontal>("PopPage_GameOverMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Result(), "Result_MapComplete") << "a campaign battle is still a mission";
}

// The activity pages list only what a win adds to the event chest; without it they say there is
// nothing, but a won officer's stage still pays on the map and the page says so.
TEST_F(ResultPagesTest, TheActivityPagesTellTheChestsGainOrWhereTheRewardWaits) {
    Result(R"({"#Win": -1, "gold": 60, "#TeammateScore": 1, "#OpponentScore": 5})",
           R"({"GameMode": "CLG_SC", "idMap": {"1": "x"}, "Players": {"1": {"c": 2}}})");
    auto* rush = Show<PopPage_GameOverLimitActivity>("PopPage_GameOverLimitActivity");
    ASSERT_NE(rush, nullptr);
    EXPECT_EQ(rush->Score(), "1:5");
    EXPECT_EQ(rush->SubTitle(), Zarn::LanguageManager::GetValue("CLG_SC"));
    EXPECT_FALSE(rush->HasBounds());
    EXPECT_TRUE(Row(*rush).empty()) << "the battle's own gold is not the chest's";
    EXPECT_EQ(rush->BoundsTip(), Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
    EXPECT_FALSE(rush->ShowHelp());
    PageMgr::HideAllPopPage();

    WriteConfig("battleActivityBoxMap", R"({"LtGenVictor": 403})");
    WriteConfig("modeChestReward", "{}");
    WriteConfig("battleActivityStageRwd", "{}");
    WriteConfig("battleActivityTicket", "{}");
    Result(R"({"#Win": 1})", R"({"GameMode": "LtGenVictor", "idMap": {"1": "x"}, "Players": {"1": {"c": 2}}})");
    auto* victor = Show<PopPage_GameOverLtGenVictor>("PopPage_GameOverLtGenVictor");
    ASSERT_NE(victor, nullptr);
    EXPECT_EQ(victor->BoundsTip(), Zarn::LanguageManager::GetValue("BackMapToReceiveBounds"));
}

// A paid tier's battle names the tier and the score; a win lists what it adds to the tier's chest
// (the first win, which only reaches the chest the run held from its start, lists what that chest
// holds: never "no rewards" for a win), and a loss gives no hints, since the tier's losses are
// counted against its run.
TEST_F(ResultPagesTest, APaidTiersBattleShowsTheTierAndWhatItsChestGains) {
    WriteConfig("battleActivityBoxMap", R"({"C_2v2": 411})");
    WriteConfig("modeChestReward", R"({"411": {"1": {"JB_Num": 400, "LT_Num": 4, "XP_Num": 20},
                                               "2": {"JB_Num": 700, "LT_Num": 6, "XP_Num": 30}}})");
    WriteConfig("battleActivityStageRwd", "{}");
    WriteConfig("battleActivityTicket", "{}");
    const auto wins = [](int count) {
        Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>()->LoadProfile(
            engine::Json::Parse(R"({"C_2v2": {"st": 2, "suc": )" + std::to_string(count) + "}}"));
    };
    const std::string tier =
        R"({"GameMode": "PVP_2v2", "idMap": {"1": "x"}, "Players": {"1": {"c": 1, "act": "C_2v2"}}})";
    wins(0);
    Result(R"({"#Win": 1, "#TeammateScore": 4, "#OpponentScore": 2})", tier);
    auto* first = Show<PopPage_GameOverLevelChallenge>(PopPage_GameOverLevelChallenge::kPageName);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasBounds()) << "the run keeps the lowest chest it held from its start";
    EXPECT_EQ(first->UpgradeTitle(), Zarn::LanguageManager::GetValue("ResultChestHeld"));
    ASSERT_FALSE(Row(*first).empty());
    EXPECT_EQ(first->Bounds().GetItem(0)->resId, "gold");
    EXPECT_EQ(first->Bounds().GetItem(0)->RewardNum(), "400") << "what the chest holds, not a gain";
    EXPECT_EQ(first->BoundsTip(), "");
    PageMgr::HideAllPopPage();

    wins(1);
    Result(R"({"#Win": 1, "#TeammateScore": 4, "#OpponentScore": 2})", tier);
    auto* won = Show<PopPage_GameOverLevelChallenge>(PopPage_GameOverLevelChallenge::kPageName);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->SubTitle(), Zarn::LanguageManager::GetValue("BATitle_C_2v2"));
    EXPECT_EQ(won->Score(), "4:2");
    EXPECT_EQ(won->ReputationText().rfind(Zarn::LanguageManager::GetValue("ReputationScore"), 0), 0u);
    EXPECT_TRUE(won->HasBounds());
    EXPECT_EQ(won->UpgradeTitle(), Zarn::LanguageManager::GetValue("ResultChestUpgrade"));
    ASSERT_FALSE(Row(*won).empty());
    EXPECT_EQ(won->Bounds().GetItem(0)->resId, "gold");
    EXPECT_EQ(won->Bounds().GetItem(0)->RewardNum(), "+300");
    EXPECT_EQ(won->BoundsTip(), "");
    PageMgr::HideAllPopPage();

    Result(R"({"#Win": -1, "#TeammateScore": 1, "#OpponentScore": 5})", tier);
    auto* lost = Show<PopPage_GameOverLevelChallenge>(PopPage_GameOverLevelChallenge::kPageName);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->Score(), "1:5");
    EXPECT_FALSE(lost->HasBounds());
    EXPECT_TRUE(Row(*lost).empty());
    EXPECT_FALSE(lost->ShowHelp());
    EXPECT_EQ(lost->BoundsTip(), Zarn::LanguageManager::GetValue("GetNoVictoryBonus"));
}

// The hints under a lost battle speak of what lost it: a crash of height, not of missiles, and a
// battle given up of nothing.
TEST(FailHintsTest, TheHintsFollowWhatLostTheBattle) {
    using Cause = FightStatusDataMgr::LossCause;
    struct Case {
        bool crashed;
        Cause cause;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {true, Cause::None, {"BattleEndHelp_4", "BattleEndHelp_3"}},
        {true, Cause::ShotDown, {"BattleEndHelp_4", "BattleEndHelp_3"}},
        {false, Cause::ShotDown, {"BattleEndHelp_1", "BattleEndHelp_2", "BattleEndHelp_3"}},
        {false, Cause::TimeUp, {"BattleEndHelp_2", "BattleEndHelp_3"}},
        {false, Cause::Surrendered, {}},
        {true, Cause::Surrendered, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        for (const auto& hint : PopPage_GameOverPage::FailHints(c.crashed, c.cause))
            labels.emplace_back(hint.label);
        EXPECT_EQ(labels, c.labels) << "crashed " << c.crashed << ", cause " << static_cast<int>(c.cause);
    }
}

} // namespace
} // namespace ZarnGUI
