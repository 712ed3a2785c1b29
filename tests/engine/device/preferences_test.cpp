/*
 * Checks that preferences keep their values over a save and reload, are flushed when the engine
 * pauses or quits, and withstand unreadable lines and failed writes. Each test gets a data folder
 * of its own. Reload discards what is in memory, so a value read after it must have come from the
 * file.
 */
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

/// Points the data folder at a fresh temporary folder for one test.
class PreferencesTest : public SceneTest {
protected:
    // The process id and test name keep runs apart. The variable is set before Reload, so that the
    // next read looks in the new folder, and both come before the base fixture is set up.
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("cw-prefs-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        ::setenv("CLOUDWING_DATA_DIR", _folder.c_str(), 1);
        Preferences::Reload();
        SceneTest::SetUp();
    }
    // The base goes first, while the variable still names the temporary folder, so that anything
    // it flushes lands there. The folder is removed last.
    void TearDown() override {
        SceneTest::TearDown();
        Preferences::Reload();
        ::unsetenv("CLOUDWING_DATA_DIR");
        std::filesystem::remove_all(_folder);
    }
    // A file that cannot be opened gives an empty text.
    std::string FileText() const {
        std::ifstream file(Preferences::FilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path _folder;
};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveASaveAndReload) {
    Preferences::SetInt("Volume", 7);
    Preferences::SetFloat("Sensitivity", 0.1f);
    // Tabs separate the fields of the file and line feeds its records, so these characters have to
    // be escaped on disk to come back unchanged.
    Preferences::SetString("Name\twith\\odd\nchars", "line1\nline2\ttab");
    Preferences::SetString("Empty", "");
    Preferences::Save();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Volume"), 7);
    // Compared exactly: the file must hold enough digits to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("Sensitivity"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Name\twith\\odd\nchars"), "line1\nline2\ttab");
    EXPECT_TRUE(Preferences::HasKey("Empty"));
    // Another type than stored gives the default.
    EXPECT_EQ(Preferences::GetInt("Sensitivity", -1), -1);
    EXPECT_EQ(Preferences::GetString("Missing", "none"), "none");
    Preferences::DeleteKey("Volume");
    EXPECT_FALSE(Preferences::HasKey("Volume"));
    Preferences::DeleteAll();
    Preferences::Save();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("Empty"));
}

TEST_F(PreferencesTest, WritesAtomicallyAndFlushesOnPauseAndQuit) {
    Preferences::SetInt("Level", 3);
    // Setting a value does not touch the disk; the pause below writes it.
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath()));
    engine->SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(Preferences::FilePath()));
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath() + ".tmp"));
    const std::string before = FileText();
    // A stale temporary file from a crash mid-write does not disturb the real one.
    std::ofstream(Preferences::FilePath() + ".tmp") << "half a wri";
    Preferences::SetInt("Level", 4);
    engine->Quit();
    EXPECT_NE(FileText(), before);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
}

TEST_F(PreferencesTest, UnreadableLinesAreSkippedWithAWarning) {
    std::filesystem::create_directories(_folder);
    // A line is a type letter, a key and a value between tabs. The second line has no fields and
    // the third no valid integer, which makes two warnings.
    std::ofstream(Preferences::FilePath()) << "i\tGood\t5\ngarbage\ni\tBad\tfive\n";
    Preferences::Reload();
    // Made after Reload and still in time for both warnings, because the file is read on first
    // access.
    LogCapture capture;
    EXPECT_EQ(Preferences::GetInt("Good"), 5);
    EXPECT_FALSE(Preferences::HasKey("Bad"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "cannot be read"), 2);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("Level", 3);
    Preferences::Save();
    const std::string before = FileText();
    // The temporary file cannot be made: the write fails before the old file is touched.
    std::filesystem::create_directory(Preferences::FilePath() + ".tmp");
    Preferences::SetInt("Level", 4);
    {
        LogCapture capture;
        Preferences::Save();
        EXPECT_EQ(capture.Count(LogLevel::Error, "cannot write"), 1);
    }
    EXPECT_EQ(FileText(), before);
    // The obstacle has to go before the retry can succeed.
    std::filesystem::remove(Preferences::FilePath() + ".tmp");
    Preferences::Save(); // still unsaved, so the next flush writes it
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
}
