/*
 * Exercises the copying of shipped content from a package folder into the player's data folder,
 * with temporary folders standing for both. A test writes package files, lists them in a manifest
 * and ships it, then calls the version check before it runs the sync, and afterwards compares
 * files, preferences and logged errors. The sync's static fields and the preferences are shared by
 * the whole process, so the fixture resets them around each test.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/io/des_encryption.h"
#include "game/data/assets/streaming_asset_manifest.h"
#include "game/startup/streaming_asset_sync_mgr.h"
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using Sync = StreamingAssetSyncMgr;

// A package folder with a built-in content list and the build record, and a data folder that
// plays the player's persistent storage.
class StreamingAssetSyncTest : public SceneTest {
protected:
    // The environment members are built before this runs, so the preferences are reloaded with
    // this test's folders already in place. The statics are then put back to the values of a
    // process that has not checked its version yet.
    void SetUp() override {
        SceneTest::SetUp();
        engine::Preferences::Reload();
        Sync::IsFirstLaunchApp = false;
        Sync::OldVersion.reset();
        Sync::OldVersionCode = -1;
        fs::create_directories(package.Path() / "resources");
        // The listener gathers messages of level Error and above, so a test can demand a silent
        // run or count its errors.
        _listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Error)
                errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        engine::Log::RemoveListener(_listener);
        SceneTest::TearDown();
        engine::Preferences::DeleteAll();
        engine::Preferences::Reload();
    }

    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Record(int versionCode) {
        Write(package.Path() / "resources/About.json", "{\"VersionCode\": " + std::to_string(versionCode) + "}");
    }
    // The returned reference points into the list, so a caller sets the remaining fields before it
    // adds another entry. The file is named relative to the Linux folder, on the package side and
    // on the data side alike.
    AssetManifest& Entry(const std::string& file, bool needSync, bool syncOnce = false) {
        list.Manifests.push_back({});
        AssetManifest& entry = list.Manifests.back();
        entry.Paths = {"Linux", file};
        entry.NeedSync = needSync;
        entry.SyncOnce = syncOnce;
        return entry;
    }
    // Writes the list as it stands now; entries added or changed later reach the package only with
    // another call.
    void Ship() { Write(package.Path() / "resources/StreamingAssetManifest.json", list.ToJson()); }
    // Runs the sync until it ends, or for a second when it does not.
    bool RunSync(std::function<void()> failure = [] {}) {
        // The action goes to the sync itself; this helper learns of a failure only by the sync
        // still being busy after 50 rounds of 20 ms, and then returns false.
        Sync::StartSync(std::move(failure));
        for (int i = 0; i < 50 && Sync::IsSyncing(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Frame();
        }
        return !Sync::IsSyncing();
    }

    // Both folders come before the two environment members, which read their paths; on the way out
    // the variables are restored before the folders go.
    testing_support::TempFolder data, package;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, package.Path().string()};
    StreamingAssetManifest list;
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

TEST_F(StreamingAssetSyncTest, AFirstStartCopiesWhatMustBeSyncedAndClearsStaleCopies) {
    Record(46);
    Write(package.Path() / "Linux/Linux.json", "manifest");
    Write(package.Path() / "Linux/secret.ab", "");
    const std::vector<std::uint8_t> plain{'b', 'u', 'n', 'd', 'l', 'e'};
    const std::vector<std::uint8_t> sealed = DESEncryption::Encrypt(plain, "SyncKey1");
    std::ofstream(package.Path() / "Linux/secret.ab", std::ios::binary)
        .write(reinterpret_cast<const char*>(sealed.data()), static_cast<std::streamsize>(sealed.size()));
    Entry("Linux.json", true);
    // Only this entry carries a key. Its package file holds the enciphered bytes, while the copy
    // in the data folder has to read as the plain word.
    AssetManifest& secret = Entry("secret.ab", true);
    secret.Enctypt = true;
    secret.EncryptKey = "SyncKey1";
    // The package has no kept.db and no downloaded.ab. The sync can still end without an error,
    // because the first keeps its existing copy and the second is only deleted.
    Entry("kept.db", true, true);
    Entry("downloaded.ab", false);
    Ship();
    Write(data.Path() / "Linux/kept.db", "the player's own");
    Write(data.Path() / "Linux/downloaded.ab", "an older download");

    Sync::CheckVersion();
    EXPECT_TRUE(Sync::IsFirstLaunchApp);
    // With no earlier version in the preferences, -1 stays as the mark for "none".
    EXPECT_EQ(Sync::OldVersionCode, -1);
    // The stored text is the version followed by the version code in brackets; the 46 comes from
    // the build record written above.
    EXPECT_EQ(engine::Preferences::GetString(Sync::AboutKey), "1.0.0(46)");
    EXPECT_TRUE(Sync::NeedSyncStreamingAsset());
    ASSERT_TRUE(RunSync());

    EXPECT_EQ(Read(data.Path() / "Linux/Linux.json"), "manifest");
    EXPECT_EQ(Read(data.Path() / "Linux/secret.ab"), "bundle") << "deciphered on the way";
    EXPECT_EQ(Read(data.Path() / "Linux/kept.db"), "the player's own") << "a sync-once copy stays";
    EXPECT_FALSE(fs::exists(data.Path() / "Linux/downloaded.ab")) << "deleted and not replaced";
    EXPECT_EQ(engine::Preferences::GetInt(Sync::StreamingAssetsSyncedKey), 1);
    EXPECT_FALSE(Sync::NeedSyncStreamingAsset());
    EXPECT_TRUE(errors.empty());

    // The player deletes a file: the integrity check asks for the whole sync again.
    fs::remove(data.Path() / "Linux/Linux.json");
    // The synced mark is still 1 here, so the mark alone does not settle the answer: the listed
    // files must also be present.
    EXPECT_TRUE(Sync::NeedSyncStreamingAsset());
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(Read(data.Path() / "Linux/Linux.json"), "manifest");
}

// A game built again from newer sources ships other content under the same version code: the
// copied bundle list is made again, or it would name the old bundles' checksums and nothing would
// load. A sync-once copy stays the player's.
TEST_F(StreamingAssetSyncTest, ANewBuildUnderTheSameVersionCopiesItsContentAgain) {
    Record(46);
    Write(package.Path() / "Linux/Linux.json", "manifest of the first build");
    Write(package.Path() / "Linux/kept.db", "shipped");
    Entry("Linux.json", true);
    Entry("kept.db", true, true);
    Ship();
    Sync::CheckVersion();
    ASSERT_TRUE(RunSync());
    // The copy now differs from the shipped file, yet no new sync is asked for: a changed
    // sync-once file does not count as stale.
    Write(data.Path() / "Linux/kept.db", "the player's own");
    EXPECT_FALSE(Sync::NeedSyncStreamingAsset());

    Write(package.Path() / "Linux/Linux.json", "manifest of the second build");
    // Cleared by hand, so that the check below shows whether the second version check sets it
    // again.
    Sync::IsFirstLaunchApp = false;
    Sync::CheckVersion();
    EXPECT_FALSE(Sync::IsFirstLaunchApp) << "the same version";
    // The version code is 46 both times, so the request can come only from the changed content.
    EXPECT_TRUE(Sync::NeedSyncStreamingAsset());
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(Read(data.Path() / "Linux/Linux.json"), "manifest of the second build");
    EXPECT_EQ(Read(data.Path() / "Linux/kept.db"), "the player's own");
    EXPECT_FALSE(Sync::NeedSyncStreamingAsset());
    EXPECT_TRUE(errors.empty());
}

TEST_F(StreamingAssetSyncTest, AnUpdateRemembersThePreviousVersion) {
    Record(46);
    // Plays an install of version 45 that had finished its sync. The check must split "1.2.3(45)"
    // to give the old version, and must reset the synced mark so that the new package is copied.
    engine::Preferences::SetInt(Sync::VersionCodeKey, 45);
    engine::Preferences::SetString(Sync::AboutKey, "1.2.3(45)");
    engine::Preferences::SetInt(Sync::StreamingAssetsSyncedKey, 1);
    Sync::CheckVersion();
    EXPECT_TRUE(Sync::IsFirstLaunchApp);
    EXPECT_EQ(Sync::OldVersion, "1.2.3");
    EXPECT_EQ(Sync::OldVersionCode, 45);
    EXPECT_EQ(engine::Preferences::GetInt(Sync::StreamingAssetsSyncedKey), 0);

    // The same version again changes nothing; a record too short to read is an error.
    Sync::IsFirstLaunchApp = false;
    Sync::CheckVersion();
    EXPECT_FALSE(Sync::IsFirstLaunchApp);
    // The 45 found by the first check does not linger: a check that finds no update sets the old
    // code back to -1.
    EXPECT_EQ(Sync::OldVersionCode, -1);
    // The first check stored 46, so 47 counts as an update and the old text gets read. "1.2" has
    // no code in brackets, which leaves both old values unset and logs one error.
    Record(47);
    engine::Preferences::SetString(Sync::AboutKey, "1.2");
    Sync::CheckVersion();
    EXPECT_FALSE(Sync::OldVersion.has_value());
    EXPECT_EQ(Sync::OldVersionCode, -1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StreamingAssetSyncTest, AFailedCopyRunsTheFailureActionOnceAndNeverFinishes) {
    Record(46);
    // Listed as needed but never written to the package, so its copy must fail.
    Entry("Linux.json", true);
    Ship();
    Sync::CheckVersion();
    int failures = 0;
    // A failed sync stays in the syncing state, so this call uses up all its rounds; the counter
    // shows that the action is not run again in any of them.
    EXPECT_FALSE(RunSync([&] { ++failures; }));
    EXPECT_EQ(failures, 1);
    // Without the mark an incomplete copy is not taken for a finished one.
    EXPECT_NE(engine::Preferences::GetInt(Sync::StreamingAssetsSyncedKey), 1);
    EXPECT_FALSE(errors.empty());

    // What every platform's launch passes: the message in the log, then the game ends.
    errors.clear();
    Sync::ReportFailureAndQuit();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SyncAssetFailedMsg"), std::string::npos);
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(StreamingAssetSyncTest, ABuildWithoutAContentListCountsAsSynced) {
    // Nothing was shipped here: with no list there is no file to miss, so the integrity check
    // passes.
    EXPECT_TRUE(Sync::CheckAssetIntegrity());
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(engine::Preferences::GetInt(Sync::StreamingAssetsSyncedKey), 1);
    Sync::DeleteStreamingAssetsSyncedKey();
    // The integrity check passes as before, so the missing mark is enough by itself to ask for a
    // sync.
    EXPECT_TRUE(Sync::NeedSyncStreamingAsset());
}

} // namespace
} // namespace Zarn
