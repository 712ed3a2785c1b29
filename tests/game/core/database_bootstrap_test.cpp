/*
 * Checks the launch step that compares the device's database with the shipped one. Temporary
 * folders stand in for the data and content folders through environment variables, and adding the
 * manager to an object runs the whole check. A device copy that is missing or has no readable
 * version is replaced, while a locked, newer or equal one is kept. An older one goes to the update
 * handler, which can read a temporary copy of the shipped file. That temporary file must be gone
 * once the check is over.
 */
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/storage/database.h"
#include "game/core/storage/database_version.h"
#include "game/core/storage/sqlite_database_mgr.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace Zarn;
using testing_support::ReadAll;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

namespace {

// Lies between the codes 2 and 5 that the tests use for an older and a newer device copy.
constexpr int kShippedCode = 3;

/// The launch scene's step: the manager checks as soon as it is added to an object.
const SqliteDatabaseMgr& RunCheck() {
    // The tests read Completed right after this returns, without running a frame, so the check has
    // to finish while the component is being added.
    return engine::GameObject::Create("Launch").AddComponent<SqliteDatabaseMgr>();
}

/// What the device holds before the check.
enum class Device { Missing, Corrupt, NoVersionTable, NoVersionRow, Locked, Newer, Equal, Older };

// A code may only be given together with the version table, because the insert needs it. The
// marker table gives the file some content even when there is no version.
void MakeDatabase(const std::string& path, std::optional<int> code, bool withTable = true) {
    engine::Database db(path);
    db.ExecuteScript("CREATE TABLE marker (path TEXT); INSERT INTO marker VALUES ('" +
                     std::filesystem::path(path).filename().string() + "')");
    if (withTable)
        db.ExecuteScript("CREATE TABLE version (id INTEGER PRIMARY KEY, versioncode INTEGER)");
    if (code)
        db.ExecuteScript("INSERT INTO version VALUES (1, " + std::to_string(*code) + ")");
}

class DatabaseBootstrap : public ::testing::TestWithParam<std::tuple<Device, bool>> {
protected:
    // Members are destroyed in reverse order, so the engine goes before the clock it points to,
    // and the environment is restored before the folders are deleted. Keep this order when adding
    // members.
    TempFolder data;
    TempFolder content;
    ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
    engine::ManualClock clock;
    engine::Engine engine{&clock};
    std::string dest = data / "database.db";
    std::string temp = data / "database.db.temp";

    void SetUp() override { MakeDatabase(content / "database.db", kShippedCode); }
    // The handler is static and its lambda refers to locals of the test body, so leaving it set
    // would let a later test call into variables that no longer exist.
    void TearDown() override { SqliteDatabaseMgr::UpdateDatabaseHandler = nullptr; }
};

TEST_P(DatabaseBootstrap, ReplacesOnlyWhatHoldsNoReadableVersion) {
    const auto [device, replaced] = GetParam();
    switch (device) {
    case Device::Missing:
        break;
    case Device::Corrupt:
        // One repeated byte has no valid SQLite header, so the file cannot be opened as a
        // database.
        testing_support::WriteAll(dest, std::string(8192, '\x5a'));
        break;
    case Device::NoVersionTable:
        MakeDatabase(dest, std::nullopt, false);
        break;
    case Device::NoVersionRow:
        MakeDatabase(dest, std::nullopt);
        break;
    // The locked copy holds the older code 2 on purpose. If its version could be read, the handler
    // would run, so zero handler calls show that the lock stopped the read.
    case Device::Locked:
    case Device::Older:
        MakeDatabase(dest, 2);
        break;
    case Device::Newer:
        MakeDatabase(dest, 5);
        break;
    case Device::Equal:
        MakeDatabase(dest, kShippedCode);
        break;
    }
    // Taken before the lock and the check, as the reference for the cases where the file must stay
    // byte for byte the same.
    const std::string before = std::filesystem::exists(dest) ? ReadAll(dest) : "";

    std::optional<engine::Database> holder;
    if (device == Device::Locked) {
        holder.emplace(dest);
        // An exclusive transaction on a second connection keeps the manager from reading the file.
        // The lock lasts until holder is reset.
        holder->ExecuteScript("BEGIN EXCLUSIVE");
    }
    int handlerCalls = 0;
    SqliteDatabaseMgr::UpdateDatabaseHandler = [&](const std::string& tempPath, const std::string& destPath,
                                                   int current, int old) {
        ++handlerCalls;
        EXPECT_EQ(tempPath, temp);
        EXPECT_EQ(destPath, dest);
        EXPECT_EQ(current, kShippedCode);
        EXPECT_EQ(old, 2);
        EXPECT_TRUE(std::filesystem::exists(tempPath)) << "the handler reads the shipped copy";
    };

    engine::LogCapture log;
    const SqliteDatabaseMgr& mgr = RunCheck();
    // Releases the lock before the file is read back for the comparison below.
    holder.reset();

    // The check counts as completed in every case, including the locked one, so a launch is not
    // held up by a database that cannot be read.
    EXPECT_TRUE(mgr.Completed());
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(handlerCalls, device == Device::Older ? 1 : 0);
    if (replaced)
        EXPECT_EQ(ReadAll(dest), ReadAll(content / "database.db"));
    else
        EXPECT_EQ(ReadAll(dest), before) << "the player's records must stay";
    // A lock must be reported, since otherwise the skipped update would go unnoticed.
    if (device == Device::Locked)
        EXPECT_GT(log.Errors(), 0);
}

// The second element of each tuple says whether the shipped file should replace the device's copy.
INSTANTIATE_TEST_SUITE_P(Cases, DatabaseBootstrap,
                         ::testing::Values(std::tuple(Device::Missing, true), std::tuple(Device::Corrupt, true),
                                           std::tuple(Device::NoVersionTable, true),
                                           std::tuple(Device::NoVersionRow, true), std::tuple(Device::Locked, false),
                                           std::tuple(Device::Newer, false), std::tuple(Device::Equal, false),
                                           std::tuple(Device::Older, false)));

TEST(DatabaseBootstrapShipped, MissingShippedCopyLeavesNoEmptyDatabaseBehind) {
    TempFolder data;
    TempFolder content;
    ScopedEnv dataEnv(engine::Paths::kDataDirVariable, data.Path().string());
    ScopedEnv contentEnv(engine::Paths::kContentDirVariable, content.Path().string());
    engine::ManualClock clock;
    engine::Engine engine(&clock);
    engine::LogCapture log;
    const SqliteDatabaseMgr& mgr = RunCheck();
    EXPECT_TRUE(mgr.Completed());
    // By default SQLite creates a database when it opens a path that does not exist. A leftover
    // empty file would then look like a device copy without a version.
    EXPECT_FALSE(std::filesystem::exists(data / "database.db"));
    EXPECT_FALSE(std::filesystem::exists(data / "database.db.temp"));
    EXPECT_GT(log.Errors(), 0);
}

TEST(DatabaseBootstrapShipped, ShippedDatabaseCarriesAVersion) {
    // Without one, every launch would take the device's copy for version-less and replace it.
    const auto shipped = std::filesystem::path(engine::Paths::ApplicationFolder()) / ".." / "game" /
                         engine::Paths::kContentFolderName / "database.db";
    // The path starts at the program's own folder, so the test needs the shipped content in place
    // in the neighbouring game folder.
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    const auto version = DatabaseVersion::Read(shipped.string());
    EXPECT_EQ(version.state, DatabaseVersion::State::Read);
    EXPECT_GT(version.code, 0);
}

} // namespace
