/*
 * Pins the decisions behind the friend pages as plain functions: which chat stays selected, what
 * an add button turns into, what a badge says and which gifts are accepted. No page, fixture or
 * server is needed, since each case passes its whole state as arguments and compares the result.
 * The gift cases share rows of a friend id with a flag for a waiting gift.
 */
#include "game/social/friends/friend_items.h"
#include "game/social/friends/friend_pages.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

TEST(FriendPages, AGoneFriendHandsTheChatToTheFirstFriendOrToNone) {
    struct Case {
        std::int32_t current;
        std::vector<std::int32_t> friends;
        std::int32_t kept;
    };
    for (const Case& c : std::vector<Case>{{7, {3, 7, 9}, 7}, // still a friend: he stays
                                           {7, {3, 9}, 3},    // removed: the first friend
                                           {7, {}, 0},        // nobody left: no chat
                                           {0, {5, 6}, 5}}) { // none chosen yet: the first
        // A current id still in the list is kept wherever it stands, as 7 in {3, 7, 9}. Otherwise
        // the front of the list is taken, and 0 stands for no chat.
        EXPECT_EQ(Friend_MyFriend::KeptSelection(c.current, c.friends), c.kept) << c.current;
    }
}

TEST(FriendPages, AnAddButtonTurnsToAppliedOnlyWhenTheApplicationWentThrough) {
    EXPECT_EQ(AddFriendItem::StatusAfterApply(true, true, false), AddFriendItem::kApplied);
    EXPECT_EQ(AddFriendItem::StatusAfterApply(false, false, false), AddFriendItem::kMayApply)
        << "a refused or failed request leaves the button";
    EXPECT_EQ(AddFriendItem::StatusAfterApply(false, true, false), AddFriendItem::kApplied)
        << "already listed as applied";
    EXPECT_EQ(AddFriendItem::StatusAfterApply(true, false, true), AddFriendItem::kFriend)
        << "one of the server's pilots accepts at once";
}

TEST(FriendPages, UnreadBadges) {
    EXPECT_EQ(Friend_MyFriend::UnreadBadge(0, false), "0");
    EXPECT_EQ(Friend_MyFriend::UnreadBadge(9, false), "9");
    // Counts above 9 collapse to "9+" and zero is spelled "0", so the empty string is left for a
    // badge that is hidden by the flag.
    EXPECT_EQ(Friend_MyFriend::UnreadBadge(12, false), "9+");
    EXPECT_EQ(Friend_MyFriend::UnreadBadge(12, true), "") << "selected or blocked";
}

TEST(FriendPages, AcceptingAllTakesWaitingGiftsInRowOrderUpToTheDaysLimit) {
    const std::vector<std::pair<std::int32_t, bool>> rows = {{1, true}, {2, false}, {3, true},
                                                             {4, true}, {5, true},  {6, true}};
    // With 18 gifts already accepted two more fit under 20. Row 2 has no gift and uses up no
    // place, so the ids are 1 and 3. With 20 accepted nothing is left, and with 0 accepted the
    // five waiting rows all fit.
    EXPECT_EQ(PopPage_FriendGold::ReceivableIds(rows, 18), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(PopPage_FriendGold::ReceivableIds(rows, 20).empty());
    EXPECT_EQ(PopPage_FriendGold::ReceivableIds(rows, 0).size(), 5u);
}

TEST(FriendPages, AcceptingAllPastTheLimitSaysTheLimitWhileGiftsStillWait) {
    const std::vector<std::pair<std::int32_t, bool>> waiting = {{1, false}, {2, true}};
    const std::vector<std::pair<std::int32_t, bool>> none = {{1, false}, {2, false}};
    // The limit is named just when a gift still waits. With 20 accepted but no gift waiting, the
    // tip is the same as on a day with 3 accepted.
    EXPECT_STREQ(PopPage_FriendGold::NothingToAcceptTip(waiting, 20), "DailyGoldLimitReached");
    EXPECT_STREQ(PopPage_FriendGold::NothingToAcceptTip(none, 20), "NoGoldToReceive");
    EXPECT_STREQ(PopPage_FriendGold::NothingToAcceptTip(none, 3), "NoGoldToReceive");
    EXPECT_STREQ(PopPage_FriendGold::NothingToAcceptTip({}, 0), "NoGoldToReceive") << "no friends";
}

} // namespace
} // namespace ZarnGUI
