#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

using testing_support::Execute;
using testing_support::Quote;
using testing_support::ReadAll;
using testing_support::ToolRun;
using testing_support::Write;

int LinesOf(const fs::path& path) {
    const std::string text = ReadAll(path);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A table recipe that notes each run in a log, and, as the art step does, leaves an output alone
// when its bytes come out the same.
std::string Recipe(const fs::path& log, int value, const std::string& comment = "") {
    return "import os, sys\n" + comment + "open(" + Quote(log) + ", 'a').write('ran\\n')\n" +
           "text = '{\"value\": " + std::to_string(value) + "}'\n" +
           "if not os.path.exists(sys.argv[1]) or open(sys.argv[1]).read() != text:\n" +
           "    open(sys.argv[1], 'w').write(text)\n";
}

struct RecipePack {
    testing_support::TempFolder folder;
    fs::path content = folder.Path() / "content";
    fs::path recipes = folder.Path() / "recipes";
    fs::path log = folder.Path() / "runs.log";
    fs::path cache = folder.Path() / "cache";

    RecipePack() { Write(content / "config/data/appCfg.json", "{\"a\": 1}"); }

    ToolRun Pack(const std::string& out, const std::string& cacheSetting = "") const {
        const std::string setting = cacheSetting.empty() ? cache.string() : cacheSetting;
        return Execute("CW_STEP_CACHE=" + Quote(setting) + " " + CW_PACK_EXE + " --content " + Quote(content) +
                       " --recipes " + Quote(recipes) + " --out " + Quote(folder.Path() / out / "content"));
    }
    std::string Table(const std::string& out) const {
        return ReadAll(folder.Path() / out / "content/config/levels.json");
    }
};

TEST(StepCache, AnotherOutputFolderCopiesAStepsOutputsAndAChangedInputRunsItAgain) {
    RecipePack pack;
    Write(pack.recipes / "data/levels.py", Recipe(pack.log, 1));
    ASSERT_EQ(pack.Pack("one").code, 0) << pack.Pack("one").output;
    EXPECT_EQ(LinesOf(pack.log), 1);
    EXPECT_EQ(pack.Table("one"), "{\"value\": 1}");

    // Another checkout of the same sources: the step's output is copied, not made again.
    ASSERT_EQ(pack.Pack("two").code, 0);
    EXPECT_EQ(LinesOf(pack.log), 1);
    EXPECT_EQ(pack.Table("two"), pack.Table("one"));

    // An edit that leaves the output's bytes as they were runs the step once, not at every pack.
    Write(pack.recipes / "data/levels.py", Recipe(pack.log, 1, "# the same table\n"));
    ASSERT_EQ(pack.Pack("one").code, 0);
    ASSERT_EQ(pack.Pack("one").code, 0);
    EXPECT_EQ(LinesOf(pack.log), 2);

    Write(pack.recipes / "data/levels.py", Recipe(pack.log, 2));
    ASSERT_EQ(pack.Pack("two").code, 0);
    EXPECT_EQ(LinesOf(pack.log), 3);
    EXPECT_EQ(pack.Table("two"), "{\"value\": 2}");

    // Back to the first recipe: the first output comes back from the cache.
    Write(pack.recipes / "data/levels.py", Recipe(pack.log, 1));
    ASSERT_EQ(pack.Pack("two").code, 0);
    EXPECT_EQ(LinesOf(pack.log), 3);
    EXPECT_EQ(pack.Table("two"), "{\"value\": 1}");

    // With the cache turned off the step runs, and nothing is kept.
    const auto kept = std::distance(fs::recursive_directory_iterator(pack.cache), {});
    ASSERT_EQ(pack.Pack("three", "off").code, 0);
    EXPECT_EQ(LinesOf(pack.log), 4);
    EXPECT_EQ(pack.Table("three"), "{\"value\": 1}");
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(pack.cache), {}), kept);
}

TEST(StepCache, AStepThatFailsKeepsNothingAndFailsAgain) {
    RecipePack pack;
    Write(pack.recipes / "data/levels.py", "import sys\nsys.exit(3)\n");
    for (int run = 0; run < 2; ++run) {
        const ToolRun failed = pack.Pack("one");
        EXPECT_EQ(failed.code, 1);
        EXPECT_NE(failed.output.find("generator table levels failed (exit 3)"), std::string::npos) << failed.output;
    }
    EXPECT_FALSE(fs::exists(pack.cache / "entries"));
}

// Reflection tables are kept by every header the parse read, not only the folder's own: a type
// that a header of another folder changes makes the tables again.
TEST(StepCache, ReflectionTablesFollowAHeaderOfAnotherFolder) {
    testing_support::TempFolder folder;
    const fs::path root = folder.Path() / "src";
    // A standard header too: the compiler names it through a folder with ".." in its path.
    Write(root / "base/number.h", "#pragma once\n#include <string>\nusing Number = int;\n");
    Write(root / "units/unit.h", "#pragma once\n#include \"base/number.h\"\nstruct Unit { Number speed; };\n");
    const auto reflect = [&](const std::string& out, const std::string& cache) {
        return Execute("CW_STEP_CACHE=" + Quote(cache) + " " + CW_REFLECT_EXE + " --out " + Quote(folder.Path() / out) +
                       " --root " + Quote(root) + " --anchor cw_reflect_units " + Quote(root / "units/unit.h") +
                       " -- -I" + root.string());
    };
    const fs::path cache = folder.Path() / "cache";
    ASSERT_EQ(reflect("one.cpp", cache).code, 0) << reflect("one.cpp", cache).output;
    EXPECT_NE(ReadAll(folder.Path() / "one.cpp").find("int"), std::string::npos);
    const auto kept = std::distance(fs::recursive_directory_iterator(cache), {});
    EXPECT_GT(kept, 0);
    ASSERT_EQ(reflect("two.cpp", cache).code, 0);
    EXPECT_EQ(ReadAll(folder.Path() / "two.cpp"), ReadAll(folder.Path() / "one.cpp"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(cache), {}), kept);
    // The second run copied the kept tables rather than parsing again: a marked copy comes back.
    for (const auto& entry : fs::recursive_directory_iterator(cache / "entries")) {
        if (entry.is_regular_file())
            Write(entry.path(), "// kept\n");
    }
    ASSERT_EQ(reflect("two.cpp", cache).code, 0);
    EXPECT_EQ(ReadAll(folder.Path() / "two.cpp"), "// kept\n");

    Write(root / "base/number.h", "#pragma once\n#include <string>\nusing Number = float;\n");
    ASSERT_EQ(reflect("three.cpp", cache).code, 0);
    ASSERT_EQ(reflect("fresh.cpp", "off").code, 0);
    EXPECT_EQ(ReadAll(folder.Path() / "three.cpp"), ReadAll(folder.Path() / "fresh.cpp"));
    EXPECT_NE(ReadAll(folder.Path() / "three.cpp"), ReadAll(folder.Path() / "one.cpp"));
}

} // namespace
