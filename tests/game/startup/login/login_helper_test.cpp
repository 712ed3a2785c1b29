/*
 * Checks which page the login scene opens for a stored login type, and that the answer to the user
 * agreement is kept. Login type, notice and agreement are read through static managers, so each
 * test starts with a data folder of its own and freshly loaded preferences. The notice about
 * accounts comes before the login page, which is why one test confirms it first and another leaves
 * it open.
 */
#include "engine/device/preferences.h"
#include "game/data/config/game_config.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/startup/login/login_helper.h"
#include "game/startup/login/user_agreement_mgr.h"
#include "support/temp_folder.h"
#include "tests/game/ui/pages/page_fixture.h"

#include <gtest/gtest.h>

namespace {

using Zarn::AccountLoginType;

class PlatformLogin : public ZarnGUI::testing::PageTest {
protected:
    // The members below are built before SetUp runs, so the environment already names the new
    // folder when the preferences are reloaded. The two pages get plain layouts, because the tests
    // ask just whether they are active.
    void SetUp() override {
        engine::Preferences::Reload();
        PageTest::SetUp();
        sources["PopPage_AccountLogin"] = kPlain;
        sources["PopPage_Agreement"] = kPlain;
        _platform = Zarn::GameConfig::GetPlatform();
        Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    }
    void TearDown() override {
        Zarn::GameConfig::SetPlatform(_platform);
        PageTest::TearDown();
    }
    // The folder must be declared before the variable that takes its path. Members are destroyed
    // in reverse order, so the variable goes first and the folder after it.
    testing_support::TempFolder data;
    testing_support::ScopedEnv env{"CLOUDWING_DATA_DIR", data.Path().string()};
    Zarn::Platform _platform{};
};

// Whatever the player logged in with last time, a desktop build without the phone kits never
// leaves the login scene waiting with no page.
TEST_F(PlatformLogin, EveryStoredTypeWithoutASilentLoginShowsTheLoginPage) {
    // Without this the account notice would come up in place of the login page, as the next test
    // shows.
    Zarn::UserAgreementMgr::SetConfirmAccountLoginTip(true);
    for (const AccountLoginType type :
         {AccountLoginType::Guest, AccountLoginType::Official, AccountLoginType::AppleId, AccountLoginType::GooglePlay,
          AccountLoginType::Amazon, AccountLoginType::SDK, AccountLoginType::Facebook}) {
        Zarn::AccountLoginTypeMgr::SetLoginType(type);
        // The page of the previous type must be gone before the check, or it would pass for the
        // page of this one.
        ZarnGUI::PageMgr::HideAllPopPage(true);
        Frame();
        Zarn::LoginHelper::PlatformCheck();
        Frame();
        EXPECT_TRUE(ZarnGUI::PageMgr::IsPageActive("PopPage_AccountLogin")) << static_cast<int>(type);
    }
}

TEST_F(PlatformLogin, AnUnconfirmedAccountNoticeComesFirst) {
    // The notice has not been confirmed in this test's fresh preferences, so PlatformCheck must
    // stop at the agreement page even though a login type is stored.
    Zarn::AccountLoginTypeMgr::SetLoginType(AccountLoginType::GooglePlay);
    Zarn::LoginHelper::PlatformCheck();
    Frame();
    EXPECT_TRUE(ZarnGUI::PageMgr::IsPageActive("PopPage_Agreement"));
    EXPECT_FALSE(ZarnGUI::PageMgr::IsPageActive("PopPage_AccountLogin"));
}

TEST_F(PlatformLogin, AnAcceptanceIsKeptUnderTheAgreementVersionItAnswered) {
    EXPECT_EQ(Zarn::UserAgreementMgr::Key(), "AgreedAgreement");
    EXPECT_FALSE(Zarn::UserAgreementMgr::UserAgreed());
    Zarn::UserAgreementMgr::SetUserAgreed(true);
    EXPECT_TRUE(Zarn::UserAgreementMgr::UserAgreed());
    // Reloading drops what is held in memory, so the second check passes just if the acceptance
    // was really stored.
    engine::Preferences::Reload();
    EXPECT_TRUE(Zarn::UserAgreementMgr::UserAgreed());
    EXPECT_EQ(Zarn::UserAgreementMgr::GetUserAgreementContentKey(), "UserAgreementContent");
}

} // namespace
