/*
 * Runs the real packer on small content folders and checks its exit code and its message. The
 * shipped region table and map are read once, edited in memory and written to a temporary folder,
 * so the source content is never touched. Each edited pair must fail with its own fault, and the
 * unedited pair must pack at the end.
 */
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, line ends included, so the copies differ from the
// shipped files only by the edits.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The packer refuses a world map whose region table and map data disagree: each case edits the
// shipped current map in a copy and expects the packer's fault.
TEST(TerritoryMapCheck, PackerRefusesATableAndMapThatDisagree) {
    const fs::path source = fs::path(CW_SOURCE_DIR) / "content/config/world/territory";
    const std::string table = ReadAll(source / "territory.json");
    const std::string map = ReadAll(source / "map/WorldMapData.json");
    ASSERT_FALSE(table.empty());
    ASSERT_FALSE(map.empty());
    const std::string capitalRow = "\"1101\": \"1/5/";
    ASSERT_NE(table.find(capitalRow), std::string::npos);
    // The capital's first link, taken out of its row.
    const std::size_t linksAt = table.find(capitalRow) + capitalRow.size();
    // The links follow the row's prefix and are separated by commas. The first ends at the next
    // comma, which lies in this row only while the capital has at least two links.
    const std::size_t comma = table.find(',', linksAt);
    const std::string firstLink = table.substr(linksAt, comma - linksAt);

    struct Case {
        std::string tableText;
        std::string mapText;
        std::string expected;
    };
    std::string noCapital = table;
    // The row begins with the area and then the level, so this lowers the capital of area 1 from
    // level 5 to 4.
    noCapital.replace(noCapital.find(capitalRow), capitalRow.size(), "\"1101\": \"1/4/");
    std::string unlinked = table;
    // The extra character removes the comma after the link, so the rest of the row stays well
    // formed.
    unlinked.erase(linksAt, comma - linksAt + 1);
    std::string noSign = map;
    const std::string sign = "\"customTags\":[\"tgt\",\"" + firstLink + "\"]";
    // The search starts at the capital's first attack sign, because signs of other regions may
    // carry the same target tag earlier in the file.
    const std::size_t signAt = noSign.find("{\"regionId\":1101,\"mpTyp\":1,");
    ASSERT_NE(signAt, std::string::npos);
    const std::size_t signEnd = noSign.find(sign, signAt);
    ASSERT_NE(signEnd, std::string::npos);
    // The sign stays in place but now names 1, so the link to the first neighbour remains in the
    // table without a sign to match it.
    noSign.replace(signEnd, sign.size(), "\"customTags\":[\"tgt\",\"1\"]");
    const Case cases[] = {
        {noCapital, map, "the capital 1101 of area 1 must be a level-5 region of that area"},
        {unlinked, map, "region 1101 touches " + firstLink + " on WorldMapData but does not link to it"},
        {table, noSign, "region 1101 has no attack sign towards " + firstLink},
        {table, "", "territory has no map data WorldMapData"},
        {table, "{\"regions\": 3}", "WorldMapData.json:1: "},
    };
    // A fresh folder for each case keeps maps and output of an earlier one out of the next. An
    // empty map text means that no map file is written at all.
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const fs::path content = folder.Path() / "content";
        testing_support::Write(content / "config/world/territory/territory.json", c.tableText);
        if (!c.mapText.empty())
            testing_support::Write(content / "config/world/territory/map/WorldMapData.json", c.mapText);
        const testing_support::ToolRun run =
            testing_support::Execute(std::string(CW_PACK_EXE) + " --content " + testing_support::Quote(content) +
                                     " --out " + testing_support::Quote(folder.Path() / "out"));
        EXPECT_EQ(run.code, 1) << c.expected;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
    // The shipped pair packs.
    testing_support::TempFolder folder;
    // Packing the unedited pair from the same bare folder layout shows that the faults above come
    // from the edits and not from content left out of the copy.
    const fs::path content = folder.Path() / "content";
    testing_support::Write(content / "config/world/territory/territory.json", table);
    testing_support::Write(content / "config/world/territory/map/WorldMapData.json", map);
    const testing_support::ToolRun run =
        testing_support::Execute(std::string(CW_PACK_EXE) + " --content " + testing_support::Quote(content) +
                                 " --out " + testing_support::Quote(folder.Path() / "out"));
    EXPECT_EQ(run.code, 0) << run.output;
}

} // namespace
