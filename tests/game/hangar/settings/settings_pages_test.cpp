/*
 * Drives the settings pop-up and its two tabs through their tap handlers, and checks how the
 * credit text is chosen. The fixture gives each test its own data folder and page markup, and
 * starts and ends with shared data cleared and preferences reloaded. A test calls Open first, then
 * Tab to reach the page that came up, and compares what the pages report with what ends up in
 * preferences, local settings or the frame rate controller. After a tab switch some frames must
 * pass before the new tab is looked at.
 */
#include "engine/device/preferences.h"
#include "game/battle/effects/quality_controller.h"
#include "game/data/config/game_config.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/settings/pop_page_credit_page.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/hangar/settings/setting_customize.h"
#include "game/hangar/settings/setting_settings.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"
#include "support/temp_folder.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZarnGUI::testing {
namespace {

class SettingsPages : public PageTest {
protected:
    void SetUp() override {
        // The fixture's members are built before SetUp runs, so this reload already happens with
        // the data directory variable pointing at the test's own folder.
        engine::Preferences::Reload();
        PageTest::SetUp();
        Zarn::SGData::ClearAll();
        sources["PopPage_SettingPage"] = R"(<Object name="PopPage_SettingPage"><RectTransform/><RootModelView/>
            <PopPage_SettingPage/><Object name="SubPage"><RectTransform/></Object></Object>)";
        sources["Setting_Settings"] =
            R"(<Object name="Setting_Settings"><RectTransform/><RootModelView/><Setting_Settings/></Object>)";
        sources["Setting_Customize"] =
            R"(<Object name="Setting_Customize"><RectTransform/><RootModelView/><Setting_Customize/></Object>)";
    }
    void TearDown() override {
        Zarn::SGData::ClearAll();
        PageTest::TearDown();
        // The members are destroyed only after TearDown returns, so the test's folder is still the
        // data directory here.
        engine::Preferences::Reload();
    }

    PopPage_SettingPage& Open() {
        auto* page = dynamic_cast<PopPage_SettingPage*>(PageMgr::ShowPopPage("PopPage_SettingPage"));
        EXPECT_NE(page, nullptr);
        Frames(3);
        return *page;
    }
    // Finds a page that already exists and shows nothing itself, so the pop-up must have been
    // opened, and switched to that tab, beforehand.
    template <typename T>
    T& Tab(const char* name) {
        auto* tab = dynamic_cast<T*>(PageMgr::GetExistedPage(name));
        EXPECT_NE(tab, nullptr) << name;
        return *tab;
    }

    // Declared before the variable below, whose initializer reads its path. Destruction runs the
    // other way round: the variable goes first, then the folder.
    testing_support::TempFolder _data;
    testing_support::ScopedEnv _dataEnv{"CLOUDWING_DATA_DIR", _data.Path().string()};
};

TEST_F(SettingsPages, TheReturnButtonRunsTheNewestBackActionAndATabSwitchForgetsThemAll) {
    PopPage_SettingPage& settings = Open();
    EXPECT_TRUE(PageMgr::IsPageActive("Setting_Settings"));
    EXPECT_FALSE(settings.ReturnActive());

    std::vector<std::string> ran;
    const PopPage_SettingPage::BackAction first([&] { ran.push_back("first"); });
    const PopPage_SettingPage::BackAction second([&] { ran.push_back("second"); });
    settings.SetFuncBack(first);
    settings.SetFuncBack(second);
    settings.SetFuncBack(second);
    EXPECT_EQ(settings.BackCount(), 2u) << "the same action twice in a row is kept once";
    EXPECT_TRUE(settings.ReturnActive());
    settings.OnTapReturn();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    settings.OnTapReturn();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(settings.ReturnActive());
    settings.OnTapReturn();
    EXPECT_EQ(ran.size(), 2u) << "an empty stack runs nothing";

    // The taps above emptied the stack, so an action goes back on it; otherwise the check after
    // the tab switch would hold without anything being forgotten.
    settings.SetFuncBack(first);
    settings.ClickTabBtn(engine::ValueList{engine::Value(1)});
    Frames(3);
    EXPECT_EQ(settings.ActiveIndex(), 1);
    EXPECT_TRUE(PageMgr::IsPageActive("Setting_Customize"));
    EXPECT_FALSE(PageMgr::IsPageActive("Setting_Settings"));
    EXPECT_FALSE(settings.ReturnActive());
    settings.ClickTabBtn(engine::ValueList{});
    EXPECT_EQ(settings.ActiveIndex(), 1) << "an empty argument list does nothing";

    // Reopened, the pop-up shows the tab it was left on, with no way back.
    settings.SetFuncBack(first);
    PageMgr::Hide("PopPage_SettingPage", false);
    Frames(3);
    Open();
    EXPECT_TRUE(PageMgr::IsPageActive("Setting_Customize"));
    // This is still the reference from the first Open, so the test relies on the pop-up's object
    // living through being hidden and shown again.
    EXPECT_FALSE(settings.ReturnActive());
}

TEST_F(SettingsPages, TheDebugSwitchFiresOnlyAfterExactlyFiveSoundTapsAndThreeMusicTapsInARow) {
    Open();
    auto& tab = Tab<Setting_Settings>("Setting_Settings");
    // Reads the stored preference afresh on each call; a key that was never written counts as 0,
    // the same as off.
    const auto debugOn = [] { return engine::Preferences::GetInt(Setting_Settings::kIntranetDebugKey, 0); };
    for (int i = 0; i < 8; ++i)
        tab.ClickMusic();
    EXPECT_EQ(debugOn(), 0) << "music taps alone never fire";

    // The eight music taps before this do not count towards the three: after five sound taps the
    // first two music taps still leave the switch off, and the third sets it.
    for (int i = 0; i < 5; ++i)
        tab.ClickSound();
    tab.ClickMusic();
    tab.ClickMusic();
    EXPECT_EQ(debugOn(), 0);
    tab.ClickMusic();
    EXPECT_EQ(debugOn(), 1);
    EXPECT_TRUE(Zarn::SGData::GetBool("#SettingDebug"));
    EXPECT_EQ(Zarn::LocalSettings::SoundOn(), false) << "five toggles leave the sound off";
    // Music has been tapped 8 + 3 = 11 times by now; the stored value is compared with what the
    // tab shows rather than with a fixed state.
    EXPECT_EQ(Zarn::LocalSettings::MusicOn(), tab.MusicOn());

    tab.ClickSound();
    for (int i = 0; i < 3; ++i)
        tab.ClickMusic();
    EXPECT_EQ(debugOn(), 1) << "a sixth sound tap puts the switch out of reach for this page";
}

TEST_F(SettingsPages, TheSwitchAccountButtonNeedsAStoredLoginAndNoBindingUnderWay) {
    // A guest gets no button even with no binding under way, an Official login gets it, and the
    // same login loses it while a binding runs.
    const struct {
        Zarn::AccountLoginType type;
        bool bindingNow;
        bool visible;
    } cases[] = {
        {Zarn::AccountLoginType::Guest, false, false},
        {Zarn::AccountLoginType::Official, false, true},
        {Zarn::AccountLoginType::Official, true, false},
    };
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    // The platform is global state: it is GooglePlay just while the page opens, and the old value
    // is back before the loop starts.
    Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    Open();
    Zarn::GameConfig::SetPlatform(platform);
    auto& tab = Tab<Setting_Settings>("Setting_Settings");
    for (const auto& c : cases) {
        Zarn::AccountLoginTypeMgr::SetLoginType(c.type);
        Zarn::SGData::Put("BindAccNow", engine::Value(c.bindingNow), Zarn::SGData::DataScope::Game);
        // Called after both the login type and the flag are set, so that each row is judged on its
        // own pair and not on the row before.
        Setting_Settings::UpdateShownBidingButton();
        EXPECT_EQ(tab.LogoutVisible(), c.visible) << static_cast<int>(c.type) << " " << c.bindingNow;
        EXPECT_TRUE(tab.PermissionVisible());
    }
    EXPECT_FALSE(tab.DeviceLinkVisible()) << "a GooglePlay build has no device link";
}

TEST_F(SettingsPages, ControlChoicesAreStoredWhenTheTabGoesAndFastFrameRatesAskFirst) {
    PopPage_SettingPage& settings = Open();
    settings.ClickTabBtn(engine::ValueList{engine::Value(1)});
    Frames(3);
    auto& tab = Tab<Setting_Customize>("Setting_Customize");
    EXPECT_EQ(tab.SwipeScreenType(), 1);
    // The tab starts at 1, so choosing 0 makes a later store visible as a change.
    tab.OnTapSwipeScreen(engine::ValueList{engine::Value(0)});
    tab.OnTapBanCobra();
    tab.OnTapFPS(engine::ValueList{engine::Value(0)});
    EXPECT_EQ(tab.FPSIndex(), 0) << "30 frames a second needs no confirmation";
    tab.OnTapFPS(engine::ValueList{engine::Value(2)});
    EXPECT_EQ(tab.FPSIndex(), 0) << "a faster rate waits for the dialog's OK";
    EXPECT_EQ(Zarn::ProfileMgr::LocalSettings()->SwipeScreenType(), 1) << "nothing is stored while the tab is up";

    // Leaving the tab is what stores the choices, so the profile is read only after the switch and
    // its frames.
    settings.ClickTabBtn(engine::ValueList{engine::Value(0)});
    Frames(3);
    const auto stored = Zarn::ProfileMgr::LocalSettings();
    EXPECT_EQ(stored->SwipeScreenType(), 0);
    EXPECT_TRUE(stored->BanCobra());
    // The neighbouring switch was not tapped and must stay off, which shows that the two bans are
    // stored apart.
    EXPECT_FALSE(stored->BanBackflip());
    // The faster rate was never confirmed, so the rate in force is the one of index 0.
    EXPECT_EQ(Zarn::FPSController::FPSQuality(), Zarn::FPSQuality::FPS_30);
}

// No fixture stands behind this test, so it saves the region and channel itself. The checks are
// EXPECTs, which carry on after a failure, so the restoring lines at the end are still reached.
TEST(CreditPage, TheTextFollowsTheRegionThenThePublishersChannel) {
    const Zarn::ServerRegion region = Zarn::GameConfig::Region();
    const std::string channel = Zarn::GameConfig::ChannelId();
    Zarn::GameConfig::SetRegion(Zarn::ServerRegion::China);
    EXPECT_EQ(PopPage_CreditPage::CreditKey(), "CreditMsg_China");
    Zarn::GameConfig::SetRegion(Zarn::ServerRegion::Global);
    Zarn::GameConfig::SetChannelId("Local_");
    EXPECT_EQ(PopPage_CreditPage::CreditKey(), "CreditMsg_International");
    Zarn::GameConfig::SetChannelId("Vantrel");
    EXPECT_EQ(PopPage_CreditPage::CreditKey(), "CreditMsg_Morvi");
    Zarn::GameConfig::SetRegion(region);
    Zarn::GameConfig::SetChannelId(channel);
}

} // namespace
} // namespace ZarnGUI::testing
