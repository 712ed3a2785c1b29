#include "game/data/profile_fixture.h"
#include "game/data/tables/config_file_loader.h"
#include "support/shipped_bundles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace Zarn {
namespace {

class ConfigBundleTest : public testing_support::ProfileFixture {};

// Once the configuration bundle is open the game reads its tables there (a content update
// replaces the bundle); before that, and on any other thread, such as a game server's in the same
// process, the packed folder is read.
TEST_F(ConfigBundleTest, TheOpenBundleIsReadOnTheMainThreadAndTheFolderElsewhere) {
    const std::string folder = R"({"folder": 1})";
    WriteConfig("appCfg", folder);
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("appCfg", true), folder) << "before the bundle is open";

    testing_support::ShippedBundles::Open({ConfigFileLoader::kConfigBundle}, [this] { Frame(); });
    ASSERT_TRUE(ConfigFileLoader::ReadsBundle());
    std::ifstream file(std::string(CW_SOURCE_DIR) + "/content/config/data/tables/appCfg.json", std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("appCfg", true), shipped);
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("versionCode", true).has_value(), true) << "a .txt table";
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("noSuchTable", false), std::nullopt);
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("../appCfg", false), std::nullopt) << "still refused";

    std::optional<std::string> elsewhere;
    std::thread([&] { elsewhere = ConfigFileLoader::ConfigLoader("appCfg", true); }).join();
    EXPECT_EQ(elsewhere, folder);

    testing_support::ShippedBundles::Close([this] { Frame(); });
    EXPECT_EQ(ConfigFileLoader::ConfigLoader("appCfg", true), folder) << "closed again";
}

} // namespace
} // namespace Zarn
