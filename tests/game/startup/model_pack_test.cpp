/*
 * Runs the real packer as a separate process on plane recipes and judges it by exit code, output
 * and files written. The recipes are made from the shipped trainer, renamed and, for the faulty
 * ones, altered in one place. A good recipe must give identical bundles from two fresh runs, and a
 * faulty one must stop the pack with file, line and reason and leave no bundle.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct PackRun {
    // The packer's exit code, or -1 if it did not end by exiting, for instance when a signal
    // stopped it.
    int code = 0;
    std::string output;
};

// The real packer with the model generator, over a content folder that holds only models.
PackRun Pack(const fs::path& content, const fs::path& out) {
    // The packer and source folder come from macros set by the build. The quotes keep a path with
    // blanks in one piece for the shell, and 2>&1 puts error messages into the same captured text.
    const std::string command = std::string(CW_PACK_EXE) + " --content '" + content.string() + "' --out '" +
                                out.string() + "' --python python3 --models '" + CW_SOURCE_DIR +
                                "/tools/models/loft.py' 2>&1";
    PackRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    // The output is read to its end before pclose waits for the process. A line longer than 511
    // characters arrives in pieces, which the appending joins again.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes unchanged for comparing. A file that cannot be opened reads as
    // an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the packer starts. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// The shipped trainer's recipe under another code.
std::string Trainer() {
    std::string text = ReadAll(std::string(CW_SOURCE_DIR) + "/content/models/planes/C01.loft");
    // The 10 is the length of "name F_C01", so exactly the name is exchanged and line numbers stay
    // as they were. The new name must match the file T01.loft, which the last faulty case checks.
    text.replace(text.find("name F_C01"), 10, "name F_T01");
    return text;
}

// Changes the first place where the text occurs. If the shipped recipe no longer contains it, the
// expectation names the missing text, so a case cannot quietly run on an unaltered recipe.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
}

int LineOf(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(ModelPack, APlaneRecipeBecomesTheSameModelBytesEveryTime) {
    testing_support::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    Write(content / "models/planes/T01.loft", Trainer());
    const fs::path bundle = folder.Path() / "out/Linux/plane/playerprefab.ab";
    const PackRun first = Pack(content, folder.Path() / "out");
    ASSERT_EQ(first.code, 0) << first.output;
    const std::string bytes = ReadAll(bundle);
    EXPECT_NE(bytes.find("F_T01.gltf"), std::string::npos);
    // Made again from scratch, the model and its bundle come out byte for byte the same.
    fs::remove_all(folder.Path() / "generated");
    fs::remove_all(folder.Path() / "out");
    const PackRun second = Pack(content, folder.Path() / "out");
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_EQ(ReadAll(bundle), bytes);
}

TEST(ModelPack, AFaultyRecipeStopsThePackWithFileLineAndReason) {
    const std::string good = Trainer();
    // The line field is a piece of the altered text, not a number. Its line is looked up at run
    // time, so the cases hold when the shipped recipe gains or loses lines.
    struct Case {
        std::string text;
        std::string line;
        std::string reason;
    };
    // A station moved from 1.6 to 9.6 breaks the order from the nose back. A missing part has no
    // line of its own, so the recipe without missiles is reported at its name line.
    const Case cases[] = {
        {Replaced(good, "wing root=", "wingg root="), "wingg root=", "unknown statement 'wingg'"},
        {Replaced(good, "sweep=6 dihedral=4", "sweep=6 dihedal=4"), "dihedal=4", "'wing' has no field 'dihedal'"},
        {Replaced(good, "span=4.1", "span=four"), "span=four", "'span' must be a number, not 'four'"},
        {Replaced(good, "colour trim   #3CC8FF", "colour trim   #3CC8F"), "#3CC8F", "'#3CC8F' is no colour"},
        {Replaced(good, "station z=1.6", "station z=9.6"), "station z=9.6",
         "stations run from the nose back, each behind the one before"},
        {Replaced(good, "engine point=EM", "engine point=EQ"), "point=EQ", "'EQ' is no engine point"},
        {Replaced(good, "missiles inner=", "# missiles inner="), "name F_T01", "the plane has no ML0"},
        {Replaced(good, "name F_T01", "name F_T02"), "name F_T02", "the model is named F_T02, but its output is F_T01"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        Write(folder.Path() / "content/models/planes/T01.loft", c.text);
        const PackRun run = Pack(folder.Path() / "content", folder.Path() / "out");
        EXPECT_NE(run.code, 0) << c.reason;
        const std::string where = "T01.loft:" + std::to_string(LineOf(c.text, c.line)) + ": ";
        EXPECT_NE(run.output.find(where + c.reason), std::string::npos) << where << c.reason << "\n" << run.output;
        // A failed pack must not leave a bundle that a later step could take for a good one.
        EXPECT_FALSE(fs::exists(folder.Path() / "out/Linux/plane/playerprefab.ab")) << c.reason;
    }
}

} // namespace
