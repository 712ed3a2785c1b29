/*
 * Compares StripComments with a table of texts, and checks Utility's platform names, the layout of
 * its system info and its data reset. The reset tests delete files on disk, so they first point
 * the folder variables at a temporary folder.
 */
#include "engine/device/paths.h"
#include "game/core/device/script_tools.h"
#include "game/core/device/utility.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A comment is removed only when nothing but white space shares its lines. Its indentation and
// inner line breaks go with it, so a three-line block leaves one empty line and later lines move
// up.
TEST(ScriptTools, StripCommentsCases) {
    const struct {
        const char* name;
        std::string_view input;
        std::string_view output;
    } cases[] = {
        {"line comment alone", "a = 1\n   // note\nb = 2", "a = 1\n\nb = 2"},
        {"comment after code stays", "a = 1 // note\n", "a = 1 // note\n"},
        {"block over three lines", "x\n/* one\ntwo\nthree */\ny", "x\n\ny"},
        {"block after code stays", "x /* c */\ny", "x /* c */\ny"},
        {"code after the block's end stays, and so does what follows", "/* a\nb */ keep();\nmore();\n/* c */\nend()",
         "/* a\nb */ keep();\nmore();\n\nend()"},
        {"code between two blocks on one line", "/* a */ keep(); /* b */\nz", "/* a */ keep(); /* b */\nz"},
        {"unterminated block stays", "x\n/* open\ny", "x\n/* open\ny"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zarn::ScriptTools::StripComments(c.input), c.output) << c.name;
}

TEST(Utility, PlatformNamesAndSystemInfoLayout) {
    using Platform = engine::DeviceInfo::RuntimePlatform;
    EXPECT_EQ(Common::Utility::GetPlatform(Platform::Android), "Android");
    EXPECT_EQ(Common::Utility::GetPlatform(Platform::OSXPlayer), "OSX");
    EXPECT_EQ(Common::Utility::GetPlatformName(), "Linux");

    const std::string info = Common::Utility::GetSystemInfo();
    const std::string first = info.substr(0, info.find('\n'));
    // The first column fills 50 characters before the tab; with a second of at least 50, the line
    // has 50 + 1 + 50 = 101.
    EXPECT_EQ(first.find('\t'), 50u);
    EXPECT_GE(first.size(), 101u);
}

TEST(Utility, ResetAllDataRemovesTheDataFolder) {
    testing_support::TempFolder root;
    const std::string data = root / "data";
    testing_support::ScopedEnv env(engine::Paths::kDataDirVariable, data);
    std::filesystem::create_directories(data + "/sub");
    testing_support::WriteAll(data + "/sub/file", "x");
    Common::Utility::ResetAllData();
    EXPECT_FALSE(std::filesystem::exists(data + "/sub/file"));
}

TEST(Utility, ResetAllDataClearsTheDownloadCacheOutsideTheDataFolder) {
    testing_support::TempFolder root;
    testing_support::ScopedEnv noOverride(engine::Paths::kDataDirVariable, "");
    testing_support::ScopedEnv data("XDG_DATA_HOME", root / "share");
    testing_support::ScopedEnv cache("XDG_CACHE_HOME", root / "cache");
    // Asked for after the variables are set, so that the path follows them.
    const std::filesystem::path bundle = std::filesystem::path(engine::Paths::TemporaryCacheFolder()) / "ui.ab";
    testing_support::WriteAll(bundle, "x");
    // Without this check the last expectation would also pass if the file had never been written.
    ASSERT_TRUE(std::filesystem::exists(bundle));
    Common::Utility::ResetAllData();
    EXPECT_FALSE(std::filesystem::exists(bundle));
}

} // namespace
