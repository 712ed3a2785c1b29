/*
 * Checks CLGroup, one round of a league series, which is built from a dictionary of short keys and
 * then asked about its stage, sides, winner and start. Questions that concern the whole series
 * take the record table as an argument, and the record looks up its sibling rounds there by id.
 * Series builds such tables for three of the tests. As a record keeps no link to a table, a test
 * can hand it any table, even an empty one.
 */
#include "game/league/groups/cl_group.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

std::shared_ptr<engine::ValueDict> Dict(const std::string& json) {
    return engine::Json::Parse(json).AsDict();
}

/// A series' rounds in a table; each round given as its JSON less the id and stage.
CLGroupTable Series(std::int32_t firstStage, const std::vector<std::string>& rounds) {
    CLGroupTable table;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const std::int32_t stage = firstStage + static_cast<std::int32_t>(i);
        // An empty text leaves a gap: Series(82401, {a, b, ""}) holds rounds 82401 and 82402, as a
        // table does whose third round has not arrived.
        if (rounds[i].empty())
            continue;
        // The id must end in the stage, because that is how a record finds its siblings.
        auto record = CLGroup::FromDictionary(Dict(R"({"id": "cl3g0s)" + std::to_string(stage) + R"(", "stg": )" +
                                                   std::to_string(stage) + ", " + rounds[i] + "}"));
        table[record->Id] = record;
    }
    return table;
}

TEST(CLGroup, AnUpdateReplacesTheWholeRecordAndOneOfAnotherIdChangesNothing) {
    // Both entries of "aps" count as players although the second is a bare number. The winner 11
    // is the attacker's id, and no "dPl" is sent, which makes the defender one who gave up.
    auto record = CLGroup::FromDictionary(Dict(R"({"id": "cl3g2s82403", "bId": 6, "group": 2, "stg": 82403,
        "gm": 102, "state": 7, "aId": 11, "aNm": "Ava", "aPl": "C01", "dId": 12, "gW": 11, "rs": 11, "btm": 1800000000,
        "aps": {"cw_1": {"149": "C01"}, "cw_2": 3}, "roomId": "r1"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->StageType, ChampionsLeague_StageType::GroupCompetition824);
    EXPECT_TRUE(record->IsBattleFinished);
    EXPECT_EQ(record->GetPlayerCount(), 2);
    EXPECT_EQ(record->RoomId(), "r1");
    EXPECT_TRUE(record->IsAttackerRise());
    EXPECT_TRUE(record->IsDefenderGiveUp()) << "the defender brought no plane";
    {
        engine::LogCapture log;
        // The id is checked before anything is written: the attacker is still 11 after the
        // refusal.
        record->UpdateFrom(Dict(R"({"id": "other", "state": 0})"));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "错误的群组更新信息 "));
    }
    EXPECT_EQ(record->Attacker, 11);
    // Fields this update does not carry fall back to their defaults instead of keeping old values,
    // so the attacker turns from 11 to 0 and the name is unset. "aps" given as a list counts no
    // players.
    record->UpdateFrom(Dict(R"({"id": "cl3g2s82403", "state": 6, "aps": []})"));
    EXPECT_EQ(record->Attacker, 0);
    EXPECT_EQ(record->AttackerName, std::nullopt);
    EXPECT_EQ(record->GetPlayerCount(), 0);
    EXPECT_FALSE(record->IsBattleFinished);
    EXPECT_EQ(record->RoomId(), std::nullopt);
    // Without an id no record is made, so callers have to expect null.
    EXPECT_EQ(CLGroup::FromDictionary(Dict(R"({"state": 0})")), nullptr);
}

TEST(CLGroup, TheStageTypeComesFromTheStageAndAGroupSlot) {
    struct Case {
        std::int32_t stage;
        std::int32_t group;
        ChampionsLeague_StageType type;
    };
    // Stage and slot decide together. An 824 stage has its type in slot 2 but not in 4, a 422
    // stage has it in slot 3 and also in -1, and 22101 in slot 6 is no group stage at all.
    for (const Case c : {Case{82403, 2, ChampionsLeague_StageType::GroupCompetition824},
                         Case{82403, 4, ChampionsLeague_StageType::Null},
                         Case{42201, 3, ChampionsLeague_StageType::GroupCompetition422},
                         Case{42201, -1, ChampionsLeague_StageType::GroupCompetition422},
                         Case{22101, 6, ChampionsLeague_StageType::Null}}) {
        const auto record = CLGroup::FromDictionary(Dict(R"({"id": "x", "stg": )" + std::to_string(c.stage) +
                                                         R"(, "group": )" + std::to_string(c.group) + "}"));
        EXPECT_EQ(record->StageType, c.type) << c.stage << " in " << c.group;
    }
}

TEST(CLGroup, ARoundFindsItsSiblingsByTheStageInItsId) {
    const CLGroupTable table = Series(42201, {R"("state": 0)", R"("state": 0)", R"("state": 0)"});
    const auto& second = table.at("cl3g0s42202");
    EXPECT_EQ(second->GetGroupBattleRound01Gid(table)->Id, "cl3g0s42201");
    // Compared as pointers: asked for its own round, a record gets back the very entry of the
    // table.
    EXPECT_EQ(second->GetGroupBattleRound02Gid(table), second);
    EXPECT_EQ(second->GetGroupBattleRound03Gid(table)->Id, "cl3g0s42203");
    EXPECT_EQ(table.at("cl3g0s42201")->GetGroupBattleRound03Gid(table)->Id, "cl3g0s42203");
    // A sibling the table does not hold comes back as null.
    EXPECT_EQ(table.at("cl3g0s42201")->GetGroupBattleRound03Gid(CLGroupTable{}), nullptr);
}

TEST(CLGroup, TheSeriesScoreCountsFinishedRoundsOfSidesThatCame) {
    struct Case {
        const char* what;
        std::vector<std::string> rounds;
        std::int32_t defender;
        std::int32_t attacker;
        bool inBattle;
    };
    const std::string defenderWon = R"("state": 7, "aId": 1, "dId": 2, "aPl": "C01", "dPl": "C02", "gW": 2)";
    const std::string attackerWon = R"("state": 7, "aId": 1, "dId": 2, "aPl": "C01", "dPl": "C02", "gW": 1)";
    // A win counts when the round is finished and its winner brought a plane. Case one counts two
    // defender wins and skips the round in state 9. In case three the winner 1 has no "aPl", so
    // nothing is counted. In case four round 1 has no defender, which voids the series: the win in
    // round 2 scores nothing and the round in state 6 is not reported as a battle.
    for (const Case& c : {
             Case{"two won rounds", {defenderWon, defenderWon, R"("state": 9, "aId": 1, "dId": 2)"}, 2, 0, false},
             Case{"a round being fought", {attackerWon, R"("state": 6, "aId": 1, "dId": 2)", ""}, 0, 1, true},
             Case{
                 "a winner without a plane", {R"("state": 8, "aId": 1, "dId": 2, "dPl": "C02", "gW": 1)"}, 0, 0, false},
             Case{"round 1 without a defender",
                  {R"("state": 7, "aId": 1, "gW": 1, "aPl": "C01")", defenderWon, R"("state": 6, "aId": 1, "dId": 2)"},
                  0,
                  0,
                  false},
         }) {
        const CLGroupTable table = Series(82401, c.rounds);
        // The scores start at -1, which no case expects, so an output left unwritten fails the
        // checks.
        std::int32_t defender = -1;
        std::int32_t attacker = -1;
        bool inBattle = true;
        table.begin()->second->GetDefenderScore2AttackerScoreIn3Group(table, defender, attacker, inBattle);
        EXPECT_EQ(defender, c.defender) << c.what;
        EXPECT_EQ(attacker, c.attacker) << c.what;
        EXPECT_EQ(inBattle, c.inBattle) << c.what;
    }
}

TEST(CLGroup, GivingUpAndJoiningAreJudgedOverTheWholeSeries) {
    const CLGroup lone;
    // Over an empty table giving up holds, as no round speaks against it, while joining does not,
    // as no round speaks for it.
    EXPECT_TRUE(lone.IsAttackerGiveUpAllGroup({})) << "no round in the table";
    EXPECT_FALSE(lone.IsAnyGroupBattleJoined({}));
    const std::string noShow = R"("state": 8, "aId": 1, "dId": 2, "dPl": "C02", "gW": 2)";
    // The attacker has no plane in any round, so he gave up the series, yet the series counts as
    // joined because the defender came. Below, a plane in the third round alone is enough to undo
    // the giving up.
    CLGroupTable table = Series(82401, {noShow, noShow, R"("state": 9, "aId": 1, "dId": 2)"});
    EXPECT_TRUE(table.at("cl3g0s82401")->IsAttackerGiveUpAllGroup(table));
    EXPECT_TRUE(table.at("cl3g0s82401")->IsAnyGroupBattleJoined(table));
    table = Series(82401, {noShow, noShow, R"("state": 9, "aId": 1, "dId": 2, "aPl": "C01")"});
    EXPECT_FALSE(table.at("cl3g0s82401")->IsAttackerGiveUpAllGroup(table)) << "he came to the third round";
    const auto finished = CLGroup::FromDictionary(Dict(R"({"id": "y", "state": 7})"));
    // Finished without a winner, the round is lost for both sides and won by neither.
    EXPECT_TRUE(finished->IsAttackerBeLose());
    EXPECT_TRUE(finished->IsDefenderBeLose());
    EXPECT_FALSE(finished->IsAttackerWin());
    const auto soon = CLGroup::FromDictionary(Dict(R"({"id": "z", "btm": 1000})"));
    // 1000 - 998.5 leaves 1.5 seconds, which read as 2, so the fraction is not cut off. Past the
    // start the time goes negative and does not stop at 0.
    EXPECT_EQ(soon->GetLeftTime(998.5), 2);
    EXPECT_LT(soon->GetLeftTime(1001.0), 0);
}

} // namespace
} // namespace Zarn
