/*
 * Exercises state that waits between systems: events put into the scoped data store and collected
 * by a later seek, and switches in a key-value store that run out on game time. A put only records
 * an event, and the first seek delivers and removes it, so putting twice still gives one delivery.
 * Game scope outlives the destruction of the scene store, but not a full clear. The version
 * arithmetic is checked here too, without the fixture.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/core/base/messenger.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_utils.h"

#include "engine/scene/time.h"
#include "game/data/profile_fixture.h"

#include <string_view>

namespace Zarn {
namespace {

using Scope = SGData::DataScope;

class DeferredEventsTest : public testing_support::ProfileFixture {
protected:
    // A sent refresh is observed through its debug log line, so the capture has to exist before
    // the seek that sends it.
    static int Refreshes(const engine::LogCapture& log) {
        return log.Count(engine::LogLevel::Debug, "Profile refresh: UpdateUserProfile");
    }
};

TEST_F(DeferredEventsTest, TwoRisesBeforeASeekShowOneLevelUpWithTheLastLevel) {
    std::vector<std::int32_t> shown;
    const Messenger<std::int32_t>::Callback record = [&shown](std::int32_t level) { shown.push_back(level); };
    Messenger<std::int32_t>::AddListener(GameWatchdog::kUserLevelUp, record);
    GameWatchdog::PutEvent_PlayerUpgrade(5);
    GameWatchdog::PutEvent_PlayerUpgrade(6);
    GameWatchdog::SeekEvent_PlayerUpgrade();
    // The first seek consumed the pending event, so this one must not call the listener again.
    GameWatchdog::SeekEvent_PlayerUpgrade();
    EXPECT_EQ(shown, std::vector<std::int32_t>{6});
    // The callback holds a reference to the local vector, so it must be removed before the test
    // ends.
    Messenger<std::int32_t>::RemoveListener(GameWatchdog::kUserLevelUp, record);
}

TEST_F(DeferredEventsTest, AServerAskedRefreshIsSentOnceAndCancelsTheBattlesOwn) {
    engine::LogCapture log;
    // This flag marks the battle's own wait for a reply. The server-asked put removes it, so one
    // refresh serves both.
    SGData::Put(GameWatchdog::kWaitServerResponse, true, Scope::Game);
    GameWatchdog::PutEvent_RequestUpdateUserProfile();
    GameWatchdog::PutEvent_RequestUpdateUserProfile();
    EXPECT_FALSE(SGData::HasKey(GameWatchdog::kWaitServerResponse, Scope::Game));
    EXPECT_TRUE(GameWatchdog::SeekEvent_RequestUpdateUserProfile());
    EXPECT_FALSE(GameWatchdog::SeekEvent_RequestUpdateUserProfile());
    EXPECT_EQ(Refreshes(log), 1);
}

TEST_F(DeferredEventsTest, PendingEventsSurviveASceneButNotALogout) {
    GameWatchdog::PutEvent_PlayerUpgrade(3);
    // Without a scope argument the value goes to the scene store, so the same key can hold true
    // there and 9 in Game scope.
    SGData::Put("newPlaneFlag", true);
    SGData::Put("newPlaneFlag", 9, Scope::Game);
    engine->RunFrame();
    SGData::Destroy(); // what loading the next scene does to the scene store
    engine->RunFrame();
    EXPECT_FALSE(SGData::HasKey("newPlaneFlag"));
    EXPECT_EQ(SGData::GetInt("newPlaneFlag", 0, Scope::Game), 9) << "the two scopes hold their own values";
    SGData::ClearAll();
    EXPECT_FALSE(SGData::HasKey(GameWatchdog::EventKey_PlayerUpgrade, Scope::Game));
}

TEST_F(DeferredEventsTest, ScopedReadsNeverConvert) {
    SGData::Put("k", 5, Scope::Game);
    EXPECT_EQ(SGData::GetFloat("k", 1.5f, Scope::Game), 1.5f);
    EXPECT_EQ(SGData::PopFloat("k", 1.5f, Scope::Game), 1.5f);
    EXPECT_FALSE(SGData::HasKey("k", Scope::Game)) << "a pop removes whatever the type";
    SGData::Put("k", 5);
    // Putting an empty value over the 5 makes the read fall back to its default of 7.
    SGData::Put("k", engine::Value());
    EXPECT_EQ(SGData::GetInt("k", 7), 7);
    EXPECT_FALSE(SGData::HasKey(""));
    EXPECT_EQ(GameWatchdog::UserLevelBeforeUpgrade(), 1);
}

TEST(ProfileUtilsTest, VersionValues) {
    struct Case {
        std::string_view version;
        std::int32_t value;
    };
    // Each part multiplies the value so far by 1000 and is then added, so 1.2.3 gives 1002003.
    // Short versions are not padded: 1.10 gives 1010 and 2 gives 2. Four parts starting with 3
    // would reach 3000000000, beyond the 32-bit range.
    for (const Case c : {Case{"1.2.3", 1002003}, Case{"2", 2}, Case{"1.10", 1010}, Case{"", 0}})
        EXPECT_EQ(ProfileUtils::CalcVersionVal(c.version), c.value) << c.version;
    EXPECT_LT(ProfileUtils::CompareVersion("1.2.10", "1.3.0"), 0);
    EXPECT_THROW(ProfileUtils::CalcVersionVal("1.x"), engine::FormatError);
    EXPECT_THROW(ProfileUtils::CalcVersionVal("3.0.0.0"), engine::OverflowError);
}

class KVRepLiteTest : public testing_support::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        engine::Time::SetTimeScale(1.0f);
        Frame(); // the first frame has no length
    }
};

TEST_F(KVRepLiteTest, SwitchesExpireOnGameTimeAndAreSweptLater) {
    EXPECT_FALSE(KVRepLite::IsKeyActive("BlockTutorialRequest"));
    EXPECT_FALSE(KVRepLite::Exist()) << "a question never makes the store";

    KVRepLite::SetKeyValue("BlockTutorialRequest", true, 3.0f);
    KVRepLite::SetKeyValue("Forever", true, -1.0f);
    // Steps of 0.25 s add up exactly in binary, so the next frame lands on 3 s with no rounding.
    // The switch is already inactive at that moment, so its end is exclusive.
    Frames(11, 0.25); // 2.75 s
    EXPECT_TRUE(KVRepLite::IsKeyActive("BlockTutorialRequest"));
    Frame(0.25); // 3 s exactly
    EXPECT_FALSE(KVRepLite::IsKeyActive("BlockTutorialRequest"));
    EXPECT_TRUE(KVRepLite::Inst()->GetValue("BlockTutorialRequest").Is<bool>()) << "not swept yet";
    // These nine frames bring the total to 5.25 s, past the first sweep at 5 s.
    Frames(9, 0.25); // the sweep 5 s after the store was made
    EXPECT_TRUE(KVRepLite::Inst()->GetValue("BlockTutorialRequest").IsNone());
    EXPECT_TRUE(KVRepLite::IsKeyActive("Forever"));
    KVRepLite::Inst()->Clear();
    EXPECT_FALSE(KVRepLite::IsKeyActive("Forever"));
}

TEST_F(KVRepLiteTest, SettingAgainRestartsTheSwitch) {
    KVRepLite::SetKeyValue("BlockUpgradeTechRequest", true, 3.0f);
    Frames(20, 0.1);
    // Set again after 2 s, the switch now ends at 5 s. The check at 4 s would fail if the first
    // end at 3 s still counted.
    KVRepLite::SetKeyValue("BlockUpgradeTechRequest", true, 3.0f);
    Frames(20, 0.1);
    EXPECT_TRUE(KVRepLite::IsKeyActive("BlockUpgradeTechRequest"));
}

} // namespace
} // namespace Zarn
