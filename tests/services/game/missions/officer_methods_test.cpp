/*
 * Checks the two officer modes: joining within a window, receiving stage rewards or the chest, and
 * resetting a run of an earlier week. No battle is flown; the tests write the number of cleared
 * stages straight into the stored run and then make the calls as the pilot. Player edits and reads
 * go through the server thread and work on the same stored profile as the calls. A run has to be
 * joined before its stages can be set.
 */
#include "engine/base/json.h"
#include "services/game/player_store.h"
#include "services/server_context.h"
#include "services/support/test_server.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::TestServer;

constexpr std::int32_t kLocked = -61101;
constexpr std::int32_t kJoinedAlready = -61103;
constexpr std::int32_t kNotJoined = -61104;
constexpr std::int32_t kNothingToReset = -61105;
// Covers a stage not cleared yet, a cleared stage that has no reward, and the chest before the
// last stage is cleared.
constexpr std::int32_t kNotDue = -61106;
constexpr std::int32_t kReceivedAlready = -61107;

/// A pilot with the medals of both officers; every day has an officer window open all but its
/// last half hour.
class OfficerMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten o'clock lies outside the closed half hour, so the joins do not depend on the hour at
        // which the tests run.
        server.MoveToHourOfDay(10);
        userId = server.Json("/user/thirdpartlogin", R"({"accountId":"officer-a","thirdPart":"Guest"})")
                     .At("userId")
                     .ToString();
        server.Call("Login", R"({"version":"1.0.0"},"officer-a")", userId);
        // The record is stored as JSON text, and this one entry is enough for joining either
        // officer.
        Edit([](engine::ValueDict& profile) { profile.Set("MedalRecord", R"({"hmm":1000})"); });
    }

    // Loads the player, lets the change work on the profile and saves, all in one visit to the
    // server thread. The profile reference is good only during the change, and the user must
    // exist.
    template <typename Change>
    void Edit(Change change) {
        server.Server().RunOnServerThread([&] {
            Zarn::Services::PlayerStore store(server.Server().Context().Database());
            auto player = store.Find(userId);
            change(player->profile);
            store.Save(*player);
        });
    }

    // Returns a copy of the run, or an empty record when the pilot has none; the reset test relies
    // on that empty record.
    engine::ValueDict Run(const std::string& mode) {
        engine::ValueDict part;
        server.Server().RunOnServerThread([&] {
            auto player = Zarn::Services::PlayerStore(server.Server().Context().Database()).Find(userId);
            const engine::Value* text = player->profile.Find("ActivityMode");
            const auto all = text ? engine::Json::Parse(text->ToString()).AsDict() : nullptr;
            if (const engine::Value* run = all ? all->Find(mode) : nullptr)
                part = *run->AsDict();
        });
        return part;
    }

    /// The run as a won battle would leave it, `stages` cleared.
    void Clear(const std::string& mode, int stages) {
        Edit([&](engine::ValueDict& profile) {
            // Parsing gives a separate object, so the altered runs have to be written back as text
            // below. The run must exist already, because the result of Find is used unchecked.
            auto all = engine::Json::Parse(profile.At("ActivityMode").ToString()).AsDict();
            all->Find(mode)->AsDict()->Set("stg", stages);
            profile.Set("ActivityMode", engine::Json::Write(engine::Value(all)));
        });
    }

    std::int32_t Gold() {
        std::int32_t gold = 0;
        server.Server().RunOnServerThread([&] {
            auto player = Zarn::Services::PlayerStore(server.Server().Context().Database()).Find(userId);
            gold = player->profile.At("Gold").ToInt32();
        });
        return gold;
    }

    std::int32_t Code(const std::string& method, const std::string& args = "") {
        return server.Call(method, args, userId).At("code").ToInt32();
    }

    TestServer server;
    std::string userId;
};

TEST_F(OfficerMethodsTest, ARunIsJoinedOncePerWindowAndPaysEachClearedStageOnce) {
    ASSERT_EQ(Code("MapLogic:JoinColSato"), 0);
    EXPECT_EQ(Run("ColSato").At("st").ToInt32(), 1);
    EXPECT_EQ(Code("MapLogic:JoinColSato"), kJoinedAlready);
    EXPECT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "2"), kNotDue) << "no stage is cleared yet";
    Clear("ColSato", 3);
    // Three stages count as cleared, so the refusal comes from the stage itself and not from the
    // pilot's progress.
    EXPECT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "3"), kNotDue) << "stage 3 has no reward";
    const std::int32_t gold = Gold();
    ASSERT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "2"), 0);
    EXPECT_EQ(Gold(), gold + 1000) << "stage 2 pays its gold";
    // Receiving stage 2 sets bit 2 and no other, which makes the value 4.
    EXPECT_EQ(Run("ColSato").At("rcv").ToInt32(), 1 << 2);
    EXPECT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "2"), kReceivedAlready);
    // Just three stages are cleared, so stage 4 is refused as not due and not as received.
    EXPECT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "4"), kNotDue);
    EXPECT_EQ(Code("MapLogic:ResetColSato"), kNothingToReset) << "the run's window is open";
}

TEST_F(OfficerMethodsTest, LtGenVictorsChestWaitsForTheLastStageWhileTheWindowIsOpen) {
    ASSERT_EQ(Code("MapLogic:JoinLtGenVictor"), 0);
    // Four cleared stages are not enough for the chest; with ten it is paid, although the window
    // is still open.
    Clear("LtGenVictor", 4);
    EXPECT_EQ(Code("MapLogic:ReceiveLtGenVictorBox"), kNotDue);
    Clear("LtGenVictor", 10);
    const auto chest = server.Call("MapLogic:ReceiveLtGenVictorBox", "", userId);
    ASSERT_EQ(chest.At("code").ToInt32(), 0);
    EXPECT_NE(chest.Find("TempChestContent"), nullptr);
    EXPECT_EQ(Run("LtGenVictor").At("rbx").ToInt32(), 1);
    EXPECT_EQ(Code("MapLogic:ReceiveLtGenVictorBox"), kReceivedAlready);
}

TEST_F(OfficerMethodsTest, ARunOfAnotherWeekIsResetAndNothingIsPaidForIt) {
    ASSERT_EQ(Code("MapLogic:JoinColSato"), 0);
    Clear("ColSato", 4);
    // Eight whole days keep the hour at ten but lead into another week, so the run belongs to a
    // window that has passed.
    server.Clock().Advance(8LL * 24 * 3600 * 1000);
    // Stage 2 was cleared and never received, yet the old run now counts as not joined.
    EXPECT_EQ(Code("MapLogic:ReceiveColSatoStageReward", "2"), kNotJoined);
    ASSERT_EQ(Code("MapLogic:ResetColSato"), 0);
    // The reset removes the run's contents altogether, so a second reset finds nothing.
    EXPECT_EQ(Run("ColSato").Count(), 0U);
    EXPECT_EQ(Code("MapLogic:ResetColSato"), kNothingToReset);
}

TEST_F(OfficerMethodsTest, APilotWithoutTheMedalsCannotJoin) {
    Edit([](engine::ValueDict& profile) { profile.Remove("MedalRecord"); });
    EXPECT_EQ(Code("MapLogic:JoinColSato"), kLocked);
    EXPECT_EQ(Code("MapLogic:JoinLtGenVictor"), kLocked);
    // The chest call answers that no run is joined, not that the officer is locked.
    EXPECT_EQ(Code("MapLogic:ReceiveLtGenVictorBox"), kNotJoined);
}

} // namespace
