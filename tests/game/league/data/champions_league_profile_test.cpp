/*
 * Feeds the league profile JSON replies and checks what it then answers about the day's wins and
 * losses, the stakes a player holds and their counts, and which analytics lines a finished
 * qualifying battle logs. The first three tests work on profiles of their own. The last one loads
 * the shared instance from ProfileMgr, because the analytics call is given just the battle's
 * result and the day's counts have to come from that instance. It unloads the profiles at its end,
 * so its counts do not reach a later test.
 */
#include "game/data/profiles/profile_mgr.h"
#include "game/league/data/champions_league_profile.h"
#include "game/platform/analytics/game_analysis.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

engine::ValueDict Reply(const std::string& json) {
    // Copied out by value, so the dictionary outlives the parsed document. The text must hold an
    // object at its root, since the result is dereferenced unchecked.
    return *engine::Json::Parse(json).AsDict();
}

TEST(ChampionsLeagueProfile, WinsScoreFiveThenThreeThenOneAndNothingAfterTheThirdLoss) {
    struct Case {
        std::int32_t wins;
        std::int32_t losses;
        std::int32_t score;
    };
    for (const Case c :
         {Case{0, 0, 5}, Case{7, 0, 5}, Case{8, 2, 3}, Case{14, 0, 3}, Case{15, 0, 1}, Case{40, 1, 1}, Case{0, 3, 0}}) {
        // A fresh profile for each case, since the scoring call changes the day's counts. With 7
        // wins loaded the battle is the eighth and still scores 5, with 8 loaded it is the ninth
        // and scores 3, and from 15 loaded a win scores 1.
        ChampionsLeagueProfile profile;
        profile.LoadProfile(Reply(R"({"ChampionsLeagueDaily": {"WinCnt": )" + std::to_string(c.wins) +
                                  R"(, "LoseCnt": )" + std::to_string(c.losses) + "}}"));
        // This call returns the score and counts the battle too, so TodayWinCnt must be read after
        // it.
        EXPECT_EQ(profile.GetCurRoundAddScore(true), c.score) << c.wins << " wins, " << c.losses << " losses";
        EXPECT_EQ(profile.TodayWinCnt(), c.wins + 1) << "every win counts, whatever it scored";
    }
    ChampionsLeagueProfile profile;
    EXPECT_EQ(profile.GetCurRoundAddScore(false), 0);
    EXPECT_EQ(profile.TodayLoseCnt(), 1);
    EXPECT_TRUE(profile.CanGetReward());
    profile.LoadProfile(Reply(R"({"ChampionsLeagueDaily": {"WinCnt": 1, "LoseCnt": 3}})"));
    EXPECT_FALSE(profile.CanGetReward());
}

TEST(ChampionsLeagueProfile, StakesAndCountsAreRebuiltFromEachReplyThatCarriesThem) {
    ChampionsLeagueProfile profile;
    // The first stake is uncollected (RcvState 0) and the second collected (RcvState 1), which
    // leaves one waiting. GroupType comes out as 6 although 999 is sent as GroupId, so the slot is
    // not a copy of that field.
    profile.LoadProfile(Reply(R"({"ChampionsLeagueSeason": {"Score": 35, "Rank": 4, "RecvState": 1},
        "ChampionsStake": {"ChampionsStakeInfos": [
            {"id": 11, "StakeId": 24, "StakePlayerId": 5, "StakeType": 1, "StakeGold": 1000, "StakeMultiple": 1.5,
             "GroupId": 999, "Stage": 42203, "StakeResult": 2, "RcvState": 0},
            {"id": 12, "StakeId": 999, "StakePlayerId": 6, "StakeType": 2, "StakeGold": 500, "StakeResult": 9,
             "RcvState": 1}],
          "ChampionsStakeCnts": [{"BattleId": 24, "Player01Id": 5, "Player01IdCnt": 3, "Player02Id": 8,
                                  "Player02IdCnt": 0},
                                 {"BattleId": 1005, "Player01Id": 6, "Player01IdCnt": 2}]}})"));
    EXPECT_EQ(profile.TotalScore(), 35);
    EXPECT_EQ(profile.ReceiveState(), 1);
    ASSERT_EQ(profile.GetAllChampionsLeagueStakes().size(), 2u);
    EXPECT_EQ(profile.GetAllChampionsLeagueStakes()[0].GroupType, 6) << "the champion final's slot";
    EXPECT_EQ(profile.GetStakeRwdNtReceivedCnt(), 1) << "the collected void stake waits no more";
    EXPECT_EQ(profile.GetChampionsLeagueStakeCnt(24, 5), 3);
    EXPECT_EQ(profile.GetChampionsLeagueStakeCnt(24, 8), 0) << "a side without stakes is left out";
    // The reply sent this counter as BattleId 1005, which is 999 + 6. The caller passes 999 and 6
    // apart and gets its Player01IdCnt of 2.
    EXPECT_EQ(profile.GetChampionsLeagueStakeCnt(999, 6), 2) << "a candidate is filed under 999 + his id";
    // A round stake is found whichever side it backs; a champion stake only on its candidate.
    EXPECT_NE(profile.GetChampionsLeagueStake(24, ChampionsLeagueStakeType::RoundStake, 8), nullptr);
    EXPECT_NE(profile.GetChampionsLeagueStake(999, ChampionsLeagueStakeType::RankOneStake, 6), nullptr);
    EXPECT_EQ(profile.GetChampionsLeagueStake(999, ChampionsLeagueStakeType::RankOneStake, 7), nullptr);

    // Replies are partial. A section that is absent leaves its state alone, while one that is
    // present but holds text in place of its list, as in the next reply, empties it.
    profile.LoadProfile(Reply(R"({"ChampionsLeagueDaily": {"WinCnt": 2}})"));
    EXPECT_EQ(profile.GetAllChampionsLeagueStakes().size(), 2u) << "a reply without stakes keeps them";
    EXPECT_EQ(profile.TotalScore(), 35);
    profile.LoadProfile(Reply(R"({"ChampionsStake": {"ChampionsStakeInfos": "none"}})"));
    EXPECT_TRUE(profile.GetAllChampionsLeagueStakes().empty());
    EXPECT_EQ(profile.GetChampionsLeagueStakeCnt(24, 5), 0) << "counts that are not sent are emptied";
}

TEST(ChampionsLeagueProfile, AStakeHeldAlreadyIsNotSentAgainAndAnUnknownOneIsNotCollected) {
    ChampionsLeagueProfile profile;
    profile.LoadProfile(Reply(R"({"ChampionsStake": {"ChampionsStakeInfos": [
        {"id": 11, "StakeId": 24, "StakePlayerId": 5, "StakeType": 1, "StakeGold": 1000}]}})"));
    // Opened before the calls whose messages it counts. The new stake backs player 8 while the
    // held one backs 5, and it is still refused, because a round stake matches on either side.
    engine::LogCapture log;
    profile.StakeGroup(24, 8, ChampionsLeagueStakeType::RoundStake, 500);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "已经押注-> SqlId:11 , StakeId:24"));
    // Neither sends a request: there is no client here that could answer one.
    profile.ReceiveStakeResult(0);
    // Neither 0 nor 12 is a held id, and both are turned away without an error of their own: the
    // one counted is from StakeGroup.
    profile.ReceiveStakeResult(12);
    EXPECT_EQ(log.Errors(), 1);
}

TEST(ChampionsLeagueProfile, AQualifyingBattlesEndCountsTheDaysFirstBattleAndItsFullRuns) {
    struct Case {
        const char* daily;
        std::int32_t win;
        std::vector<const char*> counted;
    };
    // The loaded counts are those before the battle ends, and its result is added on top: 7 wins
    // and this one make the eight, 2 losses and this one make the three, whatever was won before.
    // The last case reaches neither and is not the day's first.
    const Case cases[] = {
        {R"({"BattleIndex": 0, "WinCnt": 0, "LoseCnt": 0})", 1, {"参与人数"}},
        {R"({"BattleIndex": 7, "WinCnt": 7, "LoseCnt": 0})", 1, {"8场全胜人数"}},
        {R"({"BattleIndex": 3, "WinCnt": 7, "LoseCnt": 2})", -1, {"3场全败人数"}},
        {R"({"BattleIndex": 4, "WinCnt": 3, "LoseCnt": 1})", 1, {}},
    };
    for (const Case& c : cases) {
        ProfileMgr::Get<ChampionsLeagueProfile>()->LoadProfile(
            Reply(std::string(R"({"ChampionsLeagueDaily": )") + c.daily + "}"));
        engine::LogCapture log;
        GameAnalysis::GA_ChampionsLeague_GameOver(c.win);
        for (const char* counted : c.counted)
            EXPECT_TRUE(log.Has(engine::LogLevel::Debug, counted)) << c.daily << ": " << counted;
        // With nothing expected the loop above checks nothing, so the absence of the lines' common
        // prefix is tested instead.
        if (c.counted.empty())
            EXPECT_FALSE(log.Has(engine::LogLevel::Debug, "analytics:")) << c.daily;
    }
    ProfileMgr::UnloadAll();
}

} // namespace
} // namespace Zarn
