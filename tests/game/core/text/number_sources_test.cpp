#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = CW_SOURCE_DIR;

/// Every line of the files under `folder` with one of `extensions` that matches `pattern`, as
/// "file:line: text", outside `allowed`.
std::vector<std::string> Matches(const fs::path& folder, const std::vector<std::string>& extensions,
                                 const std::regex& pattern, const fs::path& allowed = {}) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() ||
            std::find(extensions.begin(), extensions.end(), path.extension()) == extensions.end())
            continue;
        if (!allowed.empty() && path.string().starts_with(allowed.string()))
            continue;
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, pattern))
                found.push_back(fs::relative(path, kSource).string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines)
        out << line << '\n';
    return out.str();
}

TEST(NumberSourcesTest, OnlyTheNumberFormatterGroupsDigitsInCode) {
    // A grouped format ("{0:N0}", "{0:#,0}") in code is written in the invariant style, whatever
    // the language; the code asks `NumberText` instead. Templates may write them: their bindings
    // compose through it.
    const std::regex grouped(R"re("[^"]*\{[0-9]+(,-?[0-9]+)?:(N[0-9]*|[#0]*,[#0.]*)\})re");
    const auto found = Matches(kSource / "game", {".cpp", ".h"}, grouped, kSource / "game/core/text");
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(NumberSourcesTest, TemplatesWriteNoGroupedNumberOfTheirOwn) {
    // "5,000" written into a label reads so in every language.
    const std::regex literal(R"re((text|format)="[^"]*[0-9][,.][0-9]{3}([^0-9]|$))re");
    const auto found = Matches(kSource / "content/ui", {".xml"}, literal);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

} // namespace
