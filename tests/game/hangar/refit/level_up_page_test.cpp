#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/refit/pop_page_level_up_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace ZarnGUI {
namespace {

class LevelUpPageTest : public testing_support::SpendingFixture {
protected:
    // The opening of a page with four lines takes 3.2 s.
    static constexpr int kOpeningFrames = 250;

    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("miscCfg", R"({"UpgradeRwdDmd": 30, "Unlock4v4": 8, "UnlockBlueprintPropLv": 8,
                                    "UnlockTerritoryLimit": 10, "UnlockLabLimit": 10, "UnlockFriendLimit": 12,
                                    "WorldChatLev": 12})");
        // The page with its list, whose spacing follows the number of lines.
        pages["PopPage_LevelUpPage"] = R"(<Object name="P"><RectTransform/><RootModelView/><PopPage_LevelUpPage/>
            <Object name="Grid"><RectTransform/><Object name="ItemList"><RectTransform/><VerticalLayoutGroup/>
            </Object></Object></Object>)";
        AddPage("PopPage_Appraise", "PopPage_Appraise");
    }
    static float Spacing(PopPage_LevelUpPage& page) {
        engine::Transform* list = page.GetTransform().Find("Grid/ItemList");
        auto* layout = list != nullptr ? list->GetGameObject().GetComponent<engine::VerticalLayoutGroup>() : nullptr;
        return layout != nullptr ? layout->GetSpacing() : std::numeric_limits<float>::quiet_NaN();
    }
    // The level's diamonds, in the words of the line that names them.
    static std::string Reward() {
        return "reward " + Zarn::LanguageManager::GetValue("LevelUpDiamonds", std::string("30"));
    }
    static std::vector<std::string> Lines(PopPage_LevelUpPage& page) {
        std::vector<std::string> lines;
        for (const auto& item : page.UnlockItems().Items())
            lines.push_back((item->IsReward() ? "reward " : "") + item->Msg());
        return lines;
    }
};

TEST_F(LevelUpPageTest, APendingRiseShowsTheLevelItsDiamondsAndWhatItUnlocks) {
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(8);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    auto* page = dynamic_cast<PopPage_LevelUpPage*>(PageMgr::GetExistedPage("PopPage_LevelUpPage"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PageMgr::IsPageActive("PopPage_LevelUpPage"));
    EXPECT_EQ(page->Level(), 8);
    // The functions come at the levels the function table opens them.
    EXPECT_EQ(Lines(*page),
              (std::vector<std::string>{Reward(), PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_4V4),
                                        PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_Blueprint)}));

    // While the lines come in, the page cannot be closed; once they are in, it can.
    EXPECT_TRUE(page->IsOpening());
    page->OnTapContinue();
    EXPECT_TRUE(PageMgr::IsPageActive("PopPage_LevelUpPage")) << "refused during the opening";
    Frames(kOpeningFrames);
    EXPECT_FALSE(page->IsOpening());
    page->OnTapContinue();
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_LevelUpPage"));
    Frames(30);
    EXPECT_TRUE(PageMgr::IsPageActive("PopPage_Appraise")) << "level 8 asks for a rating once the page has gone";
    PageMgr::Hide("PopPage_Appraise", false, true);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade(); // consumed: nothing shows again
    EXPECT_FALSE(PageMgr::IsPageActive("PopPage_LevelUpPage"));

    // A level that unlocks nothing lists the reward alone, in place of the earlier lines; the level
    // that opens the laboratory and the territory battles says so and notes the laboratory for the
    // hangar; friends and the world chat open at theirs.
    const struct {
        std::int32_t level;
        std::vector<std::string> lines;
    } rises[] = {
        {9, {Reward()}},
        {10,
         {Reward(), PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_Laboratory),
          PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_Territory)}},
        {12,
         {Reward(), PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_Friend),
          PopPage_LevelUpPage::GetFuncLanguage(UnlockFuncType::Func_WorldChat)}},
    };
    for (const auto& rise : rises) {
        Zarn::GameWatchdog::PutEvent_PlayerUpgrade(rise.level);
        Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
        EXPECT_EQ(Lines(*page), rise.lines) << rise.level;
        Frames(kOpeningFrames);
        page->OnTapContinue();
        Frames(30);
        EXPECT_FALSE(PageMgr::IsPageActive("PopPage_Appraise")) << "no rating asked for at " << rise.level;
    }
    EXPECT_TRUE(Zarn::ProfileMgr::LocalUserProfile()->IsNewUnlockLab());
}

TEST_F(LevelUpPageTest, ALevelThatOpensABossAndPlanesWonInBattleSayThatToo) {
    // Player level 9 opens boss level 3, shown at its display level 12.
    WriteConfig("mapRefresh", R"({"boss": {"9": 3, "11": 7}})");
    WriteConfig("map_boss", R"({"3": {"bsID": "12", "lv": 12, "wave": ["5,7x2", "4"], "rwd2": "gold:800",
                                      "rScale": "2", "time": 360, "rwd": "gold:480"}})");
    Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane() = {"C02", "B01"};
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(9);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    auto* page = dynamic_cast<PopPage_LevelUpPage*>(PageMgr::GetExistedPage("PopPage_LevelUpPage"));
    ASSERT_NE(page, nullptr);
    using Zarn::LanguageManager;
    using Zarn::LocalizeUtils;
    const std::string plane = LanguageManager::GetValue("UnlockNewPlane") + " ";
    EXPECT_EQ(Lines(*page),
              (std::vector<std::string>{
                  Reward(), LanguageManager::GetValue("UnlockBoss", LocalizeUtils::GetBossName(3), 12),
                  plane + LocalizeUtils::GetPlaneFullName("C02"), plane + LocalizeUtils::GetPlaneFullName("B01")}));

    EXPECT_EQ(Spacing(*page), 5.0f) << "four lines stand apart";

    // A boss level that the boss table lacks gives no line; nor does an empty list of planes.
    Frames(kOpeningFrames);
    page->OnTapContinue();
    Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane().clear();
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(11);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    EXPECT_EQ(Lines(*page), (std::vector<std::string>{Reward()}));

    // Five lines close up.
    Frames(kOpeningFrames);
    page->OnTapContinue();
    Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane() = {"C02", "B01", "C02"};
    Zarn::GameWatchdog::PutEvent_PlayerUpgrade(9);
    Zarn::GameWatchdog::SeekEvent_PlayerUpgrade();
    ASSERT_EQ(Lines(*page).size(), 5u);
    EXPECT_EQ(Spacing(*page), -22.0f);
    Zarn::FightStatusDataMgr::NewUnlockedAndOwnedPlane().clear();
}

// Every fifth level reads a line of story: its own at the fixed levels, else one of the scene's.
TEST(LevelUpPageDrama, TheStoryLineFollowsTheLevelAndTheScene) {
    const auto in = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::ranges::find(keys, key) != keys.end();
    };
    EXPECT_EQ(PopPage_LevelUpPage::DramaKey(5, true, false), "UpCon_Lv_5");
    EXPECT_EQ(PopPage_LevelUpPage::DramaKey(70, false, true), "UpCon_Lv_70");
    EXPECT_TRUE(in(PopPage_LevelUpPage::HangarRandomDramaKey, PopPage_LevelUpPage::DramaKey(10, true, false)));
    EXPECT_TRUE(in(PopPage_LevelUpPage::BattlefieldRandomDramaKey, PopPage_LevelUpPage::DramaKey(10, false, true)));
    for (const auto& [level, hangar] : {std::pair{9, true}, {0, true}, {-5, true}, {10, false}})
        EXPECT_EQ(PopPage_LevelUpPage::DramaKey(level, hangar, false), "") << level;
}

// Continue comes right under the lines, not at the page's foot with an empty band above it; a
// plane the level brought stands between them as large as the room allows, and Continue never
// covers a line or the picture, nor leaves the page.
TEST(LevelUpPagePlacement, ContinueFollowsTheLinesAndThePlanesPicture) {
    constexpr float kLineBox = 80.0f;
    constexpr float kButtonHalf = 48.0f;
    constexpr float kFoot = -420.0f;
    for (int lines = 1; lines <= 7; ++lines) {
        for (const bool plane : {false, true}) {
            const auto placed = PopPage_LevelUpPage::Place(lines, plane);
            const float spacing = PopPage_LevelUpPage::ListSpacing(lines);
            const float listBottom = 60.0f - lines * kLineBox - (lines - 1) * spacing;
            const float buttonTop = placed.continueY + kButtonHalf;
            EXPECT_GE(placed.continueY, kFoot) << lines;
            if (placed.planeHeight > 0.0f) {
                EXPECT_TRUE(plane);
                EXPECT_LE(placed.planeY + placed.planeHeight / 2.0f, listBottom) << lines;
                EXPECT_LE(buttonTop, placed.planeY - placed.planeHeight / 2.0f) << lines;
            } else {
                EXPECT_LE(buttonTop, listBottom) << lines << (plane ? " with a plane" : "");
            }
        }
    }
    // Two lines leave room for the whole picture, and Continue stands well above the foot.
    EXPECT_GT(PopPage_LevelUpPage::Place(2, true).planeHeight, 200.0f);
    EXPECT_GT(PopPage_LevelUpPage::Place(2, false).continueY, -200.0f);
}

} // namespace
} // namespace ZarnGUI
