#include "engine/scene/game_object.h"
#include "game/activities/activity_manager.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/season/manual/pass/season_manual_page.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/i18n/i18n.h"

#include "engine/device/paths.h"
#include "engine/scene/scene_fixture.h"
#include "support/temp_folder.h"
#include "tests/game/planes/shipped_catalogue.h"

#include <filesystem>
#include <fstream>

namespace Zarn {
namespace {

// 2026-03-02 08:00 in UTC+8 is Monday 2026-03-02 00:00 UTC; the second season follows four weeks on.
constexpr double kMondayStart = 1772409600.0;
constexpr double kDay = 86400.0;

/// Two seasons, the first with five levels and the second with three, and the page on a clock the
/// test sets.
class SeasonManualPageTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::filesystem::create_directories(_content.Path() / "config");
        CfgDataCollection::UnloadAll();
        ConfigDataHelper::ClearServerConfigData();
        ProfileMgr::Unload<SeasonManualProfile>();
        clock_ = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
        Write("seasonManualMisc", R"({"diamondPerLev":60,"advLev":5,"expPlaneDuration":1,
            "season":[{"id":3,"s":"2026-03-02 08:00:00","d":28,"pln":"B08,A103"},
                      {"id":4,"s":"2026-03-30 08:00:00","d":28,"pln":"B114,A301"}]})");
        Write("sznManTre", "[]");
        Write("seasonManualOverview", "[]");
        Write("seasonManualReward_3", R"({"lv":"sc/r1/r2","1":"0//gold:10","2":"100/CKey:1/gold:20",
            "3":"200/CKey:1/gold:30","4":"300/CKey:1/gold:40","5":"400/CKey:2/gold:50"})");
        Write("seasonManualReward_4", R"({"lv":"sc/r1/r2","1":"0//gold:1","2":"50/CKey:1/gold:2",
            "3":"90/CKey:1/gold:3"})");
    }
    void TearDown() override {
        CfgDataCollection::UnloadAll();
        ProfileMgr::Unload<SeasonManualProfile>();
        SceneTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(_content.Path() / "config" / (name + ".json"), std::ios::binary) << text;
    }
    void SetNow(double unixSeconds) { clock_->ResetServerTime(static_cast<std::int64_t>(unixSeconds * 1000.0)); }
    static void Record(const std::string& text) { ProfileMgr::Get<SeasonManualProfile>()->LoadProfile(text); }

    testing_support::TempFolder _content;
    testing_support::ScopedEnv _contentEnv{engine::Paths::kContentDirVariable, _content.Path().string()};
    TimeManager* clock_ = nullptr;
};

TEST_F(SeasonManualPageTest, ATrackRebuiltForAShorterSeasonKeepsNoneOfTheLastSeasonsLevels) {
    auto& page = engine::GameObject::Create("SeasonManualPage").AddComponent<ZarnGUI::SeasonManualPage>();
    // Day 10 of season 3: every level is open, the score reaches level 3 and level 1 is claimed.
    SetNow(kMondayStart + 9 * kDay + 3600.0);
    Record(R"({"id":3,"sc":250,"recLev":{"1":1}})");
    page.OnUserProfileUpdate();
    ASSERT_EQ(page.RewardCount(), 5);
    EXPECT_EQ(page.CurLevel(), 3);
    EXPECT_EQ(page.RewardAt(1)->CommonState(), 2);
    EXPECT_EQ(page.RewardAt(2)->CommonState(), 1);
    EXPECT_EQ(page.RewardAt(4)->CommonState(), 0);
    EXPECT_EQ(page.RewardAt(1)->RareIcon(), ZarnGUI::SeasonManualRewardContext::kPrivilegeIcon);
    EXPECT_EQ(page.GetFirstCanReceiveItemIndex(), 1);

    // Season 4 runs with three levels: its track has three items, each with its own rewards.
    SetNow(kMondayStart + 29 * kDay);
    Record(R"({"id":4,"sc":60})");
    page.OnUserProfileUpdate();
    ASSERT_EQ(page.RewardCount(), 3) << "the items beyond the season's levels are gone";
    EXPECT_EQ(page.RewardAt(3)->CommonAmt(), 3);
    EXPECT_EQ(page.RewardAt(3)->SeasonId(), 4);
    EXPECT_EQ(page.RewardAt(4), nullptr);
    EXPECT_EQ(page.MaxLevel(), 3);
}

TEST_F(SeasonManualPageTest, TheLockBoardCoversTheLevelsTheScheduleHasNotOpened) {
    auto& page = engine::GameObject::Create("SeasonManualPage").AddComponent<ZarnGUI::SeasonManualPage>();
    // The first day of a Monday season opens two levels; the score reaches level 5.
    SetNow(kMondayStart + 3600.0);
    Record(R"({"id":3,"sc":450})");
    page.OnUserProfileUpdate();
    EXPECT_EQ(page.ScoreLevel(), 5);
    EXPECT_EQ(page.CurLevel(), 2);
    EXPECT_EQ(page.UnlockMaxLevel(), 2);
    EXPECT_FALSE(page.CanPurchaseLevel());
    EXPECT_TRUE(page.ShowUnlockBubble());
    EXPECT_EQ(page.LockSize().x, 230.0F * 3 + 572.0F);
    EXPECT_EQ(page.RewardAt(3)->CommonState(), 0) << "a reached level that is not open waits";
    EXPECT_FALSE(page.RewardAt(3)->IsOpen());
    // The last level reached and open: the bar stays on the last step and the board is gone.
    SetNow(kMondayStart + 5 * kDay);
    page.OnUserProfileUpdate();
    EXPECT_TRUE(page.IsMaxLevel());
    EXPECT_EQ(page.LeftLevel(), 4);
    EXPECT_EQ(page.NextLevel(), 5);
    EXPECT_EQ(page.Score(), page.NeedScore());
    EXPECT_EQ(page.LockSize().x, 0.0F);
    EXPECT_FALSE(page.ShowUnlockBubble());
}

TEST_F(SeasonManualPageTest, TheOpeningPopUpIsDueOnceForEachNewSeasonWhileOneRuns) {
    // The shipped limits, and a pilot above the season pass's.
    Write("miscCfg", testing_support::ShippedConfigText("miscCfg"));
    UserProfile::Inst().SetLevel(20);
    const auto records = ProfileMgr::PageRecordProfile();
    engine::ValueDict seen;
    seen.Set("SMO", 3);
    records->Load(&seen);
    SetNow(kMondayStart + 3600.0);
    Record(R"({"id":3})");
    EXPECT_FALSE(records->NeedShowSeasonManualOpen()) << "season 3 was seen";
    SetNow(kMondayStart + 29 * kDay);
    Record(R"({"id":4})");
    EXPECT_TRUE(records->NeedShowSeasonManualOpen());
    // Between two seasons nothing runs, so nothing is announced.
    SetNow(kMondayStart + 60 * kDay);
    EXPECT_FALSE(records->NeedShowSeasonManualOpen());
}

// The Events list keeps the season pass's window, not a text made when the list was: a language
// chosen afterwards writes the dates in its own form.
TEST_F(SeasonManualPageTest, TheEventsEntryWritesTheSeasonsDatesInTheLanguageOfTheMoment) {
    Write("seasonManualOverview", R"([{"id":1,"tag":"SM3","s":"2026-03-01 08:00:00","h":2000}])");
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
    I18N::LoadLanguage(R"({"DateDay": "{3} {2}, {0}", "DateRange": "{0} – {1}",
        "DateMonthNames": "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec"})");
    SetNow(kMondayStart + 3600.0);
    ActivityInfo info(ActivityType::SeasonManual);
    info.Init();
    ASSERT_EQ(info.id, 3);
    const std::string english = info.DateLine();
    EXPECT_EQ(english.rfind("Mar 2, 2026 – Mar ", 0), 0u) << english;

    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
    I18N::LoadLanguage(R"({"DateDay": "{0}年{1}月{2}日", "DateRange": "{0}–{1}"})");
    const std::string chinese = info.DateLine();
    EXPECT_EQ(chinese.rfind("2026年3月2日–2026年3月", 0), 0u) << chinese;
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
}

} // namespace
} // namespace Zarn
