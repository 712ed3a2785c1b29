/*
 * Covers group records parsed from JSON, typed reads from their number-keyed maps, and the online
 * states of players. The record tests need no scene, while the state tests run in one because
 * unknown states are gathered and asked for on a later frame. States reach OnlineStateMgr by a
 * direct reply or by an "osc" command on the shared event, and the player's own state also depends
 * on GroupMgr's current group.
 */
#include "engine/scene/scene_fixture.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/groups/group.h"
#include "game/realtime/groups/group_extensions.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Realtime::Group;
using Zarn::Realtime::GroupMgr;
using Zarn::Realtime::OnlineStateMgr;

// The text must be a JSON object, as several callers dereference the result without a check.
std::shared_ptr<engine::ValueDict> Dict(const std::string& json) {
    return engine::Json::Parse(json).AsDict();
}

TEST(GroupRecord, ReadsMembersReadinessAndRejectsAnotherId) {
    auto group = Group::FromDictionary(Dict(R"({"id":"g1","mid":"a","maxPlayerCount":2,"state":1,
        "aps":{"a":{"7":"Ann","42":true},"b":{"7":"Bob","42":false,"52":17},"c":5}})"));
    ASSERT_TRUE(group);
    // The count takes the entries of "aps" as they are: "c" holds 5 instead of a map and still
    // counts, though Member finds nothing for it.
    EXPECT_EQ(group->PlayerCount(), 3);
    EXPECT_EQ(group->MasterAlias, std::optional<std::string>("Ann"));
    EXPECT_FALSE(group->IsReady("a")) << "the master's own flag is ignored";
    EXPECT_FALSE(group->IsAllReady());
    // 17 is the number b carries under "52"; players are found by it, not by the keys "a" or "b".
    EXPECT_TRUE(group->ContainPlayer(17));
    EXPECT_EQ(group->Member("c"), nullptr);
    EXPECT_TRUE(group->Cancelable);
    EXPECT_EQ(group->Camp, -1);

    const auto before = group->RawDict;
    // A map with another id is refused as a whole, so neither the raw map nor the master changes.
    group->UpdateFrom(Dict(R"({"id":"g2","mid":"x","aps":{}})"));
    EXPECT_EQ(group->RawDict, before);
    EXPECT_EQ(group->MasterCid, std::optional<std::string>("a"));

    group->UpdateFrom(Dict(R"({"id":"g1","mid":"z","aps":{"a":{"42":true}}})"));
    EXPECT_EQ(group->MasterAlias, std::nullopt) << "the master is no member";
    // With z as master, a is an ordinary member and its own flag "42" counts.
    EXPECT_TRUE(group->IsAllReady());
    EXPECT_FALSE(group->IsRoomFull()) << "maxPlayerCount is gone, so 0 seats against 1 member";

    auto empty = Group::FromDictionary(Dict(R"({"id":"g3"})"));
    EXPECT_EQ(empty->PlayerCount(), 0);
    EXPECT_TRUE(empty->IsAllReady());
    // Full means exactly as many members as seats: 0 of 0 is full, while 1 of 0 above is not.
    EXPECT_TRUE(empty->IsRoomFull());
}

TEST(GroupRecord, TypedReadsNarrowOnlyWhatFits) {
    const auto map = Dict(R"({"1":4294967296,"2":"text","3":300,"4":7})");
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type. 4294967296 is 2 to the 32nd, one more than 32 unsigned bits can hold.
    EXPECT_THROW(
        {
            try {
                GroupExtensions::Get(*map, 1, std::int32_t{0});
            } catch (const engine::InvalidCastError& error) {
                EXPECT_NE(std::string(error.what()).find("Can not Cast from long to int 4294967296"),
                          std::string::npos);
                throw;
            }
        },
        engine::InvalidCastError);
    // A value of the wrong kind gives the fallback, but a number too large for the asked type
    // throws: 300 does not fit in 8 bits.
    EXPECT_EQ(GroupExtensions::Get(*map, 2, std::int32_t{-5}), -5);
    EXPECT_THROW(GroupExtensions::Get(*map, 3, std::uint8_t{0}), engine::InvalidCastError);
    EXPECT_EQ(GroupExtensions::Get(*map, 4, std::uint8_t{0}), 7);
    EXPECT_EQ(GroupExtensions::Get(*map, 4, std::int64_t{0}), 7);
    engine::ValueDict narrow;
    narrow.Set("5", std::int32_t{9});
    EXPECT_EQ(GroupExtensions::Get(narrow, 5, std::int64_t{-1}), -1) << "32-bit values are not widened";
}

class OnlineStates : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Zarn::UserProfile::Inst().Reset();
    }
    static Zarn::Realtime::CommandResult Reply(const std::string& json) {
        return Zarn::Realtime::CommandResult(*Dict(json), json);
    }
};

TEST_F(OnlineStates, RepliesPushesAndTheOwnState) {
    // The lists are joined in order, a repeated 7 is kept once, and the last argument, the
    // player's own id 1, is left out.
    EXPECT_EQ(OnlineStateMgr::GetListenerIds({5, 7}, {7}, {3, 1}, 1), (std::vector<std::int32_t>{5, 7, 3}));
    OnlineStateMgr& states = *OnlineStateMgr::InstAC();
    states.UpdateOnlineState({5, 7}, Reply(R"({"state":{"5":1}})"));
    EXPECT_EQ(OnlineStateMgr::GetOnlineIntState(5), 1);
    // 7 was asked about but is missing from the reply, so it reads 0.
    EXPECT_EQ(OnlineStateMgr::GetOnlineIntState(7), 0);
    EXPECT_EQ(OnlineStateMgr::OrderByOnline(7), 4);

    Zarn::Realtime::RealtimeMgr::OnCommandReceived.Invoke(*Dict(R"({"cmd":"osc","p":7,"s":3})"), "");
    EXPECT_EQ(OnlineStateMgr::GetOnlineIntState(7), 3);
    EXPECT_EQ(OnlineStateMgr::OrderByOnline(7), 3);

    const std::int32_t own = Zarn::UserProfile::Inst().id();
    EXPECT_EQ(OnlineStateMgr::GetOnlineIntState(own), 1);
    // No push or reply comes between the two reads; having a current group is enough to move the
    // own state from 1 to 2.
    GroupMgr::InstAC()->CurrentGroup = Group::FromDictionary(Dict(R"({"id":"g"})"));
    EXPECT_EQ(OnlineStateMgr::GetOnlineIntState(own), 2);
}

TEST_F(OnlineStates, AStateKnownOnceStaysUntilLogoutThroughEveryReconnection) {
    OnlineStateMgr& states = *OnlineStateMgr::InstAC();
    // Reading an unknown state returns 0 and queues the id. The second read of 8 must not queue it
    // twice, and the list is checked after a frame has passed.
    EXPECT_EQ(states.GetState(8), 0);
    EXPECT_EQ(states.GetState(9), 0);
    EXPECT_EQ(states.GetState(8), 0);
    Frame();
    ASSERT_TRUE(states.ListenerIds());
    EXPECT_EQ(*states.ListenerIds(), (std::vector<std::int32_t>{8, 9}));
    states.UpdateOnlineState({8, 9}, Reply(R"({"state":{"8":1,"9":2}})"));
    EXPECT_EQ(states.GetState(8), 1);

    // A new login follows the player's own lists again, and what was learnt of 8 and 9 stays.
    states.Subs();
    // The profile was reset in SetUp, so the player's own lists add no ids here.
    EXPECT_EQ(states.ListenerIds()->size(), 0u);
    EXPECT_EQ(states.GetState(8), 1);
    EXPECT_EQ(states.GetState(9), 2);
    Frame();
    EXPECT_EQ(states.ListenerIds()->size(), 0u) << "a known state is not asked for again";

    // Logout forgets them; the next read asks again.
    states.Clear();
    EXPECT_EQ(states.GetState(8), 0);
    Frame();
    EXPECT_EQ(*states.ListenerIds(), (std::vector<std::int32_t>{8}));
}

} // namespace
