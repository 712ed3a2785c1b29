/*
 * Feeds server replies written as JSON into a FriendSysProfile and checks the lists, counters and
 * broadcasts that come out. A reply may carry several keys at once, and a key that is absent
 * leaves its data as it was, so the tests load several replies into one profile and look at what
 * survives. Applications, search order and the daily cap on accepted gifts follow, the last as a
 * static function that needs no profile.
 */
#include "game/social/friends/friend_sys_profile.h"

#include "engine/base/json.h"
#include "game/core/base/messenger.h"

#include "game/data/tables/config_fixture.h"

namespace Zarn {
namespace {

class FriendSysProfileTest : public testing_support::ConfigFixture {
protected:
    static JsonRPCResult Reply(const std::string& json) { return JsonRPCResult(*engine::Json::Parse(json).AsDict()); }
    // Reduces a list to its ids in list order, so one comparison checks content and order
    // together.
    static std::vector<std::int32_t> Ids(const FriendSysProfile::FriendList& list) {
        std::vector<std::int32_t> ids;
        for (const auto& info : list)
            ids.push_back(info->id);
        return ids;
    }
};

TEST_F(FriendSysProfileTest, ListsAreReplacedOnlyByTheirKeysAndReadLeniently) {
    FriendSysProfile profile;
    int updates = 0;
    // The callback is held in a variable because RemoveListener must be given the same one. It
    // captures a local counter by reference, so it has to be removed before the test returns.
    const auto count = Messenger<>::Callback([&updates] { ++updates; });
    Messenger<>::AddListener("FriendMyListUpdate", count);
    profile.LoadProfile(Reply(R"({"#friendList":[{"id":7,"UserAlias":"<b>Ann</b>","#cid":"100001","VSPoint":-1,
        "SMT":1},"not an entry",{"id":"9","#cid":0}],"#blackList":[{"id":3}]})"));
    // The string id "9" is read as a number and the entry that is no object is dropped, while the
    // entries around it stay.
    EXPECT_EQ(Ids(profile.GetFriendList()), (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(profile.GetFriendInfo(7)->UserAlias, "<b>Ann</b>");
    EXPECT_TRUE(profile.GetFriendInfo(7)->hasSMPrivilege);
    // The conversation id arrives as the string "100001" and comes out as a number. Friend 9 has 0
    // there, which adds no conversation.
    EXPECT_EQ(profile.FriendConvIds(), std::vector<std::int32_t>{100001});
    EXPECT_TRUE(profile.IsInBlackList(3));
    EXPECT_EQ(updates, 1);

    profile.LoadProfile(Reply(R"({"code":0})"));
    EXPECT_EQ(profile.GetFriendsCount(), 2) << "a reply without the key changes nothing";
    profile.LoadProfile(Reply(R"({"#friendList":[],"#blackList":{}})"));
    EXPECT_EQ(profile.GetFriendsCount(), 0);
    EXPECT_TRUE(profile.FriendConvIds().empty());
    EXPECT_TRUE(profile.GetBlackList().empty()) << "a list that is no array leaves it empty";
    // Three replies gave two broadcasts: the one without a friend list was silent, while the one
    // that emptied the list counts.
    EXPECT_EQ(updates, 2);
    Messenger<>::RemoveListener("FriendMyListUpdate", count);
}

TEST_F(FriendSysProfileTest, GiftTablesCountAcceptsAndABadKeyStopsTheImportThere) {
    FriendSysProfile profile;
    profile.LoadProfile(Reply(R"({"#friendList":[{"id":1001},{"id":1002},{"id":1003}],
        "#giveGold":{"1001":1},"#acceptGold":{"1002":2,"1003":1,"5":2}})"));
    EXPECT_EQ(profile.GetGiveGoldInfo(1001), 1);
    EXPECT_EQ(profile.GetGiveGoldInfo(1002), 0);
    // The value 2 marks an accepted gift and 1 a gift still to be received. Here 1002 and 5 carry
    // a 2, although 5 is no friend, and 1003 alone can be received.
    EXPECT_EQ(profile.GetAcceptGoldNum(), 2) << "accepted gifts count whatever the id";
    EXPECT_EQ(profile.GetCanReceiveReward(), 1);

    // The bad key "x" ends the import inside the give table. That table had already dropped 1001,
    // but the empty accept table is not reached, so the earlier count of 2 stays.
    profile.LoadProfile(Reply(R"({"#searchFriends":[{"id":4}],"#giveGold":{"x":1},"#acceptGold":{}})"));
    EXPECT_EQ(Ids(profile.GetSearchResultList()), std::vector<std::int32_t>{4}) << "loaded before the bad key";
    EXPECT_EQ(profile.GetGiveGoldInfo(1001), 0);
    EXPECT_EQ(profile.GetAcceptGoldNum(), 2) << "the keys after the bad one are skipped";
}

TEST_F(FriendSysProfileTest, UnseenApplicationsLeaveOutFriendsAndRepeats) {
    FriendSysProfile profile;
    profile.LoadProfile(
        Reply(R"({"#friendList":[{"id":2}],"#othersApplyList":[{"id":1},{"id":2},{"id":3},{"id":1}]})"));
    // Of 1, 2, 3 and 1, the friend 2 is left out and the second 1 is not counted again, which
    // leaves 1 and 3.
    EXPECT_EQ(profile.NewFriendApplyCnt(), 2);
    EXPECT_TRUE(profile.IsNewFriendApply(1));
    EXPECT_FALSE(profile.IsNewFriendApply(2));
}

TEST_F(FriendSysProfileTest, SearchResultsAreOrderedByNameLengthKeepingTheReplyOrderOfEqualOnes) {
    FriendSysProfile profile;
    profile.LoadProfile(
        Reply(R"({"#searchFriends":[{"id":1,"UserAlias":"abc"},{"id":2,"UserAlias":"ab"},{"id":3,"UserAlias":"xyz"},
        {"id":4,"UserAlias":"abcde"},{"id":5,"UserAlias":"飞鹰"}]})"));
    // The two Chinese characters are 2 UTF-16 units but 6 bytes in UTF-8. Counted in bytes, id 5
    // would come last, after the five letters of id 4.
    EXPECT_EQ(Ids(profile.GetSearchResultList()), (std::vector<std::int32_t>{2, 5, 1, 3, 4}))
        << "lengths in UTF-16 units, not bytes";
}

TEST_F(FriendSysProfileTest, ABatchAcceptIsCappedByTheDaysLimit) {
    struct Case {
        std::int32_t accepted;
        std::size_t offered;
        std::size_t sent;
        bool capped;
    };
    // The limit is 20. With 19 accepted one of five offers fits, while 18 plus 2 reaches the limit
    // exactly and is not reported as capped.
    for (const Case c : {Case{19, 5, 1, true}, Case{18, 2, 2, false}, Case{20, 3, 0, true}, Case{0, 0, 0, false}}) {
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < c.offered; ++i)
            ids.push_back(static_cast<std::int32_t>(100 + i));
        bool capped = false;
        const auto sent = FriendSysProfile::CapAccepts(ids, c.accepted, capped);
        EXPECT_EQ(sent.size(), c.sent) << c.accepted << "+" << c.offered;
        EXPECT_EQ(capped, c.capped) << c.accepted << "+" << c.offered;
        if (!sent.empty())
            EXPECT_EQ(sent.front(), 100) << "the first ids in the given order";
    }
}

} // namespace
} // namespace Zarn
