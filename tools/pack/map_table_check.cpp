/*
 * Cross-checks the campaign tables by parsing their JSON sources and following the levels that one
 * table names to the rows of another. Check first gathers the boss levels from the positions and
 * the unlocks, each with the table and key that named it, and then looks up their production rows.
 * A missing row is therefore reported at the key that asks for it, not in the table that lacks it.
 */
#include "map_table_check.h"
#include "tools/pack/text_file.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace pack {
namespace {

namespace fs = std::filesystem;

// The level tables of the campaign modes 301 to 309, by mode - 300.
constexpr std::array<const char*, 10> kModeTables = {nullptr,       "map_defence", "map_duel",  "map_survival",
                                                     "map_blitz",   "map_spy",     "map_sweep", "map_pilotless",
                                                     "map_airRaid", "map_boss"};
// The index of "map_boss" in the table above; the two must change together.
constexpr int kBossMode = 9;

// Keeps the source text beside the parsed object so that a key's line can be looked up when a
// fault is reported.
struct Table {
    fs::path path;
    std::string text;
    std::shared_ptr<engine::ValueDict> root;

    int LineOf(const std::string& key) const { return JsonKeyLine(text, key); }
    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
        throw engine::ContentError(path.string(), LineOf(key), reason);
    }
};

// An unlisted table gives an empty result, which each caller judges for itself; a listed one that
// does not parse to an object throws. A returned table therefore has a root that is not null.
std::optional<Table> Read(const std::map<std::string, fs::path>& tables, const std::string& name) {
    const auto found = tables.find(name + ".json");
    if (found == tables.end())
        return std::nullopt;
    std::ifstream file(found->second, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    Table table{found->second, text.str(), nullptr};
    if (const auto parsed = engine::Json::TryParse(table.text))
        table.root = parsed->AsDict();
    if (!table.root)
        throw engine::ContentError(table.path.string(), 1, "the table is no JSON object");
    return table;
}

std::optional<int> IntOf(const std::string& text) {
    return engine::Value(text).TryToInt32();
}

} // namespace

void MapTableCheck::Check() const {
    const std::optional<Table> positions = Read(_tables, "mapPosCfg");
    if (!positions)
        return;
    // Each boss level with the table and key that name it, for the fault line.
    std::map<int, std::pair<const Table*, std::string>> bossLevels;
    // In "3,1,2_15,9_4" the codes start at the third part: 2_15 needs row "15" in map_duel, and
    // 9_4 needs row "4" in map_boss and is also noted as boss level 4.
    for (const auto& [posId, value] : *positions->root) {
        const std::vector<std::string> parts = Zarn::DataUtil::ParseStringList(value.ToString(), ',');
        if (parts.size() < 3)
            positions->Fail(posId, posId + " needs a terrain, a building type and at least one code");
        for (std::size_t index = 2; index < parts.size(); ++index) {
            const std::string& code = parts[index];
            const std::size_t split = code.find('_');
            const auto mode = split == std::string::npos ? std::nullopt : IntOf(code.substr(0, split));
            const auto level = split == std::string::npos ? std::nullopt : IntOf(code.substr(split + 1));
            // The range has to be settled before the array is indexed: entry 0 is null, and the
            // array ends at mode 9.
            if (!mode || !level || *mode < 1 || *mode >= static_cast<int>(kModeTables.size()))
                positions->Fail(posId, posId + ": \"" + code + "\" is no building code (mode_level, mode 1 to 9)");
            const std::optional<Table> levels = Read(_tables, kModeTables[static_cast<std::size_t>(*mode)]);
            if (!levels || levels->root->Find(std::to_string(*level)) == nullptr)
                positions->Fail(posId, posId + ": " + code + " names level " + std::to_string(*level) + ", which " +
                                           kModeTables[static_cast<std::size_t>(*mode)] + " has no row for");
            // The first position to name a level stays its namer, as emplace leaves an existing
            // entry alone. The stored pointer refers to the local table, which outlives the map.
            if (*mode == kBossMode)
                bossLevels.emplace(*level, std::pair<const Table*, std::string>(&*positions, posId));
        }
    }
    const std::optional<Table> refresh = Read(_tables, "mapRefresh");
    if (refresh) {
        const engine::Value* boss = refresh->root->Find("boss");
        const auto unlocks = boss != nullptr ? boss->AsDict() : nullptr;
        // Reached both when "boss" is absent and when it is something other than an object.
        if (unlocks == nullptr)
            refresh->Fail("boss", "mapRefresh has no \"boss\" object");
        for (const auto& [playerLevel, level] : *unlocks)
            bossLevels.emplace(level.TryToInt32().value_or(0),
                               std::pair<const Table*, std::string>(&*refresh, playerLevel));
    }
    const std::optional<Table> production = Read(_tables, "map_resourceProduce");
    for (const auto& [level, namer] : bossLevels) {
        // A missing production table is a fault only once some boss level has been gathered.
        // Levels are visited in ascending order, so the lowest one without a row is reported.
        if (!production || production->root->Find(std::to_string(level)) == nullptr)
            namer.first->Fail(namer.second,
                              "boss level " + std::to_string(level) + " has no production row in map_resourceProduce");
    }
}

} // namespace pack
