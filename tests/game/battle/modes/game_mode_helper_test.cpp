/*
 * Pins down the lookups that turn a numeric game mode into rules (online, versus, seats, scores)
 * and the small helpers for camps, map modes, gear names and the last battle's text form. The mode
 * numbers are written out, so a change to how modes are grouped shows up here.
 */
#include "game/battle/modes/camp.h"
#include "game/battle/modes/game_enum_helper.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/modes/last_battle_info.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

TEST(GameModeHelperTest, OnlineAndVersusModes) {
    struct Case {
        std::int32_t mode;
        bool online, versus;
    };
    // Each versus mode here is also online, but not the reverse: 61 and 900 are online without
    // being versus. Neighbours can differ too, as 102 and 104 or 900 and 901 do, so a mode's
    // hundred does not decide the answer.
    for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{51, true, true}, Case{61, true, false},
                         Case{66, false, false}, Case{104, false, false}, Case{102, true, true}, Case{900, true, false},
                         Case{901, false, false}, Case{999, false, false}, Case{305, false, false}}) {
        EXPECT_EQ(GameModeHelper::IsOnlineMode(c.mode), c.online) << c.mode;
        EXPECT_EQ(GameModeHelper::IsVersusMode(c.mode), c.versus) << c.mode;
    }
}

TEST(GameModeHelperTest, SeatsAndScores) {
    EXPECT_EQ(GameModeHelper::GetGroupMaxPlayerCount(2, false), 2);
    // The flag doubles mode 2 from 2 to 4 seats, while mode 51 has 8 either way and mode 301 stays
    // at 1 even with it.
    EXPECT_EQ(GameModeHelper::GetGroupMaxPlayerCount(2, true), 4);
    EXPECT_EQ(GameModeHelper::GetGroupMaxPlayerCount(51, false), 8);
    EXPECT_EQ(GameModeHelper::GetGroupMaxPlayerCount(51, true), 8);
    EXPECT_EQ(GameModeHelper::GetGroupMaxPlayerCount(301, true), 1);
    EXPECT_EQ(GameModeHelper::GetPVPMaxScore(3), 12);
    EXPECT_EQ(GameModeHelper::GetPVPMaxScore(51), 0);
    EXPECT_EQ(GameModeHelper::GetTotalPlayerCount(3), 8);
    EXPECT_EQ(GameModeHelper::GetTotalPlayerCount(1), 2);
    EXPECT_EQ(GameModeHelper::GetSingleCampPlayerCnt(64), 1);
    // Four a side, half of the 8 seats that the same mode gives above.
    EXPECT_EQ(GameModeHelper::GetSingleCampPlayerCnt(51), 4);
    EXPECT_EQ(GameModeHelper::GetSingleCampPlayerCnt(2), 2);
}

TEST(GameModeHelperTest, CampsListsAndTheLastBattle) {
    // Null is not its own teammate, so comparing two camps for equality is not enough.
    EXPECT_FALSE(CampHelper::IsTeammate(Camp::Null, Camp::Null));
    EXPECT_TRUE(CampHelper::IsTeammate(Camp::Red, Camp::Red));
    EXPECT_FALSE(CampHelper::IsTeammate(Camp::Red, Camp::Blue));
    EXPECT_TRUE(GameEnumHelper::IsMapMode(309));
    // 309 is still a map mode and 310 is not, which fixes the upper edge of the range.
    EXPECT_FALSE(GameEnumHelper::IsMapMode(310));
    EXPECT_TRUE(GameEnumHelper::IsGear("D3"));
    EXPECT_FALSE(GameEnumHelper::IsGear("d3"));
    LastBattleInfo last{GameMode::Map_Duel, ActMode::C_2v2};
    EXPECT_EQ(last.ToString(), "GameMode = Map_Duel, ActMode = C_2v2");
    // The campaign map and its dot read the record back from its text.
    const LastBattleInfo read = LastBattleInfo::Parse(last.ToString());
    EXPECT_EQ(read.GameMode, GameMode::Map_Duel);
    EXPECT_EQ(read.ActMode, ActMode::C_2v2);
    // The two fields are read independently: an unknown mode name becomes Null, and the valid
    // ActMode after it is still taken. Empty text gives None and does not throw.
    const LastBattleInfo unknown = LastBattleInfo::Parse("GameMode = Nonsense, ActMode = B_2v2");
    EXPECT_EQ(unknown.GameMode, GameMode::Null);
    EXPECT_EQ(unknown.ActMode, ActMode::B_2v2);
    EXPECT_EQ(LastBattleInfo::Parse("").ActMode, ActMode::None);
}

} // namespace
} // namespace Zarn
