#include "game/hangar/main/auto_pop_page_manager.h"

#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::AutoPopPageManager;

class AutoPopPageManagerTest : public testing_support::SpendingFixture {
protected:
    static const Zarn::PlayerPrefsWithKeyWrapper& Prefs() { return Zarn::ProfileMgr::LocalUserProfile()->Prefs(); }
};

// The first hangar of the day writes the day's record and runs the sequence to its end; a record
// of another day asks for the daily reset again.
TEST_F(AutoPopPageManagerTest, TheFirstHangarOfTheDayStartsTheDaysRecord) {
    AutoPopPageManager* pop = AutoPopPageManager::Inst();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->IsNewDay()) << "no record yet";
    EXPECT_FALSE(pop->IsComplete);
    pop->AutoPop();
    EXPECT_TRUE(pop->MainPageReady);
    EXPECT_FALSE(pop->IsNewDay()) << pop->LastShowTime();
    Frames(2);
    EXPECT_TRUE(pop->IsComplete) << "nothing of the sequence is due";

    const engine::DateTime now = timeManager->ClientTrustyNowTime();
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey, now.AddDays(-1).ToString("MM/dd/yyyy hh:mm:ss"));
    EXPECT_TRUE(pop->IsNewDay());
    Prefs().SetString(AutoPopPageManager::kLastShowTimeKey, "not a time");
    EXPECT_TRUE(pop->IsNewDay());
    pop->AutoPop();
    EXPECT_FALSE(pop->IsNewDay());
}

} // namespace
