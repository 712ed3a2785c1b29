#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "game/data/config/game_config.h"
#include "game/startup/runtime_game_config_mgr.h"
#include "game/support/kept_build_config.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Zarn {
namespace {

namespace fs = std::filesystem;

// A content folder with the shipped build configuration (and, when given, meta-data of the
// package), a data folder for the preferences, and the errors the log receives meanwhile.
class BuildConfigTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(content.Path() / "resources");
        fs::copy_file(fs::path(CW_SOURCE_DIR) / "content/resources/GameConfig.json",
                      content / "resources/GameConfig.json");
        engine::Preferences::Reload();
        _listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Error)
                errors.push_back(entry.message);
        });
        GameConfig::LoadConfig();
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Preferences::DeleteAll();
        engine::Preferences::Reload();
    }
    void MetaData(const std::string& json) { std::ofstream(content / "resources/AppMetaData.json") << json; }

    testing_support::KeptBuildConfig kept;
    testing_support::TempFolder data, content;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

TEST_F(BuildConfigTest, TheDesktopPackageIsALocalGooglePlayBuildWithoutAnError) {
    fs::copy_file(fs::path(CW_SOURCE_DIR) / "content/resources/AppMetaData.json",
                  content / "resources/AppMetaData.json");
    RuntimeGameConfigMgr::UpdateGameConfig();
    EXPECT_TRUE(GameConfigExtensions::IsLocalChannel()) << GameConfig::ChannelId();
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::GooglePlay);
    EXPECT_EQ(GameConfig::Region(), ServerRegion::Global);
    EXPECT_TRUE(GameConfigExtensions::HasAccountInfo());
    EXPECT_FALSE(GameConfigExtensions::IsChinaVersion());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BuildConfigTest, TheChannelComesFromTheFirstSourceThatHasOne) {
    // The preference beats the meta-data, which beats the package name.
    MetaData(R"({"Zarn.Channel": "Local_Meta"})");
    engine::Preferences::SetString(RuntimeGameConfigMgr::kChannelKey, "GooglePlay_Vantrel");
    RuntimeGameConfigMgr::SetUpChannelId("com.zarnsoft.kq3.x.huawei");
    RuntimeGameConfigMgr::SetUpPlatformAndRegion();
    EXPECT_EQ(GameConfig::ChannelId(), "GooglePlay_Vantrel");
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::GooglePlay);
    EXPECT_EQ(GameConfig::Region(), ServerRegion::Global);
    EXPECT_TRUE(GameConfigExtensions::IsVantrelChannel());
    EXPECT_TRUE(GameConfigExtensions::IsVantrel());
    EXPECT_FALSE(GameConfigExtensions::IsHuaweiChannel());

    engine::Preferences::DeleteKey(RuntimeGameConfigMgr::kChannelKey);
    RuntimeGameConfigMgr::SetUpChannelId("com.zarnsoft.kq3.x.huawei");
    EXPECT_EQ(GameConfig::ChannelId(), "Local_Meta");

    fs::remove(content / "resources/AppMetaData.json");
    RuntimeGameConfigMgr::SetUpChannelId("com.zarnsoft.kq3.x.huawei");
    RuntimeGameConfigMgr::SetUpPlatformAndRegion();
    EXPECT_TRUE(GameConfigExtensions::IsHuaweiChannel());
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::China);
    EXPECT_TRUE(errors.empty());

    // An unknown package keeps the asset's channel, with an error, and that channel decides.
    GameConfig::LoadConfig();
    RuntimeGameConfigMgr::SetUpChannelId("org.example.unknown");
    RuntimeGameConfigMgr::SetUpPlatformAndRegion();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "_identifierChannelMap not Containt org.example.unknown");
    EXPECT_EQ(GameConfig::ChannelId(), "GooglePlay_Zarn");
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::GooglePlay);
}

TEST_F(BuildConfigTest, TheChannelDecidesPlatformAndRegion) {
    struct Case {
        const char* channel;
        ServerRegion assetRegion;
        Platform platform;
        ServerRegion region;
        bool china;
    };
    const Case cases[] = {
        {"Amazon_Zarn", ServerRegion::China, Platform::Amazon, ServerRegion::Global, false},
        // The two app-store builds share the prefix, so the region stays the asset's.
        {"AppStore_Zarn_China", ServerRegion::Global, Platform::AppStore, ServerRegion::Global, true},
        {"AppStore_Zarn_Global", ServerRegion::China, Platform::AppStore, ServerRegion::China, false},
        {"GooglePlay_Zarn", ServerRegion::China, Platform::GooglePlay, ServerRegion::Global, false},
        {"OFFICIAL", ServerRegion::Global, Platform::Official, ServerRegion::China, true},
        {"official_test", ServerRegion::Global, Platform::Official, ServerRegion::China, true},
        {"vivo", ServerRegion::Global, Platform::China, ServerRegion::China, true},
        {"somewhere", ServerRegion::Global, Platform::China, ServerRegion::China, true},
        {"Local_Mine", ServerRegion::Global, Platform::GooglePlay, ServerRegion::Global, false},
    };
    for (const Case& c : cases) {
        GameConfig::LoadConfig();
        GameConfig::SetRegion(c.assetRegion);
        GameConfig::SetChannelId(c.channel);
        RuntimeGameConfigMgr::SetUpPlatformAndRegion();
        EXPECT_EQ(GameConfig::GetPlatform(), c.platform) << c.channel;
        EXPECT_EQ(GameConfig::Region(), c.region) << c.channel;
        EXPECT_EQ(GameConfigExtensions::IsChinaVersion(), c.china) << c.channel;
    }
    EXPECT_TRUE(GameConfigExtensions::IsLocalChannel());
    EXPECT_TRUE(GameConfigExtensions::HasAccountInfo());
}

TEST_F(BuildConfigTest, ChannelPredicatesCompareAsTheyAreNamed) {
    GameConfig::SetChannelId("VantrelNorth");
    EXPECT_TRUE(GameConfigExtensions::IsVantrelChannel());
    GameConfig::SetChannelId("vantrel_north_vantrel");
    EXPECT_FALSE(GameConfigExtensions::IsVantrelChannel()) << "letter case counts";
    GameConfig::SetChannelId("");
    EXPECT_FALSE(GameConfigExtensions::IsVantrelChannel());
    GameConfig::SetChannelId("OPPO");
    EXPECT_TRUE(GameConfigExtensions::IsOppoChannel());
    EXPECT_FALSE(GameConfigExtensions::IsMiChannel());
    GameConfig::SetChannelId("appstore_ZARN_global");
    EXPECT_TRUE(GameConfigExtensions::IsAppStoreGlobal());
}

TEST_F(BuildConfigTest, TheAssetHoldsAnEntryPerPlatform) {
    EXPECT_EQ(GameConfig::GameSymbol(), "cloudwing");
    EXPECT_EQ(GameConfig::Version(), "1.0.0");
    // Writing the platform changes the current entry, not which entry is current.
    GameConfig::SetPlatform(Platform::Amazon);
    GameConfig::SetChannelId("Amazon_Zarn");
    EXPECT_EQ(GameConfig::Instance().CurrentConfig().ToString(),
              "Platform : Amazon, Channel : Amazon_Zarn , Version : 1.0.0, DisplayVersion : 1.0.0, Region : Global");
    GameConfig::SetPlatform(Platform::GooglePlay);
    EXPECT_EQ(GameConfig::ChannelId(), "Amazon_Zarn");

    // The short form of one entry, as tests of features write it.
    ASSERT_TRUE(GameConfig::Load(R"({"Platform": "China", "Channel": "huawei", "Region": "China"})"));
    EXPECT_EQ(GameConfig::PlatformName(), "China");
    EXPECT_TRUE(GameConfigExtensions::IsHuaweiChannel());
    EXPECT_FALSE(GameConfig::Load(R"({"Platform": "Moon"})"));
    EXPECT_FALSE(GameConfig::Load("[]"));
    EXPECT_EQ(GameConfig::GetPlatform(), Platform::China) << "a bad text changes nothing";

    // An index without an entry is a build fault, and every accessor says so.
    ASSERT_TRUE(GameConfig::Load(R"({"_currentPlatform": 5, "_platformConfigs": [{"ChannelId": "official"}]})"));
    EXPECT_THROW(GameConfig::ChannelId(), std::out_of_range);
    EXPECT_THROW(GameConfig::GetPlatform(), std::out_of_range);
}

} // namespace
} // namespace Zarn
