/*
 * Exercises the rules of a refereed battle without starting a server: who wins at a given score
 * and time, and which match descriptions are accepted. One test hands camp standings and clock
 * values to a fresh VersusRules and compares both the winner and the overtime flag. The other
 * gives BattleRoomData::Parse a match as JSON text, then as a list of bytes, then in malformed
 * variants. The tests share no state and can run in either order.
 */
#include "services/relay/plugin/battle_room_data.h"
#include "services/relay/plugin/versus_rules.h"

#include "engine/base/value_list.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Zarn::Camp;
using Zarn::Services::BattleRoomData;
using Zarn::Services::CampStanding;
using Zarn::Services::VersusRules;

TEST(VersusRules, KillsTimeAndOvertimeDecideTheBattle) {
    struct Case {
        const char* what;
        std::int32_t mode;
        CampStanding standing;
        std::int64_t timeMs;
        // Empty means that the battle goes on, while Camp::Null is a decision in itself, the draw.
        std::optional<Camp> winner;
        bool overtime;
    };
    // A standing reads red kills, blue kills, red can still fly, blue can still fly: {1, 4, true,
    // false} goes to Red although Blue leads 4 to 1. In mode 1, level camps at 180000 ms go into
    // overtime, and level camps at 240000 ms draw.
    const Case cases[] = {
        {"one a side goes on below three kills", 1, {2, 1, true, true}, 1000, std::nullopt, false},
        {"three kills win one a side", 1, {3, 1, true, true}, 1000, Camp::Red, false},
        {"two a side needs six", 2, {5, 3, true, true}, 1000, std::nullopt, false},
        {"six win two a side", 2, {2, 6, true, true}, 1000, Camp::Blue, false},
        {"twelve win four a side", 3, {12, 11, true, true}, 1000, Camp::Red, false},
        {"a camp with nothing left to fly loses", 3, {1, 4, true, false}, 1000, Camp::Red, false},
        {"the camp ahead wins at the time", 1, {1, 2, true, true}, 180000, Camp::Blue, false},
        {"level camps go into overtime", 1, {1, 1, true, true}, 180000, std::nullopt, true},
        {"the first kill of the overtime wins", 1, {2, 1, true, true}, 200000, Camp::Red, false},
        {"level at the end of the overtime is a draw", 1, {1, 1, true, true}, 240000, Camp::Null, true},
        {"the score challenge goes on at four points", 63, {4, 3, true, true}, 1000, std::nullopt, false},
        {"five points win the score challenge", 63, {2, 5, true, true}, 1000, Camp::Blue, false},
        {"the score challenge's clock runs out first", 63, {2, 1, true, true}, 150000, Camp::Red, false},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that a true from one row cannot pass for the result of the next.
        bool overtime = false;
        EXPECT_EQ(VersusRules(c.mode).Decide(c.standing, c.timeMs, overtime), c.winner) << c.what;
        EXPECT_EQ(overtime, c.overtime) << c.what;
    }
    EXPECT_EQ(VersusRules(3).Lives(), 12);
    EXPECT_EQ(VersusRules(1, {.maxGameTimeMs = 500}).MaxGameTimeMs(), 500);
    // A territory battle is refereed as a four-a-side one; other modes have rules of their own.
    EXPECT_TRUE(VersusRules::Covers(51));
    EXPECT_EQ(VersusRules(51).Lives(), 12);
    // Compared with mode 3 instead of a number, so the two limits must stay equal even if the
    // value changes.
    EXPECT_EQ(VersusRules(51).MaxGameTimeMs(), VersusRules(3).MaxGameTimeMs());
    EXPECT_FALSE(VersusRules::Covers(50));
    EXPECT_TRUE(VersusRules::Covers(63));
    EXPECT_FALSE(VersusRules::Covers(64)) << "the other limited-time modes are not flown";
}

TEST(BattleRoomData, OnlyAWellFormedMatchIsRefereed) {
    const std::string good = R"({"gameMode":2,"actMode":0,"stage":3,"seats":2,"master":"a",)"
                             R"("players":[{"cid":"a","camp":1,"group":"g","aps":{"149":"J1","x":1}},)"
                             R"({"cid":"b","camp":2,"group":"h","aps":{}}],"bots":{"1":1,"2":1}})";
    const auto data = BattleRoomData::Parse(engine::Value(good));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->players.size(), 2u);
    // Of the two keys in the first player's aps, "149" fits a byte and is kept, while "x" is
    // dropped without failing the parse.
    EXPECT_EQ(data->players[0].actorProperties.Count(), 1u) << "only byte keys are protocol keys";
    EXPECT_EQ(data->redBots, 1);
    EXPECT_EQ(data->territoryId, 0) << "no region outside a territory battle";
    EXPECT_EQ(BattleRoomData::Parse(engine::Value(std::string(R"({"gameMode":51,"territoryId":1303,"seats":4,)"
                                                              R"("players":[{"cid":"a","camp":1}]})")))
                  ->territoryId,
              1303);

    // The same text as the list of bytes that the game sends.
    auto bytes = std::make_shared<engine::ValueList>();
    for (const char c : good)
        bytes->Add(engine::Value(static_cast<std::uint8_t>(c)));
    EXPECT_TRUE(BattleRoomData::Parse(engine::Value(bytes)));

    // Seats count for each camp, bots included: the good match fills 2 with one player and one bot
    // a side, but here one player and one bot in camp 1 exceed a single seat.
    const char* const bad[] = {
        "not json",
        R"({"gameMode":1,"seats":1,"players":[]})",
        R"({"gameMode":1,"seats":1,"players":[{"cid":"a","camp":3}]})",
        R"({"gameMode":1,"seats":1,"players":[{"cid":"a","camp":1},{"cid":"b","camp":1}]})",
        R"({"gameMode":1,"seats":1,"players":[{"cid":"a","camp":1},{"cid":"a","camp":2}]})",
        R"({"gameMode":1,"seats":1,"players":[{"cid":"a","camp":1}],"bots":{"1":1}})",
        R"({"gameMode":1,"seats":9,"players":[{"cid":"a","camp":1}]})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(BattleRoomData::Parse(engine::Value(std::string(text)))) << text;
}

} // namespace
