/*
 * Checks how the updater treats what a server sends: which file names it accepts, how a JSON reply
 * becomes a download plan, and how progress and sizes are shown. Reading a reply also deletes
 * stale cached downloads, so those tests run on a temporary data folder whose paths are captured
 * first. The remaining tests call plain functions and need no folder.
 */
#include "game/startup/update/app_update.h"
#include "game/startup/update/asset_update.h"
#include "game/startup/update/u_downloader.h"
#include "game/startup/update/update_paths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Zarn::AssetUpdate;
using Zarn::UpdatePaths;

TEST(UpdatePaths, OnlyPlainRelativeNamesAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    // The refused names cover an empty part, "." or ".." between slashes, a leading or trailing
    // slash, a backslash, a drive letter and a line break. Dots inside a name, as in
    // luascripts.core.ab, are fine.
    const Case cases[] = {
        {"ui/prefabs.ab", true},
        {"Linux.json", true},
        {"encrypted/luascripts.core.ab", true},
        {"", false},
        {"/etc/passwd", false},
        {"../outside.ab", false},
        {"ui/../../x.ab", false},
        {"ui/./prefabs.ab", false},
        {"ui//prefabs.ab", false},
        {"ui/", false},
        {"..", false},
        {"ui\\..\\x.ab", false},
        {"C:/x.ab", false},
        {"ui/pre\nfabs.ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdatePaths::IsSafeFileName(c.name), c.safe) << c.name;
}

class AssetReplyTest : public ::testing::Test {
protected:
    // Runs once the data variable is set, so the captured folders lie in this test's own folder.
    void SetUp() override { Zarn::AppUpdate::CaptureFolders(); }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{"CLOUDWING_DATA_DIR", data.Path().string()};
};

TEST_F(AssetReplyTest, AReplyNamingAFileOutsideTheFoldersIsUnreadableAndTouchesNothing) {
    Zarn::AppUpdate::CaptureFolders();
    // A cached file that a readable reply would delete for its wrong hash stays.
    const std::string cached = UpdatePaths::DownloadPath("ui/prefabs.ab");
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    std::ofstream(cached) << "partial";
    // One name climbs out and the other is absolute. The good entry stands first in the reply, so
    // a reader that acted on entries one by one would have deleted the cached file before it met
    // the bad name.
    for (const char* bad : {"../../evil.ab", "/tmp/evil.ab"}) {
        const std::string reply =
            std::string(R"({"ui/prefabs.ab":{"url":"http://127.0.0.1/a","sha1":"00","patch":false,"size":3},")") + bad +
            R"(":{"url":"http://127.0.0.1/b","sha1":"11","patch":false,"size":3},"manifest":"{}"})";
        EXPECT_FALSE(AssetUpdate::ReadReply(reply)) << bad;
        EXPECT_TRUE(std::filesystem::exists(cached)) << bad;
    }
    // The same reply without the bad name is read, and the stale cached file goes.
    const auto plan = AssetUpdate::ReadReply(
        R"({"ui/prefabs.ab":{"url":"http://127.0.0.1/a","sha1":"00","patch":false,"size":3},"manifest":"{}"})");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->items.size(), 1u);
    // The sum of the sizes in the plan, here the single 3; the manifest text is not an item.
    EXPECT_EQ(plan->total, 3);
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_FALSE(AssetUpdate::ReadReply("not json"));
    EXPECT_FALSE(AssetUpdate::ReadReply("[1,2]"));
}

TEST_F(AssetReplyTest, AnUnknownSizeMakesTheTotalUnknownForGood) {
    // Size 0 and the text "many" both count as unknown. The known 10 between them must not turn
    // the total back into a number.
    const auto plan = AssetUpdate::ReadReply(R"({"a.ab":{"url":"u","sha1":"1","size":0},
        "b.ab":{"url":"u","sha1":"2","size":10},"c.ab":{"url":"u","sha1":"3","size":"many"}, "d":7})");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->items.size(), 3u) << "a value that is not an object is skipped";
    EXPECT_EQ(plan->total, AssetUpdate::kUnknownSize);
    EXPECT_EQ(AssetUpdate::ShownTotal(plan->total), "?");
    EXPECT_EQ(AssetUpdate::ShownTotal(1500000), "1.50MB");
}

TEST(AssetUpdate, TheDownloadBarStaysWithinZeroAndOne) {
    // A total of 0 gives an empty bar rather than a division by zero.
    EXPECT_EQ(AssetUpdate::ProgressValue(500, 0), 0.0f);
    EXPECT_EQ(AssetUpdate::ProgressValue(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(AssetUpdate::ProgressValue(250, 1000), 0.25f);
    EXPECT_EQ(AssetUpdate::ProgressValue(3000, 1000), 1.0f) << "cached bytes counted as received";
    EXPECT_EQ(AssetUpdate::ProgressValue(-5, 1000), 0.0f);
}

TEST(UDownloader, ShownSizesKeepTheirLimitsExclusive) {
    EXPECT_EQ(Zarn::UDownloader::GetShownSize(1500000.0f), "1.50MB");
    // A unit starts only above its limit: exactly 1000000 is still shown in KB and exactly 1000
    // still in bytes, while 1500000 becomes 1.50MB.
    EXPECT_EQ(Zarn::UDownloader::GetShownSize(1000000.0f), "1000.00KB");
    EXPECT_EQ(Zarn::UDownloader::GetShownSize(1000.0f), "1000B");
    EXPECT_EQ(Zarn::UDownloader::GetShownSize(0.0f), "0B");
}

} // namespace
