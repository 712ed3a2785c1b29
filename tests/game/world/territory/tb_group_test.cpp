// The territory-battle groups as the client keeps them: the record read from the server's group
// dictionary, the table patched by replies and pushes, and the small rules around them.
#include "engine/scene/scene_fixture.h"
#include "game/core/time/time_manager.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/world/territory/battle/tb_group.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/battle/tb_utils.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

namespace {

using Zarn::TBGroup;
using Zarn::TBGroupMgr;
using Zarn::TBUtils;

// The returned pointer shares ownership, so the dictionary outlives the parsed value it came from.
std::shared_ptr<engine::ValueDict> Dict(const std::string& json) {
    return engine::Json::Parse(json).AsDict();
}

// Sends a message the way the server's pushes arrive. The handlers run inside the call, so their
// exceptions reach the test.
void Push(const std::string& json) {
    Zarn::Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
}

// Holds a live manager with the local client named "me" and counts how often the manager reports a
// change of its table.
class TBGroups : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& realtime = engine::GameObject::Create("Realtime");
        realtime.AddComponent<Zarn::Realtime::Realtime>();
        realtime.AddComponent<Zarn::Realtime::RealtimeMgr>().ClientId = "me";
        manager = &realtime.AddComponent<TBGroupMgr>();
        // The argument is in milliseconds, so the server time is 1000.8 s. The fraction is there
        // to show which way times are rounded.
        engine::GameObject::Create("TimeManager").AddComponent<Zarn::TimeManager>().ResetServerTime(1000800);
        TBGroupMgr::OnGroupListUpdateEvent.Add([this] { ++events; });
    }
    void TearDown() override {
        // The event is static while its handler holds a pointer to this fixture, so it must be
        // cleared before the fixture goes.
        TBGroupMgr::OnGroupListUpdateEvent.Clear();
        SceneTest::TearDown();
    }
    // A copy of the ids in the order the manager keeps them, so tests check order as well as
    // content.
    std::vector<std::string> Ids() const { return manager->TBGroupOrder; }

    TBGroupMgr* manager = nullptr;
    int events = 0;
};

TEST_F(TBGroups, ARecordGroupsItsMembersByTeamAndIsRebuiltByEachUpdate) {
    auto group = TBGroup::FromDictionary(Dict(R"({"id":"TerritoryBattle_260105_17","territoryId":17,
        "battleTime":1001,"attackerId":7,"ATN":"Wing","defenderId":9,"seq":260105,
        "aps":{"a":{"69":7,"177":"av1"},"b":{"69":9},"c":{"69":7,"177":"av3"}}})"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->SingleCampMaxCount, 4) << "four seats a side when the server names none";
    EXPECT_EQ(group->AttackerTeamName, std::optional<std::string>("Wing"));
    EXPECT_EQ(group->DefenderTeamName, std::nullopt);
    EXPECT_EQ(group->GetPlayerCount(7), 2);
    EXPECT_EQ(group->GetPlayerCount(9), 1);
    EXPECT_EQ(group->GetPlayerCount(8), 0);
    EXPECT_EQ(*group->GetAvatars(7), (std::vector<std::optional<std::string>>{"av1", "av3"}));
    // A member without an avatar still gets an entry, an empty one, so the list stays as long as
    // the team.
    EXPECT_EQ(*group->GetAvatars(9), (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(group->GetActorProperties(8), nullptr);
    EXPECT_FALSE(group->IsFull(7));
    EXPECT_EQ(group->GetLeftTime(), 1) << "0.2 s away rounds up";
    EXPECT_EQ(group->GetGameMode(), 51);
    // Without an argument the question is about the local client's id.
    EXPECT_FALSE(group->Contain()) << "the local client is not among them";
    EXPECT_EQ(group->RoomId(), std::nullopt);

    group->UpdateFrom(Dict(R"({"id":"another","aps":{}})"));
    EXPECT_EQ(group->GetPlayerCount(7), 2) << "an update of another id is ignored";

    // A full record for the same id: a moves to team 9, b and c drop out, and me, d, e and f make
    // four on team 7, which fills it.
    group->UpdateFrom(Dict(R"({"id":"TerritoryBattle_260105_17","battleTime":990,"roomId":"r1",
        "aps":{"a":{"69":9},"me":{"69":7},"d":{"69":7},"e":{"69":7},"f":{"69":7}}})"));
    EXPECT_FALSE(group->Contain("c")) << "a member the push leaves out is gone";
    EXPECT_EQ(group->GetPlayerCount(9), 1) << "a member whose team changed moves";
    EXPECT_TRUE(group->IsFull(7));
    EXPECT_TRUE(group->Contain());
    // 990 - 1000.8 is -10.8, and rounding up gives -10: the time left goes below zero here and is
    // not held at it.
    EXPECT_EQ(group->GetLeftTime(), -10);
    EXPECT_EQ(group->RoomId(), std::optional<std::string>("r1"));
    // This update names no attacker, so the earlier 7 falls back to 0 and is not carried over.
    EXPECT_EQ(group->Attacker, 0) << "every field is read again";

    // A list, an empty object and null all mean no members; none of them is an error.
    for (const char* none : {R"({"id":"x","aps":[]})", R"({"id":"x","aps":{}})", R"({"id":"x","aps":null})"}) {
        const auto empty = TBGroup::FromDictionary(Dict(none));
        EXPECT_EQ(empty->ActorProperties.Count(), 0u) << none;
        EXPECT_EQ(empty->GetAvatars(0), nullptr) << none;
    }
    // The id has to be a string; a number throws and is not converted.
    EXPECT_THROW(TBGroup::FromDictionary(Dict(R"({"id":5})")), engine::InvalidCastError);
}

TEST_F(TBGroups, RepliesAndPushesPatchTheTable) {
    // A reply carries its groups as a list and a null entry is skipped, while a push uses a
    // dictionary keyed by id.
    manager->UpdateGroups(*Dict(R"({"groups":[{"id":"A"},null,{"id":"B","aps":{"me":{"69":7}}}]})"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager->GetMyGroup(), manager->GetGroup("B"));
    EXPECT_TRUE(manager->InGroup());
    manager->UpdateGroups(*Dict(R"({"other":1})"));
    EXPECT_EQ(events, 1) << "a reply without groups changes nothing";

    const auto b = manager->GetGroup("B");
    // One push does three things: null removes A, B is updated and loses its member, and C is
    // added at the end. The command's name matches in any case.
    Push(R"({"cmd":"updateGroups_tb","groups":{"A":null,"B":{"id":"B","aps":{}},"C":{"id":"C"}}})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(manager->GetGroup("B"), b) << "a known group is updated in place";
    EXPECT_FALSE(manager->InGroup());
    EXPECT_EQ(manager->GetMyGroup(), nullptr);

    Push(R"({"cmd":"UpdateGroup_TB","group":{"id":"C","aps":{"me":{}}}})");
    EXPECT_NE(manager->GetGroup("C"), nullptr);
    EXPECT_TRUE(manager->InGroup());
    // A bare id in place of a record removes that group.
    Push(R"({"cmd":"UPDATEGROUP_TB","group":"C"})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B"}));
    Push(R"({"cmd":"UpdateGroup_TB"})");
    Push(R"({"cmd":"UpdateGroups_TB","groups":[]})");
    // One reply and three pushes have counted so far. The push without a group and the one whose
    // groups are a list add nothing.
    EXPECT_EQ(events, 4) << "only a push that names groups raises the event";

    // A malformed entry stops the message; what came before it stays.
    EXPECT_THROW(Push(R"({"cmd":"UpdateGroups_TB","groups":{"D":{"id":"D"},"E":7}})"), engine::InvalidCastError);
    // D comes before the bad entry E and has already been added when the cast throws; nothing is
    // rolled back.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B", "D"}));

    // An empty list in a reply clears the table, whereas a push leaves the groups it does not name
    // alone.
    manager->UpdateGroups(*Dict(R"({"groups":[]})"));
    EXPECT_TRUE(Ids().empty());
    Zarn::Realtime::RealtimeMgr::OnDisconnectedEvent.Invoke();
    EXPECT_TRUE(manager->TBGroups.empty());
}

// The region is the closing number of the id. An id that ends in nothing or in letters gives 0
// instead of an error.
TEST_F(TBGroups, TheRegionOfAGroupIdAndTheTimeAKickedMemberWaits) {
    const struct {
        const char* id;
        std::int32_t region;
    } cases[] = {{"TerritoryBattle_260105_17", 17}, {"TerritoryBattle_17_", 0}, {"TerritoryBattle_x_ab", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TBUtils::GroupId2Region(c.id), c.region) << c.id;
    EXPECT_TRUE(TBGroupMgr::IsTBGroup(std::string("TerritoryBattle_1_2")));
    EXPECT_FALSE(TBGroupMgr::IsTBGroup(std::nullopt));

    // Now is 1000.8 s.
    EXPECT_EQ(TBGroupMgr::KickoutSecondsLeft(*Dict(R"({"endTime":1096})")), 96) << "95.2 s rounds up";
    // 1000 lies before the present 1000.8, so the wait is over and there is no value, the same
    // answer as for a missing end time.
    EXPECT_EQ(TBGroupMgr::KickoutSecondsLeft(*Dict(R"({"endTime":1000})")), std::nullopt);
    EXPECT_EQ(TBGroupMgr::KickoutSecondsLeft(*Dict(R"({})")), std::nullopt);
}

} // namespace
