/*
 * Drives the champions league's stake pages, boards and history pop-ups through whole scenarios,
 * with page templates, config tables and replies given as text. The fixture builds the UI roots,
 * writes the configs, sets the server clock inside a season's group stage and signs the player in.
 * A test then typically opens a page by name, feeds it a table of battle records, stakes or a
 * reply, and reads back the texts, rows and flags it would show. One helper derives battle ids and
 * stages from a series number, so stakes and lookups can refer to the same battles by number.
 */
#include "game/league/board/cl_bracket.h"
#include "game/league/board/pop_page_champions_finals_competition.h"
#include "game/league/board/pop_page_champions_group_competition.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/fame/pop_page_champions_history.h"
#include "game/league/fame/pop_page_champions_reward_show.h"
#include "game/league/stake/pop_page_champions_rank_one_stake.h"
#include "game/league/stake/pop_page_champions_round_stake.h"
#include "game/league/stake/pop_page_champions_stake_record.h"
#include "game/league/stake/pop_page_select_stake_glod.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/xml_element.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/reflect/convert.h"
#include "engine/tween/tweens.h"
#include "game/battle/pvp/pop_page_versus.h"
#include "game/core/time/time_formatter.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "tests/game/data/profile_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ZarnGUI {
namespace {

using Zarn::CLGroup;
using Zarn::CLGroupTable;
using Zarn::LanguageManager;

// A season whose group stage opens on Monday 2023-11-20, three battles a day from the start of the
// player's daily window, finals on Thursday and Friday.
constexpr const char* kSeason = R"({"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-26 23:59:59",
  "finalization": {"startTime": "2023-11-13 00:00:00", "endTime": "2023-11-19 23:59:59",
    "startdaysInWeekly": [1, 2, 3, 4, 5, 6, 7],
    "timeOffsetsDaily": {"Global": [{"s": 12.0, "e": 13.0}], "China": [{"s": 12.0, "e": 13.0}]}},
  "groupCompetition": {"startTime": "2023-11-20 00:00:00", "endTime": "2023-11-22 23:59:59",
    "startdaysInWeekly": [1, 2], "battleTime": [0, 0.10, 0.20], "heraldLastTime": 30, "heraldEarlyTime": 10},
  "finalsCompetition": {"startTime": "2023-11-23 00:00:00", "endTime": "2023-11-24 23:59:59",
    "startdaysInWeekly": [4, 5], "battleTime": [0, 0.10], "heraldLastTime": 30, "heraldEarlyTime": 10}})";
// Eight hours in seconds, 8 * 3600. It goes into appCfg and is used again in the expected times,
// so pages and expectations shift by the same amount.
constexpr std::int64_t kServerZone = 28800;
/// 2023-11-20 10:00 on the league clock (UTC+8): the group stage runs, its first battle is ahead.
constexpr std::int64_t kGroupDayMorningMs = 1700445600000;
// The signed-in player. Tests use this id as a pilot where a page has to treat the player's own
// series differently.
constexpr std::int32_t kMe = 501;

// Expects a JSON object. Keys may be left out: a series whose pilots are not known yet is written
// without aId and dId.
std::shared_ptr<CLGroup> Record(const std::string& json) {
    return CLGroup::FromDictionary(engine::Json::Parse(json).AsDict());
}

/// The three rounds of a group-stage series in group A: first-round stage 8240x when `firstRound`.
void AddSeries(CLGroupTable& table, std::int32_t series, std::int32_t attacker, std::int32_t defender, int round1State,
               int round3State, bool finished = false, std::int32_t riser = 0, std::int32_t groupId = 0,
               bool firstRound = true, std::int32_t stageBase = 0) {
    // The tens digit of a stage is the series and the last digit the round: series 3 on base 82400
    // has the rounds 82431 to 82433. A nonzero stageBase takes precedence over firstRound, which
    // lets the finals use a base such as 22100.
    const std::int32_t stage = (stageBase != 0 ? stageBase : firstRound ? 82400 : 42200) + series * 10;
    for (int round = 1; round <= 3; ++round) {
        // Rounds 2 and 3 share round3State, so a series whose first battle is over while the
        // others wait is written as 7 and 0.
        const int state = round == 1 ? round1State : round3State;
        const std::string id = "cl1g" + std::to_string(groupId) + "s" + std::to_string(stage + round);
        // The battle number bId is what a stake names in StakeId: series 3, round 3, group 0 gives
        // 3 * 3 + 3 + 0 = 12. With finished set, gW and rs name the winner in all three rounds,
        // whatever state each round has; without it both stay 0.
        auto record =
            Record(R"({"id": ")" + id + R"(", "bId": )" + std::to_string(series * 3 + round + 100 * groupId) +
                   R"(, "group": )" + std::to_string(groupId) + R"(, "stg": )" + std::to_string(stage + round) +
                   R"(, "gm": 102, "state": )" + std::to_string(state) + R"(, "aId": )" + std::to_string(attacker) +
                   R"(, "aNm": "Pilot)" + std::to_string(attacker) + R"(", "aAv": "3", "aPl": "C01", "dId": )" +
                   std::to_string(defender) + R"(, "dNm": "Pilot)" + std::to_string(defender) +
                   R"(", "dAv": "4", "dPl": "C02", "gW": )" + std::to_string(finished ? riser : 0) + R"(, "rs": )" +
                   std::to_string(finished ? riser : 0) + R"(, "btm": 1800000000})");
        // A fatal assertion returns from this helper alone, which is why it has to return void.
        // The calling test goes on with the records stored so far.
        ASSERT_NE(record, nullptr);
        // Keyed by id, so adding the same group, stage and round again replaces the earlier record
        // instead of adding a second one.
        table[record->Id] = record;
    }
}

/// The league's stake pages over one-line templates, with a season in the group stage.
class LeagueStakePagesTest : public testing_support::ProfileFixture {
protected:
    // The base fixture is set up first and torn down last, so the UI state added here lives within
    // its lifetime.
    void SetUp() override {
        ProfileFixture::SetUp();
        engine::GameObject& ui = engine::GameObject::Create("UIParent");
        for (const char* root : {"BaseParent", "PopParent", "SurfaceParent", "BlockParent", "TipParent"})
            engine::GameObject::Create(root, &ui.GetTransform());
        PageMgr::SetUIParent(&ui.GetTransform());
        // Builds a page's template from its name alone: an object with a RectTransform, a
        // RootModelView and one element named after the page. The template has no child widgets,
        // so tests read the page's own accessors rather than a layout.
        PageMgr::PageLoader = [](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            const std::string source =
                std::string(R"(<Object name="P"><RectTransform/><RootModelView/><)") + name + "/></Object>";
            const engine::XmlElement root = engine::XmlElement::Parse(source, name);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
        WriteConfig("seasonManualMisc", R"({"season": []})");
        WriteConfig("appCfg", R"({"ServerTimezoneOffsetSeconds": )" + std::to_string(kServerZone) + "}");
        WriteConfig("championsLeague", std::string(R"({"1": )") + kSeason + "}");
        // Takes milliseconds, while ServerTime() is used in seconds further down. The instant must
        // lie between kSeason's start and end, or Season() has no running season to find.
        timeManager->ResetServerTime(kGroupDayMorningMs);
        SignIn(kMe);
    }
    // Loader and UI parent are static and would outlive the test, while the parent transform
    // belongs to an object made in SetUp. Both are reset, and pending tweens dropped, before the
    // base fixture goes down.
    void TearDown() override {
        PageMgr::PageLoader = nullptr;
        PageMgr::SetUIParent(nullptr);
        engine::Tweens::Clear();
        ProfileFixture::TearDown();
    }
    // Looks the season up again on each call. The hall of fame test asserts that one is found; the
    // other tests dereference the result directly.
    static std::shared_ptr<Zarn::ChampionsLeagueCfgItem> Season() {
        return Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    }
    // T has to be the class of the page that name stands for, because the cast result is
    // dereferenced at once. The page manager keeps the page, so the reference serves only while
    // that page exists; after hiding it, take a new one from another call. A param is passed as a
    // raw pointer and must be kept alive by the caller.
    template <typename T>
    T& Show(const std::string& name, const PageParam* param = nullptr) {
        PageMgr::ShowPopPage(name, param);
        Frame();
        return *dynamic_cast<T*>(PageMgr::GetExistedPage(name));
    }
    /// Loads the player's stakes as a reply carries them.
    static void Stakes(const std::string& infos) {
        // The given list replaces the stored one, so passing an empty list later leaves the player
        // without stakes.
        Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>()->LoadProfile(
            *engine::Json::Parse(R"({"ChampionsStake": {"ChampionsStakeInfos": )" + infos +
                                 R"(, "ChampionsStakeCnts": []}})")
                 .AsDict());
    }
};

TEST_F(LeagueStakePagesTest, TheHallOfFameAddsTheRunningSeasonAndDropsRowsAShorterReplyNoLongerHas) {
    ASSERT_NE(Season(), nullptr);
    auto& page = Show<PopPage_ChampionsHistory>("PopPage_ChampionsHistory");
    // The third place has an alias but id 0, which shows that a vacancy is decided by the id and
    // not by a missing name.
    const auto podium = [](int id) {
        return R"({"SeasonId": )" + std::to_string(id) +
               R"(, "StartTime": 1600000000, "EndTime": 1601000000, "FirstRank": 7, "FirstAlias": "Ace", "FirstTeam": "Owls",
                  "FirstAvatar": "3", "SecondRank": 8, "SecondAlias": "Bo", "ThirdRank": 0, "ThirdAlias": "Nobody"})";
    };
    // Seasons 3 and 4 are remembered while season 1 runs: the running one gets its own row.
    page.OnHistoryReply(Zarn::JsonRPCResult(R"({"ChampionsHistory": [)" + podium(3) + ", 5, " + podium(4) + "]}"));
    // The bare 5 in the reply is no season object and adds no row. Seasons 3 and 4 plus the
    // running season 1 make three rows, the running one last.
    ASSERT_EQ(page.SeasonList().Count(), 3);
    EXPECT_EQ(page.SeasonList().GetItem(2)->SeasonTitle(), LanguageManager::GetValue("SeasonNumber", 1));
    // Both ends fall in September 2020 on the server's clock: the month is named once.
    EXPECT_EQ(page.SeasonList().GetItem(0)->SeasonTime(), Zarn::DateText::Month(engine::DateTime(2020, 9, 14)));
    ASSERT_EQ(page.LastSelected(), page.SeasonList().GetItem(0)) << "the first row is chosen";
    EXPECT_TRUE(page.SeasonList().GetItem(0)->Active());
    EXPECT_EQ(page.FirstRankName(), "Ace");
    EXPECT_EQ(page.FirstRankTeamName(), "Owls");
    EXPECT_EQ(page.FirstRankAvatar(), Zarn::UIDataUtils::GetAvatarSprite("3"));
    EXPECT_EQ(page.ThirdRankName(), LanguageManager::GetValue("Vacancy")) << "a place of id 0 is vacant";
    EXPECT_EQ(page.ThirdRankPlayerId(), 0);

    // The running season's row shows three vacancies.
    page.OnTapSeason(page.SeasonList().GetItem(2));
    // Choosing a row has to release the one chosen before it, so that a single row stays active.
    EXPECT_FALSE(page.SeasonList().GetItem(0)->Active());
    EXPECT_EQ(page.FirstRankName(), LanguageManager::GetValue("Vacancy"));
    EXPECT_EQ(page.FirstRankAvatar(), PopPage_ChampionsHistory::ChampionsCup_QuestionMark);

    // A later reply that lists the running season itself: one row, and none of the old ones.
    page.OnHistoryReply(Zarn::JsonRPCResult(R"({"ChampionsHistory": [)" + podium(1) + "]}"));
    // Season 1 now comes with a podium of its own, so no extra row is added for the running
    // season, and the first place is id 7 again instead of a vacancy.
    ASSERT_EQ(page.SeasonList().Count(), 1);
    EXPECT_EQ(page.FirstRankPlayerId(), 7);

    // A failed reply, and one without the list, change nothing.
    page.OnHistoryReply(Zarn::JsonRPCResult(R"({"code": -1, "ChampionsHistory": []})"));
    page.OnHistoryReply(Zarn::JsonRPCResult(R"({"Other": 1})"));
    EXPECT_EQ(page.SeasonList().Count(), 1);
    // The row count alone would not show that the failed reply was ignored: an empty list would
    // also leave one row, that of the running season, but with a vacancy in place of Ace.
    EXPECT_EQ(page.FirstRankName(), "Ace");
}

TEST_F(LeagueStakePagesTest, TheRewardShowNamesThePlaceAndMarksTheSeasonsNoticeSeenInBothModes) {
    // Each row holds the first place, the last place and the rewards. Place 8 falls in 5 to 8 and
    // brings two rewards, place 50 falls in 33 to 100 and brings one.
    WriteConfig("championsLeagueRankRwd",
                R"([[1, 1, "diamond:300,AV-202:1,JB-1:1"], [5, 8, "diamond:100,JB-5:1"], [33, 100, "diamond:20"]])");
    const auto local = Zarn::ProfileMgr::LocalUserProfile();
    // The notice must start out unseen, otherwise the check inside the loop would hold without the
    // page having done anything.
    ASSERT_FALSE(local->GetChampionsRwdCanReceivePopPageShow(1));
    struct Case {
        std::int32_t rank;
        bool isReceive;
        std::string title;
        std::string hint;
        int rewards;
    };
    // The expected reward counts run 2, 1, 3, 1, so the list has to shrink twice as well as grow.
    for (const Case& c :
         {Case{8, true, LanguageManager::GetValue("5To8PlaceRewardTitle", 1),
               LanguageManager::GetValue("ReceiveChampionCupRewardTip", LanguageManager::GetValue("5To8Place")), 2},
          Case{50, true, LanguageManager::GetValue("Top100Rewards", 1), "", 1},
          Case{1, false, LanguageManager::GetValue("HonorDisplayTitle"),
               LanguageManager::GetValue("ReceiveChampionCupRewardTip", LanguageManager::GetValue("1stPlace")), 3},
          // No place yet: what the last places bring, under the cup's rewards rather than honours, and,
          // with no qualifying running, when it opens.
          Case{0, false, LanguageManager::GetValue("RewardPreview"),
               LanguageManager::GetValue("CupNoPlaceYet") + "\n" + LanguageManager::GetValue("CupQualifyingNotOpen"),
               1}}) {
        // This local owns the hash until the pass ends, while the page is handed only a raw
        // pointer to it.
        const auto param = PageParam::Hash("seasonRank", c.rank, "isReceive", c.isReceive);
        auto& show = Show<PopPage_ChampionsRewardShow>("PopPage_ChampionsRewardShow", param.get());
        EXPECT_EQ(show.Title(), c.title) << c.rank;
        EXPECT_EQ(show.RewardTips(), c.hint) << c.rank;
        EXPECT_FALSE(show.NoPlace()) << c.rank << ": no way to a qualifying that does not run";
        EXPECT_EQ(show.RewardList().Count(), c.rewards) << c.rank << ": fewer rewards leave no old ones behind";
        EXPECT_TRUE(local->GetChampionsRwdCanReceivePopPageShow(1)) << c.rank;
        PageMgr::Hide("PopPage_ChampionsRewardShow");
        Frame();
    }
    const auto param = PageParam::Hash("seasonRank", 1, "isReceive", false);
    auto& show = Show<PopPage_ChampionsRewardShow>("PopPage_ChampionsRewardShow", param.get());
    // Items keep the order of the config string: diamond, AV-202, JB-1. The amount is joined with
    // a multiplication sign and not the letter x, so the comparison depends on that exact
    // character.
    EXPECT_EQ(show.RewardList().GetItem(0)->RewardDes(), LanguageManager::GetValue("diamond") + " ×300");
    EXPECT_TRUE(show.RewardList().GetItem(1)->IsAvatar());
    EXPECT_FLOAT_EQ(show.RewardList().GetItem(2)->IconScale().x, 0.8f);
}

TEST_F(LeagueStakePagesTest, RoundStakesOpenOnlyWhileBothPilotsAreKnownRoundOneWaitsAndThePilotFliesInNeither) {
    constexpr int kWaiting = 0;
    constexpr int kInBattle = 6;
    constexpr int kFinish = 7;
    // Given to rounds 2 and 3 while the first round is still waiting or being flown.
    constexpr int kUnsettled = 99;
    CLGroupTable table;
    AddSeries(table, 0, kMe, 11, kWaiting, kUnsettled);      // the player's own
    AddSeries(table, 1, 12, 13, kWaiting, kUnsettled);       // open
    AddSeries(table, 2, 14, 15, kInBattle, kUnsettled);      // being flown
    AddSeries(table, 3, 16, 17, kFinish, kFinish, true, 16); // decided for the attacker
    // StakeId 12 is the battle number of series 3, round 3, and Stage 82433 names the same round.
    // The gold is on 17, the defender, while 16 won the series, so the stake is lost and its coins
    // show on the defender's side only.
    Stakes(R"([{"id": 4, "StakeId": 12, "StakePlayerId": 17, "StakeType": 1, "StakeGold": 1000, "StakeMultiple": 1.5,
              "GroupId": 0, "Stage": 82433}])");
    auto& page = Show<PopPage_ChampionsRoundStake>("PopPage_ChampionsRoundStake");
    page.SetSeason(Season());
    page.ShowBracket(0);
    // Fill returns the child to scroll to, or -1 when the tab has no series, as the finals tab
    // shows further down.
    const int scrollTo = page.Fill(table);
    ASSERT_EQ(page.Eight2FourList().Count(), 4);
    // Fetches the row on each call, so no row is held across a Fill.
    const auto item = [&](int i) { return page.Eight2FourList().GetItem(i); };
    EXPECT_FALSE(item(0)->CanStake()) << "one's own series";
    EXPECT_TRUE(item(1)->CanStake());
    EXPECT_FALSE(item(2)->CanStake());
    EXPECT_FALSE(item(3)->CanStake());
    EXPECT_TRUE(item(3)->AttackerWin());
    EXPECT_TRUE(item(3)->StakeLosed()) << "the stake was on the defender";
    EXPECT_EQ(item(3)->DefenderStakeCoin(), 1000);
    EXPECT_EQ(item(3)->AttackerStakeCoin(), 0);
    EXPECT_EQ(scrollTo, PopPage_ChampionsRoundStake::kEight2FourChild);
    // Series 1 carries no stake of the player and still shows a multiple; the loaded stake belongs
    // to series 3.
    EXPECT_FLOAT_EQ(item(1)->StakeScale(), 1.5f);

    // A second-round series of unknown pilots, its first round unsettled: "Vacancy", no stake.
    auto later = Record(R"({"id": "cl1g0s42213", "bId": 60, "group": 0, "stg": 42213, "state": 99})");
    // Rounds 1 and 3 of the same series make one row: a row stands for a series, not for a battle.
    auto laterFirst = Record(R"({"id": "cl1g0s42211", "bId": 58, "group": 0, "stg": 42211, "state": 99})");
    table[later->Id] = later;
    table[laterFirst->Id] = laterFirst;
    page.Fill(table);
    ASSERT_EQ(page.Four2TwoList().Count(), 1);
    EXPECT_EQ(page.Four2TwoList().GetItem(0)->AttackerName(), LanguageManager::GetValue("Vacancy"));
    EXPECT_EQ(page.Four2TwoList().GetItem(0)->AttackerAvatar(), PopPage_ChampionsRoundStake::ChampionsCup_QuestionMark);
    EXPECT_FALSE(page.Four2TwoList().GetItem(0)->CanStake());

    // The finals tab has no series yet: its own hint.
    page.ShowBracket(PopPage_ChampionsRoundStake::kFinalsTab);
    EXPECT_EQ(page.Fill(table), -1);
    EXPECT_EQ(page.NoItemTips(), LanguageManager::GetValue("FinalMatchGuessTip"));
    page.RefershPerSecond();
    EXPECT_EQ(page.LeftTime(), LanguageManager::GetValue("NotOpen"));
    // Not open yet is kept apart from ended: the text says so while the end flag stays down.
    EXPECT_FALSE(page.TimeEnd());
}

TEST_F(LeagueStakePagesTest, TheChampionStakeCountsDownOnTheLeagueClockAndForgetsCandidatesNoLongerOut) {
    auto& page = Show<PopPage_ChampionsRankOneStake>("PopPage_ChampionsRankOneStake");
    page.SetSeason(Season());
    // The group stage's first battle is a wall-clock time of the server's zone: the time left is
    // it less the server's now in that zone, whatever the device's zone.
    page.RefershPerSecond();
    // ToUnixSeconds reads the wall-clock time as if it were UTC, so the server's now needs the
    // same treatment: 1700445600 + 28800 = 1700474400, which read as UTC is 10:00 on 20 November.
    const double left = Season()->GetGroupCompetitionFirstBattleTime().ToUnixSeconds() -
                        (timeManager->ServerTime() + static_cast<double>(kServerZone));
    // The battle must still be ahead, since only then is there a countdown text to compare.
    ASSERT_GT(left, 0.0);
    EXPECT_EQ(page.LeftTime(),
              Zarn::TimeFormatter::FormatTimeByColor(left, Zarn::TimeFormatter::TimeUnitType::t1, "#EEF4FF"));
    // During the group stage the champion stake pays 2.0, more than the 1.5 shown for a single
    // first-round series in the round stake test.
    EXPECT_FLOAT_EQ(PopPage_ChampionsRankOneStake::StakeMultiple(*Season(), Zarn::ChampionsLeagueCfgData::NowTime()),
                    2.0f);

    CLGroupTable decided;
    AddSeries(decided, 0, 21, 22, 7, 7, true, 21);
    AddSeries(decided, 1, 23, 24, 7, 7, true, 24);
    AddSeries(decided, 2, 25, 26, 0, 99);
    page.Fill(decided, Zarn::ChampionsLeagueCfgData::NowTime());
    // Still running are the winners 21 and 24 and the undecided pair 25 and 26, which makes four.
    // Out are the losers 22 and 23, which makes two.
    ASSERT_EQ(page.StakeList().Count(), 4);
    ASSERT_EQ(page.BattleLosedList().Count(), 2);
    EXPECT_EQ(page.LosedCnt(), 2);
    EXPECT_EQ(page.StakeList().GetItem(0)->PlayerId, 21) << "by id among those still running";
    EXPECT_TRUE(page.StakeList().GetItem(0)->CanStake());
    // Pilot 22 is marked as lost because he is out of the cup; this test loads no stake on him.
    EXPECT_TRUE(page.BattleLosedList().GetItem(0)->StakeLosed());
    EXPECT_FALSE(page.BattleLosedList().GetItem(0)->CanStake());

    // The same candidates with only one series decided: the second out row must go.
    CLGroupTable fewer;
    AddSeries(fewer, 0, 21, 22, 7, 7, true, 21);
    AddSeries(fewer, 1, 23, 24, 0, 99);
    // Pilots 23 and 24 are undecided in this table, so both return to the running list: 21, 23 and
    // 24 there, and 22 alone among those out.
    page.Fill(fewer, Zarn::ChampionsLeagueCfgData::NowTime());
    EXPECT_EQ(page.BattleLosedList().Count(), 1);
    EXPECT_EQ(page.BattleLosedList().GetItem(0)->PlayerId, 22);
    EXPECT_EQ(page.StakeList().Count(), 3);

    // From the finals' first battle no candidate takes a stake.
    page.Fill(fewer, Season()->GetFinalsCompetitionFirstBattleTime());
    // The time passed in is exactly that of the first finals battle, so the limit itself already
    // counts as closed. Only the argument moves; the server clock stays in the group stage.
    EXPECT_FALSE(page.StakeList().GetItem(0)->CanStake());
}

TEST_F(LeagueStakePagesTest, TheStakeRecordListsGroupStakesFirstNewestFirstAndPaysAWinAtItsMultiple) {
    auto& page = Show<PopPage_ChampionsStakeRecord>("PopPage_ChampionsStakeRecord");
    page.SetSeason(Season());
    // Without stakes there is no row to scroll to, so Fill gives -1 and the page falls back to its
    // hint.
    EXPECT_EQ(page.Fill({}), -1);
    EXPECT_EQ(page.NoItemTips(), LanguageManager::GetValue("NoGuessRecord"));

    // The group stakes name the third battle of their series: 6, 9, 12 and 15 for series 1 to 4.
    // The champion stake has 999 as both StakeId and GroupId. Of the two wins, stake 2 has
    // RcvState 1 and counts as collected, while stake 3 has none and can still be claimed.
    Stakes(R"([
      {"id": 1, "StakeId": 999, "StakePlayerId": 21, "StakeType": 2, "StakeGold": 500, "StakeMultiple": 2, "GroupId": 999},
      {"id": 2, "StakeId": 6, "StakePlayerId": 21, "StakeType": 1, "StakeGold": 1000, "StakeMultiple": 1.5,
       "GroupId": 0, "Stage": 82403, "StakeResult": 2, "RcvState": 1},
      {"id": 3, "StakeId": 9, "StakePlayerId": 23, "StakeType": 1, "StakeGold": 1000, "StakeMultiple": 1.5,
       "GroupId": 0, "Stage": 82413, "StakeResult": 2},
      {"id": 4, "StakeId": 12, "StakePlayerId": 25, "StakeType": 1, "StakeGold": 2000, "StakeMultiple": 1.5,
       "GroupId": 0, "Stage": 82423, "StakeResult": 9},
      {"id": 5, "StakeId": 15, "StakePlayerId": 27, "StakeType": 1, "StakeGold": 1000, "StakeMultiple": 1.5,
       "GroupId": 0, "Stage": 82433}])");
    CLGroupTable table;
    AddSeries(table, 1, 21, 22, 7, 7, true, 21);
    AddSeries(table, 2, 23, 24, 7, 7, true, 23);
    // State 8 with a winner of 0 is a series nobody won; the stake on pilot 25 also carries result
    // 9 and is shown as given up.
    AddSeries(table, 3, 25, 26, 8, 8, true, 0);
    AddSeries(table, 4, 27, 28, 0, 99);
    const int first = page.Fill(table);
    ASSERT_EQ(page.StakeList().Count(), 5);
    const auto row = [&](int i) { return page.StakeList().GetItem(i); };
    // Group slot 0 before the champion stake (slot 6), newest first within a slot.
    EXPECT_EQ(row(0)->Stake.SqlId, 5);
    EXPECT_EQ(row(4)->Stake.SqlId, 1);
    EXPECT_EQ(row(0)->Result(), LanguageManager::GetValue("NoResultYet"));
    EXPECT_EQ(row(1)->Result(), LanguageManager::GetValue("PlayerGiveUp"));
    EXPECT_EQ(row(1)->BtnState(), PopPage_ChampionsStakeRecord::BTN_BLUE);
    EXPECT_EQ(row(1)->StakeGold(), 2000) << "a void stake gives its gold back";
    // A win shows the payout, 1000 * 1.5 = 1500, while the void stake above keeps its plain 2000
    // and is not multiplied to 3000.
    EXPECT_EQ(row(2)->StakeGold(), 1500);
    EXPECT_EQ(row(2)->BtnState(), PopPage_ChampionsStakeRecord::BTN_ORANGE);
    EXPECT_EQ(row(3)->BtnState(), PopPage_ChampionsStakeRecord::BTN_GRAY) << "collected";
    // A stake to collect offers its claim; a collected one says so and offers none.
    EXPECT_TRUE(row(1)->CanCollect() && row(2)->CanCollect());
    EXPECT_FALSE(row(3)->CanCollect());
    EXPECT_TRUE(row(3)->Collected());
    EXPECT_FALSE(row(0)->CanCollect() || row(0)->Collected()) << "nothing to collect before a result";
    EXPECT_EQ(first, 1) << "the first stake still to collect";
    EXPECT_TRUE(row(4)->IsRankOneStake());
    EXPECT_EQ(row(4)->Type(), LanguageManager::GetValue("ChampionGuess"));
    EXPECT_EQ(row(4)->Result(), LanguageManager::GetValue("MatchInProgress")) << "no final yet";
    EXPECT_EQ(row(0)->Type(), LanguageManager::GetValue("GroupMatchEntranceTitle", "A", 8, 4));
    // Stake 5 is on pilot 27, who attacks in series 4.
    EXPECT_TRUE(row(0)->StakedAttacker());

    // A series the records do not hold yet has no result yet, and is not under way.
    page.Fill({});
    // The row is still there with an empty table, because rows come from the player's stakes and
    // the table only adds what is known of each series.
    EXPECT_EQ(row(0)->Result(), LanguageManager::GetValue("NoResultYet"));

    // Fewer stakes after a reply: the rows beyond them go.
    Stakes("[]");
    page.Fill(table);
    EXPECT_EQ(page.StakeList().Count(), 0);
}

TEST_F(LeagueStakePagesTest, TheGoldChoiceOffersTheTablesAmountsWithPilesGrowingToTheThird) {
    // Has to be written before the page opens, as the amounts are expected to be listed right
    // after it is shown.
    WriteConfig("miscCfg", R"({"ChampionsStakeGlods": "1000,2000,5000,x,10000,20000"})");
    int chosen = 0;
    // The lambda is wrapped in the page's StakeAction type first, since a bare lambda has a type
    // of its own. It writes to chosen by reference, so chosen is declared ahead of it.
    const auto param = PageParam::Hash(
        "callBack", engine::ToValue(PopPage_SelectStakeGlod::StakeAction([&](std::int32_t gold) { chosen = gold; })),
        "tips", "tip");
    auto& page = Show<PopPage_SelectStakeGlod>("PopPage_SelectStakeGlod", param.get());
    ASSERT_EQ(page.GoldList().Count(), 5) << "a piece that is no amount is left out";
    // The pile number is the position counted from 1 and capped at 3, so the last three amounts
    // share one picture.
    const char* piles[] = {"1", "2", "3", "3", "3"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page.GoldList().GetItem(i)->GoldIocn(), Zarn::UIDataUtils::GetGoldSprite(piles[i]));
    EXPECT_TRUE(page.GoldList().GetItem(0)->Selected());
    // Picking the third amount, 5000, must release the first, which was selected on opening. The
    // callback then gets the amount through OnTapSure.
    page.OnSelected(page.GoldList().GetItem(2));
    EXPECT_FALSE(page.GoldList().GetItem(0)->Selected());
    EXPECT_EQ(page.StakeTips(), "tip");
    page.OnTapSure();
    EXPECT_EQ(chosen, 5000);
}

TEST_F(LeagueStakePagesTest, TheGroupBoardNamesOpenPlacesBySeedAndScoresEachSeriesOnceItsFirstRoundIsFlown) {
    auto& page = Show<PopPage_ChampionsGroupCompetition>("PopPage_ChampionsGroupCompetition");
    // Groups count from 1 here but from 0 in the records: group B is 2 in this call and 1 in the
    // AddSeries calls below.
    page.ShowGroup(2);
    ASSERT_EQ(page.ArrangeAvatars().Count(), PopPage_ChampionsGroupCompetition::kGroupBoxes);
    EXPECT_EQ(page.ArrangeAvatars().GetItem(3)->Name(), LanguageManager::GetValue("KnockOutEnteredPlayer", 23));
    EXPECT_EQ(page.ArrangeAvatars().GetItem(3)->Avatar(), ChampionsLeagueAvatarItem::kQuestionMark);
    EXPECT_EQ(page.ArrangeAvatars().GetItem(12)->GroupRank(), "B1");
    EXPECT_EQ(page.ArrangeAvatars().GetItem(13)->GroupRank(), "B2");
    EXPECT_FLOAT_EQ(page.ArrangeAvatars().GetItem(13)->Position().x, 211.0f);

    CLGroupTable table;
    // Series 0 pairs 30 with 31 and series 1 pairs 32 with 33, all of them waiting. At two boxes
    // per series, series 2 lands in boxes 4 and 5.
    for (int k = 0; k < 2; ++k)
        AddSeries(table, k, 30 + 2 * k, 31 + 2 * k, 0, 99, false, 0, 1);
    // Series 3 went to the defender in every round; series 4 is flying its first round.
    AddSeries(table, 2, 34, 35, 7, 7, true, 35, 1);
    AddSeries(table, 3, 36, 37, 6, 99, false, 0, 1);
    page.Draw(table);
    EXPECT_EQ(page.Score(2), "0:3") << "the attacker's wins first, as he stands left";
    // Series 3 is still flying its first round, so its score is empty text rather than 0:0.
    EXPECT_EQ(page.Score(3), "");
    EXPECT_TRUE(page.InBattle(3));
    EXPECT_FALSE(page.InBattle(2));
    EXPECT_EQ(page.ArrangeAvatars().GetItem(4)->Name(), "Pilot34");
    EXPECT_TRUE(page.ArrangeAvatars().GetItem(4)->Losed());
    EXPECT_EQ(page.ArrangeAvatars().GetItem(5)->Name(), "Pilot35");
    EXPECT_TRUE(page.ArrangeAvatars().GetItem(5)->IsWinner());
    // The first eight boxes hold the pairs, and a first-round series has its winner's box at 8
    // plus its index: 8 + 2 = 10.
    EXPECT_TRUE(page.ArrangeAvatars().GetItem(10)->CanReview()) << "the finished series is shown where its winner goes";
}

TEST_F(LeagueStakePagesTest, TheFinalsBoardWritesTheReviewedFinalsDateInThePlayersZoneLikeEveryOtherDate) {
    // The player's zone in seconds, UTC+1. It differs from the server's UTC+8, so a date left on
    // the server's clock would fail the comparison.
    Zarn::UserProfile::Inst().SetZoom(3600.0);
    auto& page = Show<PopPage_ChampionsFinalsCompetition>("PopPage_ChampionsFinalsCompetition");
    page.SetSeason(Season());
    EXPECT_EQ(page.ArrangeAvatars().Count(), PopPage_ChampionsFinalsCompetition::kBoxes);
    // An open seed shows its place label in its box, and beside it whose seat it will be.
    EXPECT_EQ(page.ArrangeAvatars().GetItem(1)->SeedText(), "B2");
    EXPECT_EQ(page.ArrangeAvatars().GetItem(1)->Name(),
              Zarn::LanguageManager::GetValue("CupSeedGroupRunnerUp", std::string("B")));

    CLGroupTable table;
    // Group 4 holds the opening series of the finals and group 6 the final itself. The final has
    // to be decided before its date can be reviewed.
    AddSeries(table, 0, 41, 42, 7, 7, true, 41, 4, true, 82400);
    AddSeries(table, 0, 43, 44, 7, 7, true, 43, 6, true, 22100);
    page.Draw(table);
    ASSERT_TRUE(page.CanReviewRankOne());
    // 3600 - 28800 = -25200 seconds, seven hours back: 20:00 on the server's clock reads 13:00 for
    // this player. The end time is already in the server's zone, so only the difference between
    // the zones is added.
    const double shift = 3600.0 - static_cast<double>(kServerZone);
    const engine::DateTime reviewed = Season()->GetFinalsCompetitionEndBattleTime().AddSeconds(shift);
    EXPECT_EQ(page.ChampionshipsTime(), Zarn::DateText::DayShort(reviewed) + " " + reviewed.ToString("HH:mm"));
    EXPECT_EQ(page.Score(6), "3:0") << "the attacker took every round";
}

TEST_F(LeagueStakePagesTest, TheFinalsBoardDrawsEachWinnerAboveHisOwnSeriesAndTheGoldOnTheFinalsWinner) {
    auto& page = Show<PopPage_ChampionsFinalsCompetition>("PopPage_ChampionsFinalsCompetition");
    page.SetSeason(Season());
    // The server makes the left series' winner the next stage's attacker, the right one's its defender.
    CLGroupTable table;
    AddSeries(table, 0, 51, 52, 7, 7, true, 52, 4, true, 82400);
    AddSeries(table, 1, 53, 54, 7, 7, true, 53, 4, true, 82400);
    AddSeries(table, 2, 57, 58, 7, 7, true, 57, 4, true, 82400);
    AddSeries(table, 3, 59, 60, 7, 7, true, 60, 4, true, 82400);
    // The second stage numbers its series 1 and 2, not 0 and 1. Its pairs are the winners above,
    // 52 against 53 and 57 against 60.
    AddSeries(table, 1, 52, 53, 7, 7, true, 53, 5, true, 42200);
    AddSeries(table, 2, 57, 60, 7, 7, true, 60, 5, true, 42200);
    AddSeries(table, 0, 53, 60, 7, 7, true, 60, 6, true, 22100);
    page.Draw(table);
    const auto player = [&](int box) { return page.ArrangeAvatars().GetItem(box)->PlayerId(); };
    // Boxes 0 to 3 hold the first two pairs, 8 to 11 the winners of the four opening series, 12
    // and 13 the finalists. Series 3, won by 60, fills box 8 + 3 = 11.
    const std::vector<std::pair<int, std::int32_t>> boxes{{0, 51}, {1, 52},  {2, 53},  {3, 54},  {8, 52},
                                                          {9, 53}, {10, 57}, {11, 60}, {12, 53}, {13, 60}};
    for (const auto& [box, id] : boxes)
        EXPECT_EQ(player(box), id) << "box " << box;
    // Scores are numbered on through the stages: 0 is the first opening series, 4 the first of the
    // second stage and 6 the final.
    EXPECT_EQ(page.Score(0), "0:3");
    EXPECT_EQ(page.Score(4), "0:3");
    EXPECT_EQ(page.Score(6), "0:3") << "the defender, drawn right, took the final";
    EXPECT_EQ(page.ArrangeAvatars().GetItem(13)->RankAvatar(), Zarn::UIDataUtils::GetRankIcon(1));
    EXPECT_EQ(page.ArrangeAvatars().GetItem(12)->RankAvatar(), Zarn::UIDataUtils::GetRankIcon(2));

    // The finals are over once the third-place match is decided beside the final, not before.
    EXPECT_FALSE(PopPage_ChampionsFinalsCompetition::FinalsPlayed(table));
    // All three rounds are in state 7, but gW and rs are 0, so no winner is named and the finals
    // stay open. Pilots 52 and 57 are the two who lost in the second stage.
    AddSeries(table, 0, 52, 57, 7, 7, false, 0, 7, true, 22100);
    EXPECT_FALSE(PopPage_ChampionsFinalsCompetition::FinalsPlayed(table)) << "the third-place match is still flown";
    // Same group and stage as before, so these records replace the undecided ones under the same
    // ids.
    AddSeries(table, 0, 52, 57, 7, 7, true, 57, 7, true, 22100);
    EXPECT_TRUE(PopPage_ChampionsFinalsCompetition::FinalsPlayed(table));
}

TEST_F(LeagueStakePagesTest, ARoundsWaitingRoomTellsTheSeriesSoFarThePlayersOwnScoreFirst) {
    CLGroupTable table;
    // The player attacks and took the first battle; the second waits.
    AddSeries(table, 0, kMe, 22, 7, 0, true, kMe);
    // Lookup by at() throws on a missing id, so the test stops here if the series was not stored.
    const auto first = table.at("cl1g0s82401");
    const auto second = table.at("cl1g0s82402");
    EXPECT_FALSE(PopPage_Versus::SeriesSoFar(*first, table, kMe)) << "nothing is flown before the first battle";
    // All three records name the player as winner, even the waiting ones, so 1:0 shows that the
    // second battle itself and the third are left out of the count.
    EXPECT_EQ(PopPage_Versus::SeriesSoFar(*second, table, kMe), std::pair(1, 0));
    EXPECT_EQ(PopPage_Versus::SeriesSoFar(*second, table, 22), std::pair(0, 1)) << "the defender reads his own first";
}

} // namespace
} // namespace ZarnGUI
