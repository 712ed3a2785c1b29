/*
 * Loads one table out of three config files and checks what callers get from it: the chest id of
 * an activity, the stages with their rewards, and the tickets with price, free flag and run
 * limits. Each test writes all three files with WriteAll and then fetches the table, which reads
 * them on first use. Entries that are absent are answered with -1, null or an empty list, while
 * malformed ones make the load throw. A test that changes a file after a load must unload the
 * collection before fetching again.
 */
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"

#include "game/battle/modes/game_mode.h"
#include "game/data/tables/config_fixture.h"
#include "game/missions/act_mode.h"

#include <gtest/gtest.h>

namespace {

using Zarn::ActMode;
using Zarn::BattleActivityEtcRwdCfgData;
using Zarn::CfgDataCollection;
using Zarn::GameMode;

class BattleActivityTables : public testing_support::ConfigFixture {
protected:
    // Only the tickets vary between callers; the other two files stay valid, so a failed load with
    // other tickets is due to the tickets. The quoted "421" and "3" check that numbers may also
    // come as text.
    void WriteAll(const std::string& tickets = R"({"C_2v2": {"ff": 1, "pri": "JB:500", "suc": 5, "fai": "3"},
                                                  "CLG_SC": {"ff": 2, "pri": "ZS:20"}, "ColSato": {"pri": "JB:9"}})") {
        WriteConfig("battleActivityBoxMap", R"({"C_2v2": 411, "CLG_SC": "421"})");
        WriteConfig("battleActivityStageRwd", R"({"CLG_SC": {"2": {"JB": 800}, "4": {"JB": 5, "ZS": 20}, "6": {}}})");
        WriteConfig("battleActivityTicket", tickets);
    }
    std::shared_ptr<BattleActivityEtcRwdCfgData> Table() {
        return CfgDataCollection::Get<BattleActivityEtcRwdCfgData>();
    }
};

TEST_F(BattleActivityTables, BoxesAreFoundByActivityNameAndAbsentOnesAreMinusOne) {
    WriteAll();
    EXPECT_EQ(Table()->GetActivityBoxId("C_2v2"), 411);
    EXPECT_EQ(Table()->GetActivityBoxId("CLG_SC"), 421);
    EXPECT_EQ(Table()->GetActivityBoxId("DrGhost"), -1);
}

TEST_F(BattleActivityTables, StagesKeepFileOrderAndTheLastRewardOfAStage) {
    WriteAll();
    const auto table = Table();
    // The list follows the file and includes stage 6, which has no reward.
    EXPECT_EQ(table->GetRewardStageList("CLG_SC"), (std::vector<std::int32_t>{2, 4, 6}));
    ASSERT_NE(table->GetStageRewardDetail("CLG_SC", 4), nullptr);
    EXPECT_EQ(table->GetStageRewardDetail("CLG_SC", 4)->k2, Zarn::RewardContentItem("ZS:20").k2);
    // Stage 4 lists JB 5 and then ZS 20; a stage holds one reward, so the later entry wins.
    EXPECT_EQ(table->GetStageRewardDetail("CLG_SC", 4)->amount, 20);
    EXPECT_EQ(table->GetStageRewardDetail("CLG_SC", 2)->amount, 800);
    // An empty stage is listed but pays nothing.
    EXPECT_EQ(table->GetStageRewardDetail("CLG_SC", 6), nullptr);
    EXPECT_EQ(table->GetStageRewardDetail("CLG_BB", 2), nullptr);

    const std::vector<std::int32_t>& none = table->GetRewardStageList("CLG_BB");
    EXPECT_TRUE(none.empty());
    // The same address twice shows that unknown activities share one lasting empty list. Callers
    // hold the result by reference, so a list built for each call would leave them with a dangling
    // one.
    EXPECT_EQ(&table->GetRewardStageList("CLG_BB"), &none);
}

// A ticket can be found by activity mode, by game mode or by plain name, all over the same file.
TEST_F(BattleActivityTables, TicketsGiveTheirPriceTheFreeFlagAndTheRunLimits) {
    WriteAll();
    const auto table = Table();
    const Zarn::GameTicketItem* tier = table->GetTicketByActMode(ActMode::C_2v2);
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->firstFree);
    EXPECT_EQ(tier->price.CostValue, 500);
    EXPECT_EQ(tier->Suc(), 5);
    EXPECT_EQ(tier->Fai(), 3);
    const Zarn::GameTicketItem* limited = table->GetTicketByGameMode(GameMode::CLG_SC);
    ASSERT_NE(limited, nullptr);
    // Only an "ff" of 1 was read as free above; 2 is not, and neither is the missing key of
    // ColSato. Missing limits read as 0.
    EXPECT_FALSE(limited->firstFree);
    EXPECT_EQ(limited->Suc(), 0);
    EXPECT_FALSE(table->GetGameTicketItem("ColSato")->firstFree);
    EXPECT_EQ(table->GetTicketByActMode(ActMode::S_2v2), nullptr);
    // The text form is matched without a space after the colon, so a change in its formatting
    // breaks this check.
    EXPECT_NE(tier->ToString().find("\"suc\":5"), std::string::npos) << tier->ToString();
}

TEST_F(BattleActivityTables, ABrokenFileFailsTheLoad) {
    // In turn: a ticket that is no object, a ticket without a price, a price given as a number
    // instead of text, and a list as the root.
    for (const char* tickets : {R"({"C_2v2": 3})", R"({"C_2v2": {"ff": 1}})", R"({"C_2v2": {"pri": 500}})", "[]"}) {
        WriteAll(tickets);
        CfgDataCollection::UnloadAll();
        EXPECT_ANY_THROW(Table()) << tickets;
    }
    // Restores good tickets first, so that the failure below can come only from the stage key
    // "two", which is no number.
    WriteAll();
    WriteConfig("battleActivityStageRwd", R"({"CLG_SC": {"two": {"JB": 1}}})");
    CfgDataCollection::UnloadAll();
    EXPECT_ANY_THROW(Table());
}

// An empty name must not match, or the table would claim a file that is none of its own.
TEST_F(BattleActivityTables, TheTableNamesItsThreeFiles) {
    WriteAll();
    EXPECT_TRUE(Table()->IsRelativeToFile("battleActivityTicket"));
    EXPECT_TRUE(Table()->IsRelativeToFile("battleActivityBoxMap"));
    EXPECT_TRUE(Table()->IsRelativeToFile("battleActivityStageRwd"));
    EXPECT_FALSE(Table()->IsRelativeToFile(""));
}

} // namespace
