/*
 * Checks that the weekly and the all-time rank board keep their replies apart. Select picks the
 * tab, Receive files a reply under the board it was asked for, and Shown gives the reply of the
 * chosen tab or nothing. Replies may arrive after the player has changed tabs, so the board is
 * named with each one.
 */
#include "engine/base/value_list.h"
#include "game/missions/battle/drghost/dr_ghost_rank_boards.h"

#include <gtest/gtest.h>

namespace {

using Zarn::DrGhostRankBoards;
using Board = DrGhostRankBoards::Board;

// The tag becomes the quoted fifth field of the single row, which is where Tag looks for it. It
// goes into the JSON unescaped, so it must hold no quotes.
Zarn::JsonRPCResult Rows(const char* tag) {
    return Zarn::JsonRPCResult(std::string(R"({"code":0,"TopPlayers":[[10,0,1,0,")") + tag + R"(",3]]})");
}

// An empty string stands for no reply, so the tests use non-empty tags.
std::string Tag(const DrGhostRankBoards& boards) {
    const auto& shown = boards.Shown();
    if (!shown)
        return "";
    return (*(*(*shown)["TopPlayers"].AsList())[0].AsList())[4].ToString();
}

TEST(DrGhostRankBoardsTest, ABoardWithoutAReplyShowsNothingOfTheOther) {
    DrGhostRankBoards boards;
    ASSERT_TRUE(boards.Select(Board::Week));
    EXPECT_TRUE(boards.Receive(Board::Week, Rows("week")));
    EXPECT_EQ(Tag(boards), "week");
    ASSERT_TRUE(boards.Select(Board::History));
    EXPECT_FALSE(boards.Shown().has_value()) << "the all-time tab starts empty, not with this week's rows";
    EXPECT_FALSE(boards.Select(Board::History)) << "a tab chosen twice is chosen once";
}

TEST(DrGhostRankBoardsTest, ALateReplyIsKeptButShownOnlyOnItsOwnTab) {
    DrGhostRankBoards boards;
    boards.Select(Board::Week);
    boards.Select(Board::History);
    // Receive returns whether the visible rows changed; false does not mean that the reply was
    // dropped, as the last check shows.
    EXPECT_FALSE(boards.Receive(Board::Week, Rows("late-week"))) << "the week's reply does not replace these rows";
    EXPECT_FALSE(boards.Shown().has_value());
    EXPECT_TRUE(boards.Receive(Board::History, Rows("all")));
    EXPECT_EQ(Tag(boards), "all");
    boards.Select(Board::Week);
    EXPECT_EQ(Tag(boards), "late-week") << "the late reply was kept for its own tab";
}

} // namespace
