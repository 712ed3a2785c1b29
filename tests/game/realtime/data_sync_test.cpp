/*
 * Feeds hand-written JSON commands through the static RealtimeMgr::OnCommandReceived event and
 * reads UserProfile back, to pin down which pushes a DataSyncMgr component applies. The fixture
 * resets the profile, sets its number to 10 and then creates the component, so the first pushes
 * are judged against 10. The burst test leaves the event aside: it calls TimeSlice on the
 * component and counts how often the keyed action runs as frames move the clock.
 */
#include "engine/scene/scene_fixture.h"
#include "game/data/profiles/user_profile.h"
#include "game/realtime/push/data_sync_mgr.h"
#include "game/realtime/realtime_mgr.h"

#include "engine/base/json.h"
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

namespace {

using Zarn::UserProfile;
using Zarn::Realtime::DataSyncMgr;
using Zarn::Realtime::RealtimeMgr;

void Push(const std::string& json) {
    RealtimeMgr::OnCommandReceived.Invoke(*engine::Json::Parse(json).AsDict(), json);
}

class DataSync : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UserProfile::Inst().Reset();
        UserProfile::Inst().Set_sn(10);
        manager = &engine::GameObject::Create("Realtime").AddComponent<DataSyncMgr>();
    }

    DataSyncMgr* manager = nullptr;
};

TEST_F(DataSync, PushedRepliesApplyOnlyWhenNewer) {
    Push(R"({"cmd":"JsonRPC","_sn":10,"data":{"_sn":10,"userAlias":"Stale"}})");
    EXPECT_NE(UserProfile::Inst().UserAlias(), "Stale") << "a push as old as the client's data is dropped";
    Push(R"({"cmd":"JsonRPC","data":{"userAlias":"NoNumber"}})");
    EXPECT_NE(UserProfile::Inst().UserAlias(), "NoNumber") << "a push without a number is dropped";

    // The data map lacks "_sn": the push's number is put in, so the client's data moves on.
    Push(R"({"cmd":"jsonrpc","_sn":11,"data":{"userAlias":"Fresh"}})");
    EXPECT_EQ(UserProfile::Inst().UserAlias(), "Fresh");
    EXPECT_EQ(UserProfile::Inst()._sn(), 11);
    Push(R"({"cmd":"JsonRPC","_sn":11,"data":{"userAlias":"Late"}})");
    // An equal number counts as not newer: the profile already stands at 11, so this 11 is
    // dropped.
    EXPECT_EQ(UserProfile::Inst().UserAlias(), "Fresh") << "an older push that arrives later is dropped";

    Push(R"({"cmd":"JsonRPC","_sn":12,"data":[1,2]})");
    EXPECT_EQ(UserProfile::Inst()._sn(), 11) << "data that is neither a text nor a map is ignored";
}

TEST_F(DataSync, ABurstOfOnePushRunsItsActionOnceAfterARandomDelay) {
    int runs = 0;
    double ranAt = -1.0;
    for (int i = 0; i < 3; ++i)
        manager->TimeSlice(
            "SyncMail",
            [&] {
                ++runs;
                ranAt = clock.Now();
            },
            5.0f);
    EXPECT_TRUE(manager->SliceWaiting("SyncMail"));
    // 300 frames of 0.02 s make 6 s, enough to outlast the longest delay of 5 s.
    Frames(300, 0.02);
    EXPECT_EQ(runs, 1);
    // The bounds allow for frame steps: one frame below 0.5 s, two above 5 s.
    EXPECT_GE(ranAt, 0.5 - 0.02);
    EXPECT_LE(ranAt, 5.0 + 0.04);
    EXPECT_FALSE(manager->SliceWaiting("SyncMail"));

    manager->TimeSlice("SyncMail", [&] { ++runs; }, 0.2f);
    Frames(300, 0.02);
    EXPECT_EQ(runs, 2) << "once the first has run, the next push waits again (up to 5 s below a 1 s bound)";
}

} // namespace
