#include "engine/base/log.h"
#include "engine/scene/scene_fixture.h"
#include "game/data/config/game_config.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/platform/sdk_init.h"
#include "game/platform/social/google_play_social_manager.h"
#include "game/platform/social/social_account_checker.h"
#include "game/platform/social/social_manager.h"

#include <gtest/gtest.h>

namespace {

using Zarn::SocialManager;

class SocialLayer : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        _platform = Zarn::GameConfig::GetPlatform();
        SocialManager::Inst().SetSocial(nullptr);
    }
    void TearDown() override {
        SocialManager::Inst().SetSocial(nullptr);
        Zarn::GameConfig::SetPlatform(_platform);
        SceneTest::TearDown();
    }
    Zarn::Platform _platform{};
};

// Every platform but GooglePlay has no social layer; a desktop GooglePlay build has one over a
// games kit that is not there. Neither reports a sign-in that did not happen, and neither leaves
// the caller waiting.
TEST_F(SocialLayer, ADesktopSignInFailsAtOnce) {
    struct Answer {
        int calls = 0;
        bool success = true;
        std::string value;
    };
    Zarn::GameConfig::SetPlatform(Zarn::Platform::AppStore);
    Answer none;
    SocialManager::Inst().Authenticate([&](bool ok, const std::string& value) {
        ++none.calls;
        none.success = ok;
        none.value = value;
    });
    EXPECT_EQ(none.calls, 1);
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.value, SocialManager::kNotIntegrated);
    EXPECT_FALSE(SocialManager::Inst().GetUserId().has_value());

    Zarn::GameConfig::SetPlatform(Zarn::Platform::GooglePlay);
    Answer play;
    SocialManager::Inst().Authenticate([&](bool ok, const std::string& value) {
        ++play.calls;
        play.success = ok;
        play.value = value;
    });
    EXPECT_EQ(play.calls, 1);
    EXPECT_FALSE(play.success);
    EXPECT_FALSE(SocialManager::Inst().Authed());
    ASSERT_TRUE(SocialManager::Inst().GetUserId().has_value());
    EXPECT_EQ(*SocialManager::Inst().GetUserId(), "");
    // A late second answer of the kit reaches nobody.
    Zarn::GooglePlaySocialManager::Inst()->SignInFailedEvent("again");
    EXPECT_EQ(play.calls, 1);
}

// The account check after the hangar's start-up pages: only for a guest of a phone store build,
// and once a run; a sign-in that fails leaves nothing to bind.
TEST_F(SocialLayer, TheAccountCheckRunsOnceARunForAStoreGuest) {
    const Zarn::AccountLoginType before = Zarn::AccountLoginTypeMgr::GetLoginType();
    const struct {
        Zarn::Platform platform;
        Zarn::AccountLoginType type;
        bool checked;
    } cases[] = {
        {Zarn::Platform::AppStore, Zarn::AccountLoginType::Guest, true},
        {Zarn::Platform::GooglePlay, Zarn::AccountLoginType::Guest, true},
        {Zarn::Platform::GooglePlay, Zarn::AccountLoginType::Official, false},
        {Zarn::Platform::Official, Zarn::AccountLoginType::Guest, false},
    };
    for (const auto& c : cases) {
        Zarn::SocialAccountChecker::Reset();
        Zarn::GameConfig::SetPlatform(c.platform);
        Zarn::AccountLoginTypeMgr::SetLoginType(c.type);
        Zarn::SocialAccountChecker::CheckAccount();
        EXPECT_EQ(Zarn::SocialAccountChecker::IsChecked(), c.checked) << static_cast<int>(c.platform);
    }
    // Checked once, a guest's next check does nothing more, even on a store build.
    Zarn::SocialAccountChecker::Reset();
    Zarn::GameConfig::SetPlatform(Zarn::Platform::AppStore);
    Zarn::AccountLoginTypeMgr::SetLoginType(Zarn::AccountLoginType::Guest);
    engine::LogCapture log;
    Zarn::SocialAccountChecker::CheckAccount();
    Zarn::SocialAccountChecker::CheckAccount();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SocialManager Authed : False"), 1);
    Zarn::SocialAccountChecker::Reset();
    Zarn::AccountLoginTypeMgr::SetLoginType(before);
}

TEST(CrashReporterAppId, IsTheSecondPartOfTheMetaData) {
    EXPECT_EQ(Zarn::SDKInit::CrashReporterAppId(std::string("cr_ab12_x")), "ab12");
    EXPECT_EQ(Zarn::SDKInit::CrashReporterAppId(std::string("cr_ab12")), "ab12");
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>(""),
                                                   std::optional<std::string>("cr"), std::optional<std::string>("cr_")})
        EXPECT_FALSE(Zarn::SDKInit::CrashReporterAppId(none).has_value());
}

} // namespace
