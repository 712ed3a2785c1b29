#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/io/encrypt_utils.h"
#include "game/data/config/game_config.h"
#include "game/data/local/temp_data.h"
#include "game/net/account/identifys.h"
#include "game/platform/sdk/yyb_mgr.h"
#include "game/platform/sdk_init.h"
#include "game/platform/social/channel_sdk_social_manager.h"
#include "game/platform/social/google_sign_mgr.h"
#include "game/startup/login/account_login_mgr.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Zarn::ChannelSdkSocialManager;

struct Answers {
    std::vector<std::pair<bool, std::string>> calls;
    auto Callback() {
        return [this](bool ok, const std::string& text) { calls.emplace_back(ok, text); };
    }
};

class SignIn : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Preferences::Reload();
        Zarn::Identifys::ResetMemory();
        _channel = Zarn::GameConfig::ChannelId();
    }
    void TearDown() override {
        Zarn::GameConfig::SetChannelId(_channel);
        engine::Preferences::DeleteAll();
        SceneTest::TearDown();
        engine::Preferences::Reload();
        Zarn::Identifys::ResetMemory();
    }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};

private:
    std::string _channel;
};

// The channel service is not on a desktop: a sign-in is refused at once, so the login flow can
// show its retry dialog, and nothing claims the player is signed in.
TEST_F(SignIn, AChannelSignInWithoutTheServiceIsRefusedAtOnce) {
    Answers answers;
    ChannelSdkSocialManager::Inst()->Authenticate("", answers.Callback());
    Frames(2);
    ASSERT_EQ(answers.calls.size(), 1u);
    EXPECT_FALSE(answers.calls[0].first);
    EXPECT_EQ(answers.calls[0].second, ChannelSdkSocialManager::kUnavailable);
    EXPECT_FALSE(ChannelSdkSocialManager::Inst()->Authed());
}

TEST_F(SignIn, TheChannelServiceAnswersReachTheirCallbacks) {
    Zarn::GameConfig::SetChannelId("huawei");
    ChannelSdkSocialManager& manager = *ChannelSdkSocialManager::Inst();
    Answers answers;
    manager.Authenticate("", answers.Callback());
    Frames(2);
    answers.calls.clear();

    // A failed sign-in is reported and the callback stays for the service's later answer.
    manager.UserExternalCall("code=5&msg=cancelled by the player");
    ASSERT_EQ(answers.calls.size(), 1u);
    EXPECT_EQ(answers.calls[0], std::make_pair(false, std::string("cancelled by the player")));
    manager.UserExternalCall("code=59&msg=whatever");
    ASSERT_EQ(answers.calls.size(), 2u);
    EXPECT_EQ(answers.calls[1].second, "CODE_REAL_NAME_REG_FAILED");
    manager.UserExternalCall("code=4&msg=");
    ASSERT_EQ(answers.calls.size(), 3u);
    EXPECT_TRUE(answers.calls[2].first);
    EXPECT_FALSE(manager.SignInPending()) << "a success ends the wait";

    // The YYB channel ignores the failure codes.
    Zarn::GameConfig::SetChannelId("yyb");
    manager.Authenticate("", answers.Callback());
    Frames(2);
    const std::size_t before = answers.calls.size();
    manager.UserExternalCall("code=5&msg=no");
    EXPECT_EQ(answers.calls.size(), before);

    // Age queries: a text that is no number reads as 0.
    std::vector<std::pair<bool, int>> ages;
    for (const char* reply : {"code=29&msg=17", "code=29&msg=adult", "code=30&msg="}) {
        manager.QueryAntiAddiction([&ages](bool ok, int age) { ages.emplace_back(ok, age); });
        manager.UserExternalCall(reply);
    }
    EXPECT_EQ(ages, (std::vector<std::pair<bool, int>>{{true, 17}, {true, 0}, {false, 0}}));
    manager.UserExternalCall("code=29&msg=3");
    EXPECT_EQ(ages.size(), 3u) << "an answer without a pending query reaches nobody";
}

TEST_F(SignIn, AGoogleAccountReachesTheLoginPageOnceParsed) {
    Answers answers;
    Zarn::AccountLoginMgr::Inst()->GoogleSign(answers.Callback());
    // A desktop has no sign-in kit: the failure comes at once.
    ASSERT_EQ(answers.calls.size(), 1u);
    EXPECT_EQ(answers.calls[0], std::make_pair(false, std::string("unavailable")));

    Zarn::GoogleSignMgr& kit = *Zarn::GoogleSignMgr::Inst();
    kit.GoogleSignInSuccess("{not json");
    EXPECT_EQ(answers.calls.size(), 1u) << "a malformed account raises nothing";
    kit.GoogleSignInSuccess(R"({"Id":"g-42","IdToken":"secret-token","DisplayName":"Ace"})");
    ASSERT_EQ(answers.calls.size(), 2u);
    EXPECT_EQ(answers.calls[1], std::make_pair(true, std::string("g-42")));
    EXPECT_EQ(Zarn::TempData::Inst()->Get("SDKNickName").Get<std::string>(), "Ace");
    ASSERT_TRUE(kit.Account().has_value());
    EXPECT_EQ(kit.Account()->IdToken, "secret-token");
}

TEST_F(SignIn, TheYYBChoiceIsKeptAndForgottenOnlyOnThatChannel) {
    EXPECT_FALSE(Zarn::YYBMgr::IsChoosePlatform().has_value());
    Zarn::YYBMgr::SaveChoosePlatform("qq");
    Zarn::YYBMgr::SaveChoosePlatform("");
    EXPECT_EQ(Zarn::YYBMgr::IsChoosePlatform(), "qq");
    Zarn::YYBMgr::DeleteChoosePlatform();
    EXPECT_EQ(Zarn::YYBMgr::IsChoosePlatform(), "qq") << "only the YYB channel forgets it";
    Zarn::GameConfig::SetChannelId("yyb");
    Zarn::YYBMgr::DeleteChoosePlatform();
    EXPECT_FALSE(Zarn::YYBMgr::IsChoosePlatform().has_value());
}

TEST_F(SignIn, TheCrashReporterIsSkippedWithoutAnAppIdAndNeverCarriesTheDeviceId) {
    EXPECT_FALSE(Zarn::SDKInit::CrashReporterSettings().has_value()) << "the desktop package names no reporter";

    const std::string deviceId = Zarn::Identifys::DeviceId().value_or("");
    ASSERT_FALSE(deviceId.empty());
    const auto extras = Zarn::SDKInit::CrashReporterLogCallbackExtrasHandler();
    std::vector<std::string> keys;
    for (const auto& [key, value] : extras) {
        keys.push_back(key);
        EXPECT_EQ(value.find(deviceId), std::string::npos) << key << " holds the device id";
    }
    const std::vector<std::string> expected{"screenSolution",
                                            "deviceModel",
                                            "deviceName",
                                            "deviceType",
                                            "batteryLevel",
                                            "batteryStatus",
                                            "deviceUId",
                                            "gDId",
                                            "gDName",
                                            "gDVdr",
                                            "gDVer",
                                            "gDVdrID",
                                            "internetReachability",
                                            "graphicsMemorySize",
                                            "systemMemorySize",
                                            "EngineVersion",
                                            "GameTime"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(extras[6].second, Zarn::EncryptUtils::Md5(deviceId));
}

} // namespace
