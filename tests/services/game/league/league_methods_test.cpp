/*
 * Plays league seasons against a test server by moving its clock and checks qualifying, seeding,
 * stakes, settlement, rewards and the finals' pairing. The usual path is to enter the next season,
 * win a qualifying battle, move the clock to a later stage and call `GetChampionsStake`, after
 * which the season's records are expected to have caught up with the clock. Results are read from
 * the replies, from the pilot's stored profile and from `LeagueStore`. Work on the server's
 * context runs on the server's thread, and times are league-clock seconds unless converted.
 */
#include "services/game/game_call.h"
#include "services/game/league/league_calendar.h"
#include "services/game/league/league_calls.h"
#include "services/game/league/league_pilots.h"
#include "services/game/league/league_store.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/net/rpc_code.h"
#include "services/support/game_pilot.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kHour = 3600;

class LeagueTest : public ::testing::Test {
protected:
    /// Moves the server's clock forward to that league-clock time.
    void MoveTo(std::int64_t leagueSeconds) {
        // The target is in league-clock seconds while the server's clock gives Unix seconds, so
        // the two are compared only after conversion. `Advance` is given milliseconds. A target
        // already past leaves the clock where it is.
        const std::int64_t now = LeagueSeason::LeagueClock(server.Clock().NowSeconds());
        if (leagueSeconds > now)
            server.Clock().Advance((leagueSeconds - now) * 1000);
    }
    /// The season after the one running now, with the clock at its first Monday, 06:00.
    LeagueSeason NextSeason() {
        // Taking the following season puts its whole qualifying week ahead, whatever point of the
        // current season the server started in.
        const LeagueSeason next =
            LeagueSeason::ById(LeagueSeason::At(LeagueSeason::LeagueClock(server.Clock().NowSeconds())).id + 1);
        MoveTo(next.start + 6 * kHour);
        return next;
    }
    /// Counts a qualifying battle as the battle's end will; the refusal's code, or the score.
    std::int32_t Qualify(bool win) {
        // Scores and refusal codes share this one number. The refusal is caught inside the lambda,
        // on the server's thread, so it never has to cross to the test's thread.
        std::int32_t result = 0;
        const std::int64_t id = pilot.PlayerId();
        server.Server().RunOnServerThread([&] {
            LeagueStore store(server.Server().Context().Database());
            try {
                result = LeagueCalls::RecordQualifying(server.Server().Context(), store, id, win);
            } catch (const GameFailure& refusal) {
                result = refusal.code;
            }
        });
        return result;
    }
    std::vector<LeagueRecord> Records(std::int32_t season) {
        // Tests index this list directly and count on its order: rounds of a series side by side,
        // so records 0 to 2 are the first series and 3 to 5 the second.
        std::vector<LeagueRecord> records;
        server.Server().RunOnServerThread(
            [&] { records = LeagueStore(server.Server().Context().Database()).Records(season); });
        return records;
    }
    static std::int32_t Code(const engine::ValueDict& reply) { return reply.At("code").ToInt32(); }
    static std::int32_t In(const engine::ValueDict& reply, const char* key, const char* member) {
        return reply.At(key).AsDict()->At(member).ToInt32();
    }
    std::int32_t Gold() { return pilot.Stored().At("Gold").ToInt32(); }

    // Must stay above `pilot`, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    testing_support::TestServer server;
    testing_support::GamePilot pilot{server};
};

TEST_F(LeagueTest, TheSeasonTableReadsOnTheClientAsTheServerPlansIt) {
    const std::int64_t now = server.Clock().NowSeconds();
    ChampionsLeagueCfgData table;
    // The text the server generates goes through the client's own table class, so both readings of
    // a season are compared without a hand-written copy.
    table.LoadConfig(LeagueSeason::TableText(now));
    ASSERT_EQ(table.dataArr().size(), 3u);
    const LeagueSeason planned = LeagueSeason::At(LeagueSeason::LeagueClock(now));
    // The time handed to the table is league-clock seconds wrapped in a `DateTime`, not Unix time.
    // The table's own times are compared on the same clock below.
    const auto season =
        table.ActiveSeasonAt(engine::DateTime::FromUnixSeconds(static_cast<double>(LeagueSeason::LeagueClock(now))));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->SeasonId, planned.id);
    ASSERT_GE(season->GroupCompetition.CompetitionBattleTime.size(), 2u);
    EXPECT_EQ(season->GroupCompetition.CompetitionBattleTime[0].size(), 3u);
    EXPECT_GE(season->FinalsCompetition.CompetitionBattleTime.size(), 2u);
    // The table counts rounds from 0 and the plan from 1, so entry 2 of the first day is round 3.
    EXPECT_EQ(season->GroupCompetition.CompetitionBattleTime[0][2].ToUnixSeconds(),
              static_cast<double>(planned.RoundTime(0, 3)));
    EXPECT_EQ(season->FinalsCompetition.CompetitionBattleTime[2][0].ToUnixSeconds(),
              static_cast<double>(planned.RoundTime(4, 1)));
    // The windows agree, minute by minute across a day, on a battle day and on the rest day.
    for (const std::int64_t day : {planned.start + 2 * LeagueSeason::kDay, planned.start + 6 * LeagueSeason::kDay})
        for (std::int64_t t = day; t < day + LeagueSeason::kDay; t += 60) {
            std::int32_t left = 0;
            const auto at = engine::DateTime::FromUnixSeconds(static_cast<double>(t));
            // `OpenWindow` gives the number of the open window, or 0 when none is open, so the
            // next check turns it into a yes or no.
            EXPECT_EQ(season->OpenFinalizationWindowAt(at), planned.OpenWindow(t)) << t - day;
            EXPECT_EQ(season->IsInFinalizationBattleTimeAt(at, left, 0), planned.OpenWindow(t) != 0) << t - day;
        }
}

TEST_F(LeagueTest, QualifyingCountsTheDayAndRefusesPastItsWindowOrItsLosses) {
    const LeagueSeason season = NextSeason();
    // Eight wins at 5 and a ninth at 3 make 40 + 3 = 43, the season score read back below.
    for (const std::int32_t score : {5, 5, 5, 5, 5, 5, 5, 5, 3})
        EXPECT_EQ(Qualify(true), score);
    // A loss is counted but scores 0, which is a result and not a refusal.
    EXPECT_EQ(Qualify(false), 0);
    auto reply = pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "");
    EXPECT_EQ(In(reply, "ChampionsLeagueSeason", "Score"), 43);
    EXPECT_EQ(In(reply, "ChampionsLeagueDaily", "WinCnt"), 9);
    // The day's battles are tied to the window they were fought in, here window 1.
    EXPECT_EQ(In(reply, "ChampionsLeagueDaily", "BattleIndex"), 1);
    // Window 2 of the same day is closed to who fought in window 1.
    MoveTo(season.start + 13 * kHour);
    EXPECT_EQ(Qualify(true), LeagueCode::OutsideWindow);
    // The next day starts afresh; the third loss ends it.
    MoveTo(season.start + LeagueSeason::kDay + 13 * kHour);
    EXPECT_EQ(Qualify(false), 0);
    EXPECT_EQ(Qualify(false), 0);
    EXPECT_EQ(Qualify(false), 0);
    // The hour is the same as for the losses just counted, so the window is open and only the
    // three losses can refuse this battle.
    EXPECT_EQ(Qualify(true), LeagueCode::DailyLimit);
    reply = pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "");
    EXPECT_EQ(In(reply, "ChampionsLeagueDaily", "LoseCnt"), 3) << "the refused battle counted nothing";
    EXPECT_EQ(In(reply, "ChampionsLeagueDaily", "BattleIndex"), 2);
    // The daily counts started again but the season score carried over, and three losses took
    // nothing from it.
    EXPECT_EQ(In(reply, "ChampionsLeagueSeason", "Score"), 43);
    // Sunday has no window; after the week the stage is over.
    MoveTo(season.start + 6 * LeagueSeason::kDay + 13 * kHour);
    // At 13:00 on the other days a window was open, so it is the day that refuses here. An hour
    // after qualifying ends the code changes to `WrongStage`.
    EXPECT_EQ(Qualify(true), LeagueCode::OutsideWindow);
    MoveTo(season.QualifyingEnd() + kHour);
    EXPECT_EQ(Qualify(true), LeagueCode::WrongStage);
}

TEST_F(LeagueTest, ThirtyTwoAreSeededWithThePlayerWhoScoredFirstAndPilotsFillingTheRest) {
    const LeagueSeason season = NextSeason();
    // One win is enough for a seat, as the league's own pilots take the other 31.
    EXPECT_EQ(Qualify(true), 5);
    MoveTo(season.QualifyingEnd() + kHour);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    const auto records = Records(season.id);
    ASSERT_EQ(records.size(), 48u) << "sixteen series of three rounds";
    std::set<std::int64_t> seats;
    // Steps from series to series, three records at a time, so `i` is always a first round and `i
    // + 2` the last.
    for (std::size_t i = 0; i < records.size(); i += 3) {
        const LeagueRecord& first = records[i];
        seats.insert(first.attacker);
        seats.insert(first.defender);
        for (std::int32_t round = 0; round < 3; ++round) {
            const LeagueRecord& r = records[i + static_cast<std::size_t>(round)];
            EXPECT_EQ(r.battleId, first.battleId + round);
            EXPECT_EQ(r.Round(), round + 1);
            EXPECT_NE(r.Id().find(std::to_string(r.stage)), std::string::npos);
            EXPECT_EQ(r.gameMode, 102);
        }
        // Battle ids such as 1, 2, 3 and then 4, 5, 6 keep this rule. The id of the last round
        // also names the series in a stake.
        EXPECT_EQ(records[i + 2].battleId % 3, 0) << "the series' last round is a multiple of three";
    }
    // Sixteen series add two seats each, 32 in all, so 32 distinct ids mean nobody was seated
    // twice.
    EXPECT_EQ(seats.size(), 32u);
    EXPECT_EQ(records[0].attacker, pilot.PlayerId()) << "the best seed opens group A";
    EXPECT_EQ(records[0].groupId, 0);
}

// The cup's boards show a pilot's portrait beside the level its lists give; a number drawn on the
// portrait (a season's avatar carries one at the shoulder) would read as another level.
TEST_F(LeagueTest, TheCupsOwnPilotsWearPortraitsOfTheirOwnWithNoNumberOnThem) {
    std::ifstream file(std::filesystem::path(CW_SOURCE_DIR) / "content" / "art" / "text_art.txt");
    ASSERT_TRUE(file.is_open());
    std::map<std::string, std::string> styles; // sprite name to its drawing's style word
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string kind, name, width, height, recipe, fill, face, style;
        // A line counts only if all eight words are there and the recipe is `avatar`. Shorter
        // lines and other drawings are passed over.
        if (words >> kind >> name >> width >> height >> recipe >> fill >> face >> style && recipe == "avatar")
            styles[name] = style;
    }
    std::vector<std::string> avatars;
    server.Server().RunOnServerThread([&] {
        ServerContext& context = server.Server().Context();
        for (const std::int64_t id : LeaguePilots::Ids(context)) {
            const auto text = context.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {id});
            // A missing row or unreadable profile ends as an empty portrait name instead of being
            // skipped. The count below still matches, and the lookup of the drawing then fails for
            // that pilot.
            const auto profile = text ? engine::Json::TryParse(*text) : std::nullopt;
            const engine::Value* avatar =
                profile && profile->AsDict() ? profile->AsDict()->Find("UserAvatar") : nullptr;
            avatars.push_back(avatar != nullptr ? avatar->ToString() : std::string());
        }
    });
    ASSERT_EQ(avatars.size(), static_cast<std::size_t>(LeaguePilots::kCount));
    EXPECT_EQ(std::set<std::string>(avatars.begin(), avatars.end()).size(), avatars.size()) << "one portrait each";
    for (const std::string& avatar : avatars) {
        const auto drawn = styles.find("Avatar_" + avatar);
        ASSERT_NE(drawn, styles.end()) << "portrait " << avatar << " is drawn";
        // A style with `-s` followed by a digit, as in `x-s3`, carries a number, while `x-star`
        // does not. The length is checked before the character is read, and the cast is there
        // because `isdigit` is undefined for negative values.
        const std::size_t patch = drawn->second.find("-s");
        const bool numbered = patch != std::string::npos && patch + 2 < drawn->second.size() &&
                              std::isdigit(static_cast<unsigned char>(drawn->second[patch + 2])) != 0;
        EXPECT_FALSE(numbered) << "portrait " << avatar << " carries a number";
    }
}

TEST_F(LeagueTest, AStakeIsRefusedBeyondTheGoldOnAnUnknownBegunOrOwnSeriesOrTwiceAndChangesNothing) {
    const LeagueSeason season = NextSeason();
    EXPECT_EQ(Qualify(true), 5);
    MoveTo(season.QualifyingEnd() + kHour);
    // Enough for one stake of 5000, which leaves 1000. The refusals below are measured against
    // that remainder.
    pilot.Seed("Gold", 6000);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    const auto records = Records(season.id);
    const LeagueRecord& other = records[5]; // group A's second series, two pilots
    // A series is named by the battle id of its last round, which is why records 2, 5, 8 and 11
    // are used here and why two less than this id is its first round.
    const std::string series = std::to_string(other.SeriesBattleId());
    const std::string side = std::to_string(other.attacker);
    const auto placed = pilot.Call("ChampionsLeagueLogic:Stake", series + "," + side + ",1,5000");
    ASSERT_EQ(Code(placed), 0) << placed.At("errorMsg").ToString();
    EXPECT_EQ(Gold(), 1000);
    ASSERT_EQ(placed.At("ChampionsStake").AsDict()->At("ChampionsStakeInfos").AsList()->Count(), 1u);

    struct Case {
        std::string args;
        std::int32_t code;
    };
    const std::string firstRound = std::to_string(other.SeriesBattleId() - 2);
    // The order of the checks shows in the codes. An amount of 1234 on the series already staked
    // gives `BadAmount`, not `AlreadyStaked`, and a side that does not fly in the player's own
    // series gives `NoSuchSeries`, not `OwnSeries`. The 5000 on a third series is a valid amount
    // that the remaining 1000 cannot cover.
    for (const Case& c :
         {Case{series + "," + std::to_string(other.defender) + ",1,1000", LeagueCode::AlreadyStaked},
          Case{std::to_string(records[8].battleId) + "," + std::to_string(records[8].defender) + ",1,5000",
               LeagueCode::NotEnoughGold},
          Case{std::to_string(records[2].battleId) + "," + std::to_string(records[2].defender) + ",1,1000",
               LeagueCode::OwnSeries},
          Case{std::to_string(records[2].battleId) + "," + side + ",1,1000", LeagueCode::NoSuchSeries},
          Case{firstRound + "," + side + ",1,1000", LeagueCode::NoSuchSeries},
          Case{"999999," + side + ",1,1000", LeagueCode::NoSuchSeries},
          Case{series + "," + side + ",1,1234", LeagueCode::BadAmount},
          Case{"999,12345678,2,1000", LeagueCode::NoSuchSeries}}) {
        EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:Stake", c.args)), c.code) << c.args;
        EXPECT_EQ(Gold(), 1000) << c.args;
    }
    // A champion stake before the groups' first battle pays double, once per candidate.
    const std::string champion = "999," + std::to_string(records[8].attacker) + ",2,1000";
    // A champion stake uses 999 in place of a series and 2 as its kind, and names the candidate as
    // the side.
    const auto rankOne = pilot.Call("ChampionsLeagueLogic:Stake", champion);
    ASSERT_EQ(Code(rankOne), 0);
    EXPECT_EQ(rankOne.At("ChampionsStake")
                  .AsDict()
                  ->At("ChampionsStakeInfos")
                  .AsList()
                  ->operator[](1)
                  .AsDict()
                  ->At("StakeMultiple")
                  .ToDouble(),
              2.0);
    // The purse is filled again so that the repeated stake is refused for being a repeat and not
    // for lack of gold. The sums below start from this 6000.
    pilot.Seed("Gold", 6000);
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:Stake", champion)), LeagueCode::AlreadyStaked);
    EXPECT_EQ(Gold(), 6000);

    // The first day's rounds fly: the series is settled, and a begun series takes no stake.
    MoveTo(season.RoundTime(0, 3) + kHour);
    const auto settled = pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "");
    const auto stake =
        settled.At("ChampionsStake").AsDict()->At("ChampionsStakeInfos").AsList()->operator[](0).AsDict();
    // Read again because the earlier list is a copy from before the rounds flew and holds no
    // result.
    const auto after = Records(season.id);
    // The test does not fix who wins, so the checks below follow either outcome: result 2 for a
    // won stake and 1 for a lost one.
    const bool won = after[5].riser == other.attacker;
    EXPECT_EQ(stake->At("StakeResult").ToInt32(), won ? 2 : 1);
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:Stake", std::to_string(after[11].battleId) + "," +
                                                                std::to_string(after[11].attacker) + ",1,1000")),
              LeagueCode::StakeClosed);
    const std::string sqlId = std::to_string(stake->At("id").ToInt64());
    const auto collected = pilot.Call("ChampionsLeagueLogic:ReceiveStakeResult", sqlId);
    EXPECT_EQ(Code(collected), won ? 0 : LeagueCode::NothingToReceive);
    // The stake of 5000 pays 7500, one and a half times the amount, so a win ends at 13500. A lost
    // stake leaves the 6000 untouched.
    EXPECT_EQ(Gold(), won ? 6000 + 7500 : 6000);
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:ReceiveStakeResult", sqlId)), LeagueCode::NothingToReceive);
    EXPECT_EQ(Gold(), won ? 6000 + 7500 : 6000) << "collected once";
}

TEST_F(LeagueTest, AnAbsentPlayerForfeitsOnceAndTheSeasonRanksRewardsAndRemembersHim) {
    const LeagueSeason season = NextSeason();
    EXPECT_EQ(Qualify(true), 5);
    // One hour before the end every series has been drawn and the player has missed all his
    // rounds, but the season is not yet closed.
    MoveTo(season.End() - kHour);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    const auto records = Records(season.id);
    // Sixteen first-round series, eight in the second round and eight in the finals make 32, with
    // three records each even where a round was not needed.
    EXPECT_EQ(records.size(), 32u * 3u) << "every series of the season";
    // The player flew none of his rounds: the first two went to the pilot, the third was not needed.
    EXPECT_EQ(records[0].state, 8);
    EXPECT_EQ(records[1].state, 8);
    EXPECT_EQ(records[2].state, 9);
    // `riser` is the side that goes on from the series, and the first round's record carries it
    // too.
    EXPECT_EQ(records[0].riser, records[0].defender);
    EXPECT_TRUE(records[0].attackerPlane.empty());
    // The pilots' own battles: each was won by the side that flew the higher score.
    int flown = 0;
    // State 7 marks a battle that was flown, so forfeits and rounds not needed are left out. The
    // counter keeps the loop from passing without checking a single battle.
    for (const LeagueRecord& round : records) {
        if (round.state != 7)
            continue;
        ++flown;
        const bool attackerWon = round.winner == round.attacker;
        // The winner's score must be strictly higher, so an equal score fails as well.
        EXPECT_GT(attackerWon ? round.attackerScore : round.defenderScore,
                  attackerWon ? round.defenderScore : round.attackerScore)
            << "battle " << round.battleId;
    }
    EXPECT_GT(flown, 0);

    MoveTo(season.End() + kHour);
    auto reply = pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "");
    EXPECT_EQ(In(reply, "ChampionsLeagueSeason", "SeasonRank"), 32);
    EXPECT_EQ(In(reply, "ChampionsLeagueSeason", "RecvState"), 1);
    // Out in the group stage's first round: fifth to eighth of his group, on the day the season ended.
    const auto honours = engine::Json::Parse(pilot.Stored().At("ChampionsLeaguehHonour").ToString());
    const auto placing = honours.AsDict()->At("s" + std::to_string(season.id)).AsDict()->At("gc").AsDict();
    EXPECT_EQ(placing->At("rk").ToInt32(), 1);
    // The season's end is the first moment after it, so one second less still falls on its last
    // day. The stored time is Unix time, hence the conversion.
    EXPECT_EQ(placing->At("gt").ToInt64(), LeagueSeason::ToUnix(season.End()) - 1);
    const std::int32_t diamonds = pilot.Stored().At("Diamond").ToInt32();
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:ReceiveSeasonRwd", "")), 0);
    // The reward is measured as a difference from the diamonds held just before, so the starting
    // purse does not matter.
    EXPECT_EQ(pilot.Stored().At("Diamond").ToInt32(), diamonds + 250);
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:ReceiveSeasonRwd", "")), LeagueCode::NothingToReceive);
    const std::string key = "\"S" + std::to_string(season.id) + "\"";
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:SetHonourWall", "[" + key + "]")), 0);
    // The same season twice on the wall is refused, although once was accepted just above.
    EXPECT_EQ(Code(pilot.Call("ChampionsLeagueLogic:SetHonourWall", "[" + key + "," + key + "]")), LeagueCode::BadWall);
    const auto history = pilot.Call("ChampionsLeagueLogic:GetChampionsHistory", "");
    ASSERT_GE(history.At("ChampionsHistory").AsList()->Count(), 1u);
    EXPECT_EQ(history.At("ChampionsHistory").AsList()->operator[](0).AsDict()->At("SeasonId").ToInt32(), season.id);
    EXPECT_GT(history.At("ChampionsHistory").AsList()->operator[](0).AsDict()->At("FirstRank").ToInt64(), 0);
}

TEST_F(LeagueTest, TheFinalsPairEachGroupsWinnerWithTheRunnerUpOfItsNeighbourGroup) {
    const LeagueSeason season = NextSeason();
    EXPECT_EQ(Qualify(true), 5);
    MoveTo(season.End() - kHour);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    // The groups' second-round series, two a group from A to D, and the finals' first four.
    std::map<std::int32_t, LeagueRecord> series;
    // Three rounds share a key, since ids 4, 5 and 6 all give (id - 1) / 3 = 1, and `try_emplace`
    // keeps the first of them. The remainder by 100 leaves the place of the series within its
    // season.
    for (const LeagueRecord& round : Records(season.id))
        series.try_emplace((round.battleId - 1) / 3 % 100, round);
    // Group B is group 1, so its winner comes from series 16 + 2 + 0 = 18 and its runner-up from
    // series 19.
    const auto place = [&](std::int32_t group, std::int32_t place) { return series.at(16 + group * 2 + place).riser; };
    // A1 against B2, B1 against A2, C1 against D2, D1 against C2.
    constexpr std::array<std::array<std::int32_t, 2>, 4> kQuarters{{{0, 1}, {1, 0}, {2, 3}, {3, 2}}};
    for (std::int32_t quarter = 0; quarter < 4; ++quarter) {
        const LeagueRecord& record = series.at(24 + quarter);
        const auto [winnerOf, runnerUpOf] = kQuarters[static_cast<std::size_t>(quarter)];
        // A `riser` of 0 means the series is undecided. Stopping here keeps two undecided zeros
        // from passing as a correct pairing.
        ASSERT_NE(place(winnerOf, 0), 0) << "group " << winnerOf << " decided";
        EXPECT_EQ(record.attacker, place(winnerOf, 0)) << "quarter-final " << quarter;
        EXPECT_EQ(record.defender, place(runnerUpOf, 1)) << "quarter-final " << quarter;
    }
}

TEST_F(LeagueTest, OfTwoPlayersTheOneWhoCameTakesTheRoundAndWhoCameOutlivesTheServer) {
    const LeagueSeason season = NextSeason();
    EXPECT_EQ(Qualify(true), 5);
    // This second player never qualifies, so he holds no seat until the records are rewritten
    // below.
    testing_support::GamePilot other{server};
    MoveTo(season.start + 7 * 24 * kHour);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    // The player's first series, against the other player in the seat of the league's pilot.
    LeagueRecord first = Records(season.id)[0];
    const std::int64_t me = pilot.PlayerId();
    const std::int64_t absent = other.PlayerId();
    // The rewriting below replaces only the defender, so the player must be the attacker.
    ASSERT_EQ(first.attacker, me);
    server.Server().RunOnServerThread([&] {
        LeagueStore store(server.Server().Context().Database());
        for (LeagueRecord round : store.Records(season.id)) {
            if (round.battleId / 3 != first.battleId / 3)
                continue;
            round.defender = absent;
            store.PutRecord(round);
        }
        // Only the player is marked as joined. The other one stays absent, and that difference
        // decides the round.
        store.Join(season.id, first.battleId, "client-of-the-player", me, "{}");
    });
    // Who joined is the league's: a store opened afresh, as after a restart, still knows.
    std::vector<std::int64_t> came;
    server.Server().RunOnServerThread(
        [&] { came = LeagueStore(server.Server().Context().Database()).JoinedPlayers(season.id, first.battleId); });
    EXPECT_EQ(came, std::vector<std::int64_t>{me});

    // `battleTime` is Unix time and `MoveTo` takes league-clock time. One minute past the round's
    // window is late enough to settle the first round but too early for the second.
    MoveTo(LeagueSeason::LeagueClock(first.battleTime) + LeagueSeason::kRoundWindow + 60);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    const auto records = Records(season.id);
    EXPECT_EQ(records[0].state, 8) << "settled without a fight";
    EXPECT_EQ(records[0].winner, me) << "the one who came";
    EXPECT_EQ(records[1].state, 0) << "the next round still waits for its hour";
    server.Server().RunOnServerThread(
        [&] { came = LeagueStore(server.Server().Context().Database()).JoinedPlayers(season.id, first.battleId); });
    EXPECT_TRUE(came.empty()) << "a settled round keeps nobody joined";
    // Settled once: the clock moving on changes the round no more.
    MoveTo(LeagueSeason::LeagueClock(first.battleTime) + 2 * LeagueSeason::kRoundWindow);
    ASSERT_EQ(Code(pilot.Call("ChampionsLeagueLogic:GetChampionsStake", "")), 0);
    // The player is still the winner, so the later call did not judge the round again with the
    // list of joined players now empty.
    EXPECT_EQ(Records(season.id)[0].winner, me);
}

} // namespace
} // namespace Zarn::Services
