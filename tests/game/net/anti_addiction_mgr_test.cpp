/*
 * Checks when the login is held back for a real-name registration. Reply loads a server answer
 * into the profile, and Holder awaits the manager's Check in a routine and sets done once the wait
 * ends. The tests must load a reply before Start, then read done and whether the page is showing.
 */
#include "engine/base/json.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/anti_addiction_mgr.h"
#include "game/net/anti_addiction_profile.h"
#include "game/net/json_rpc_result.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI::testing {
namespace {

/// Runs the login scene's minor-protection hold and notes when it lets the login go on.
class Holder : public engine::Component {
public:
    bool done = false;
    void Begin() { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        co_await Zarn::AntiAddictionMgr::Inst()->Check();
        done = true;
    }
};

class RealNameHold : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Zarn::ProfileMgr::UnloadAll();
        sources["PopPage_RealNameAuthentication"] = kPlain;
    }
    // The given state is wrapped as the AntiAddiction part of a successful reply.
    static void Reply(const char* state) {
        Zarn::ProfileMgr::Get<Zarn::AntiAddictionProfile>()->Load(
            Zarn::JsonRPCResult(std::string(R"({"code":0,"AntiAddiction":)") + state + "}"));
    }
    Holder& Start() {
        Holder& holder = engine::GameObject::Create("Holder").AddComponent<Holder>();
        holder.Begin();
        // The routine gets three frames to finish or to reach its wait, so a done that is still
        // false afterwards means the login is held.
        Frames(3);
        return holder;
    }
};

TEST_F(RealNameHold, NoProtectionOrARegisteredNameLetsTheLoginGoOnAtOnce) {
    // Either condition is enough: protection switched off, with no RN at all, or a registered name
    // while it is on.
    for (const char* state : {R"({"Open":false})", R"({"Open":true,"RN":true,"Age":30})"}) {
        Reply(state);
        EXPECT_TRUE(Start().done) << state;
        EXPECT_FALSE(On("PopPage_RealNameAuthentication")) << state;
    }
}

TEST_F(RealNameHold, AnUnregisteredPlayerWaitsOnThePageUntilAReplyReportsTheRegistration) {
    Reply(R"({"Open":true,"RN":false,"Age":30})");
    Holder& holder = Start();
    EXPECT_TRUE(On("PopPage_RealNameAuthentication"));
    EXPECT_FALSE(holder.done);
    // A missing RN must not be read as a registration.
    Reply(R"({"Open":true,"Age":30})");
    Frames(3);
    EXPECT_FALSE(holder.done) << "a reply without RN leaves the login waiting";
    Reply(R"({"Open":true,"RN":true,"Age":30})");
    Frames(3);
    EXPECT_TRUE(holder.done);
}

} // namespace
} // namespace ZarnGUI::testing
