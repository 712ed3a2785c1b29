/*
 * Sends "UpdateDisplayGroups" commands through the shared event and checks the lobby list that
 * GroupMgr keeps from them. A JSON array replaces the whole list, while a JSON object merges by
 * id, with null removing an entry. After each change the list is read back as ids in display
 * order, and a counter on the static list event records the updates.
 */
#include "engine/scene/scene_fixture.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

namespace {

using Zarn::Realtime::GroupMgr;

void Push(const std::string& json) {
    Zarn::Realtime::RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& group : GroupMgr::Inst()->DisplayGroups)
        ids.push_back(group->Id);
    return ids;
}

class Lobby : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject::Create("Realtime").AddComponent<GroupMgr>();
        GroupMgr::OnGroupListUpdateEvent.Add([this] { ++events; });
    }
    void TearDown() override {
        // The handler holds the fixture's pointer and the event is static, so a handler left
        // behind would be called after the fixture is gone.
        GroupMgr::OnGroupListUpdateEvent.Clear();
        SceneTest::TearDown();
    }
    int events = 0;
};

// 54 is the time the invitation was posted, 7 the creator's name.
TEST_F(Lobby, FullListsReplaceUpdatesMergeAndEntriesGoOldestFirst) {
    Push(R"({"cmd":"UpdateDisplayGroups","groups":[
        {"id":"b","gameMode":2,"playerCount":1,"maxPlayerCount":2,"declarInfo":{"54":200,"7":"Bea"}},
        {"id":"a","gameMode":3,"declarInfo":{"54":100,"7":"Al"}}, null]})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    // Kept across the next push to show that the merge changes this same object.
    const auto b = GroupMgr::Inst()->DisplayGroups[1];
    EXPECT_EQ(b->CreatorName(), std::optional<std::string>("Bea"));
    EXPECT_EQ(b->Stage, -1);
    EXPECT_EQ(b->MaxPlayerCount, 2);

    Push(R"({"cmd":"updatedisplaygroups","groups":{"a":null,"b":{"id":"b","gameMode":2,"playerCount":2,
        "declarInfo":{"54":200}},"c":{"id":"c","declarInfo":{"54":50}}}})");
    // a is removed by its null, and c with time 50 goes before b with 200. The command name
    // matches in lower case too.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(b->PlayerCount, 2) << "a known entry is updated in place";
    // The new "declarInfo" has no "7", and the old name is not carried over.
    EXPECT_EQ(b->CreatorName(), std::nullopt);

    Push(R"({"cmd":"UpdateDisplayGroups","groups":{"zz":null}})");
    Push(R"({"cmd":"UpdateDisplayGroups","groups":7})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c", "b"})) << "an unknown removal and a bad value change nothing";
    // Four pushes so far, including the two that changed nothing.
    EXPECT_EQ(events, 4) << "every update raises the list event";

    Push(R"({"cmd":"UpdateDisplayGroups","groups":[]})");
    EXPECT_TRUE(Ids().empty());
}

} // namespace
