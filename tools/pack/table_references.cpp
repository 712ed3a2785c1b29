/*
 * Compares packed JSON tables with each other and with the content folder, and throws at the first
 * mismatch. Check runs its passes one after the other; each asks Source for its tables, reads them
 * into a Table and walks the rows. A table that is not packed skips the pass or the part that
 * needs it instead of failing. Rows come as JSON objects or as texts joined by separators, and the
 * local helpers reduce both forms to plain lists of ids, rewards or columns, so that the passes
 * only have to look them up.
 */
#include "table_references.h"
#include "tools/pack/text_file.h"

#include "engine/assets/content_error.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace pack {
namespace {

namespace fs = std::filesystem;

// The raw text stays beside the parsed root because Fail finds a key's line by searching that
// text.
struct Table {
    fs::path path;
    std::string text;
    std::shared_ptr<engine::ValueDict> root;

    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
        throw engine::ContentError(path.string(), JsonKeyLine(text, key), reason);
    }
};

// A returned table has a root, so callers dereference it without a test; a text that does not
// parse to an object ends here.
Table Read(const fs::path& path) {
    Table table{path, ReadText(path), nullptr};
    if (const auto parsed = engine::Json::TryParse(table.text))
        table.root = parsed->AsDict();
    if (!table.root)
        throw engine::ContentError(path.string(), 1, "the table is no JSON object");
    return table;
}

// The catalogue's rows by code, with their fields by column name.
std::map<std::string, std::map<std::string, std::string>> CatalogueRows(const Table& catalogue) {
    // The row "id" holds the column names. With "name|cost" there, the row "Hawk|gold:500" becomes
    // name = Hawk and cost = gold:500.
    const auto columns = Zarn::DataUtil::ParseStringList(Zarn::DataUtil::TryGetString(*catalogue.root, "id"), '|');
    std::map<std::string, std::map<std::string, std::string>> rows;
    for (const auto& [code, value] : *catalogue.root) {
        if (code == "id")
            continue;
        const auto fields = Zarn::DataUtil::ParseStringList(value.ToString(), '|');
        auto& row = rows[code];
        // Stops at the shorter list: surplus fields are dropped, and a short row lacks its last
        // columns altogether. Users of the rows therefore have to search for a column and allow
        // for its absence.
        for (std::size_t i = 0; i < columns.size() && i < fields.size(); ++i)
            row[columns[i]] = fields[i];
    }
    return rows;
}

// A name is the whole line as written, so a trailing space would become part of it and the icon
// would no longer match.
std::set<std::string> ListedSprites(const fs::path& list) {
    std::set<std::string> names;
    std::istringstream lines(ReadText(list));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() != '#')
            names.insert(line);
    }
    return names;
}

// The resource of a cost text ("gold:500") must have an icon, and the art must list that icon.
void CheckIcon(const Table& table, const std::string& key, const std::string& cost, const fs::path& contentDir) {
    // Read on the first call and kept for the rest of the process, as this runs for each price and
    // reward; the folder passed by later calls does not change the list.
    static const std::set<std::string> sprites = ListedSprites(contentDir / "art" / "sprites.txt");
    std::string id;
    std::int32_t amount = 0;
    // Only the id is used; the amount is parsed along with it and ignored.
    Zarn::ResHelper::ParseRewardString(cost, id, amount);
    const std::string icon = Zarn::UIDataUtils::GetCostSprite(Zarn::ResHelper::UnifyResId(id), false);
    if (icon.empty())
        table.Fail(key, "the resource " + id + " has no icon");
    if (!sprites.contains(icon))
        table.Fail(key, "the icon " + icon + " of the resource " + id + " is not in content/art/sprites.txt");
}

// The first number of a list; 0 for an empty one.
std::int32_t FirstInt(const std::string& text, char split) {
    // With ',' the text "12,40" gives 12. The 0 is not marked as missing: LevelAiIds passes it on,
    // and the level fails unless aiPlaneAttr has a row for 0.
    const auto numbers = Zarn::DataUtil::ParseIntList(text, split);
    return numbers.empty() ? 0 : numbers.front();
}

// The AI ids of one unit list of a wave: "12x3" or "12", separated by ','.
void WaveIds(const std::string& wave, std::vector<std::int32_t>& ids) {
    // Appends to the list, so that several waves add up. The count behind the 'x' is dropped:
    // "12x3,15" adds 12 and 15.
    for (const std::string& unit : Zarn::DataUtil::ParseStringList(wave, ','))
        ids.push_back(FirstInt(unit, 'x'));
}

// The AI ids a campaign level names, by its table's layout.
std::vector<std::int32_t> LevelAiIds(const std::string& table, const engine::Value& level) {
    std::vector<std::int32_t> ids;
    if (const auto object = level.AsDict()) {
        // An absent key adds nothing, but a key whose value is no integer adds 0, which is then
        // looked up like any other id.
        for (const char* key : {"aiLev", "aiPlaneLev", "playerPlaneLev", "bsID"})
            if (const engine::Value* id = object->Find(key))
                ids.push_back(id->TryToInt32().value_or(0));
        if (const engine::Value* waves = object->Find("wave"); waves && waves->AsList())
            for (const engine::Value& wave : *waves->AsList())
                WaveIds(wave.ToString(), ids);
        return ids;
    }
    const auto fields = Zarn::DataUtil::ParseStringList(level.ToString(), '|');
    // A row that is too short yields an empty text here instead of a read past its end.
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    // Field numbers count from 0. In map_survival field 1 holds the waves, split by '&' and then
    // by ',': "12x3,15&20" gives 12, 15 and 20. A map_pilotless row names one id in field 1 and
    // another in field 5; the remaining tables use field 1 alone.
    if (table == "map_survival") {
        for (const std::string& wave : Zarn::DataUtil::ParseStringList(field(1), '&'))
            WaveIds(wave, ids);
    } else if (table == "map_pilotless") {
        ids.push_back(FirstInt(field(1), ','));
        ids.push_back(FirstInt(field(5), ','));
    } else {
        ids.push_back(FirstInt(field(1), ','));
    }
    return ids;
}

// The reward lists a campaign level pays, by its table's layout: "rwd" (and a boss's "rwd2") of a
// row object, or the "rwd" column of a '|'-joined row.
std::vector<std::string> LevelRewards(const std::vector<std::string>& columns, const engine::Value& level) {
    std::vector<std::string> lists;
    if (const auto object = level.AsDict()) {
        for (const char* key : {"rwd", "rwd2"})
            if (const engine::Value* rewards = object->Find(key))
                lists.push_back(rewards->ToString());
        return lists;
    }
    // Without an "rwd" column the position equals the number of columns. The test against end()
    // must stay, or a row longer than its header would have an unrelated field read as rewards.
    const auto column = std::find(columns.begin(), columns.end(), "rwd");
    const auto fields = Zarn::DataUtil::ParseStringList(level.ToString(), '|');
    const auto at = static_cast<std::size_t>(column - columns.begin());
    if (column != columns.end() && at < fields.size())
        lists.push_back(fields[at]);
    return lists;
}

} // namespace

// The map is held by reference, so the caller's map must outlive this object; the folder is its
// own copy.
TableReferences::TableReferences(const std::map<std::string, fs::path>& tables, fs::path contentDir)
    : _tables(tables), _contentDir(std::move(contentDir)) {}

// Takes the table's name without ".json". The pointer leads into the caller's map, and null means
// that the table is not packed.
const fs::path* TableReferences::Source(const std::string& table) const {
    const auto found = _tables.find(table + ".json");
    return found != _tables.end() ? &found->second : nullptr;
}

void TableReferences::Check() const {
    CheckPlanes();
    CheckCharacters();
    CheckIcons();
    CheckCampaignLevels();
}

void TableReferences::CheckPlanes() const {
    const fs::path* catalogue = Source("planeEtcInfo");
    if (!catalogue)
        return;
    const Table planes = Read(*catalogue);
    const fs::path* special = Source("planeSpecAttr");
    // The dictionary is shared, so it survives the temporary Table it is taken from. When it is
    // null, only the model test below remains.
    const std::shared_ptr<engine::ValueDict> specialRows = special ? Read(*special).root : nullptr;
    const fs::path models = _contentDir / "models" / "planes";
    for (const auto& [code, row] : CatalogueRows(planes)) {
        if (specialRows && !specialRows->Contains(code))
            planes.Fail(code, "the plane " + code + " has no row in planeSpecAttr");
        if (!fs::is_directory(models))
            continue;
        bool found = false;
        // stem() removes the last extension only: "C01.loft" is the model of C01, while
        // "C01.old.loft" has the stem "C01.old" and does not count.
        for (const fs::directory_entry& entry : fs::directory_iterator(models))
            found = found || (entry.is_regular_file() && entry.path().stem() == code);
        if (!found)
            planes.Fail(code, "the plane " + code + " has no model in content/models/planes");
    }
}

void TableReferences::CheckCharacters() const {
    const fs::path* special = Source("planeSpecAttr");
    const fs::path* characters = Source("planeCharacter");
    if (!special || !characters)
        return;
    const Table planes = Read(*special);
    const Table rows = Read(*characters);
    for (const auto& [code, value] : *planes.root) {
        // Rows that are not objects name no characters and are passed over.
        const auto fields = value.AsDict();
        if (!fields)
            continue;
        std::vector<std::string> named;
        // "char" holds one id and is looked up even when its text is empty; "exchar" is a
        // comma-separated list, and an empty one means no further characters.
        if (const engine::Value* own = fields->Find("char"))
            named.push_back(own->ToString());
        if (const engine::Value* extra = fields->Find("exchar"); extra && !extra->ToString().empty()) {
            for (const std::string& id : Zarn::DataUtil::ParseStringList(extra->ToString(), ','))
                named.push_back(id);
        }
        for (const std::string& id : named) {
            // The key "headLine" exists in planeCharacter but is not accepted as a character, so
            // the lookup alone would let it through.
            if (!rows.root->Contains(id) || id == "headLine")
                planes.Fail(code, "the plane " + code + " names the character " + id + ", which planeCharacter lacks");
        }
    }
}

void TableReferences::CheckIcons() const {
    if (const fs::path* catalogue = Source("planeEtcInfo")) {
        const Table table = Read(*catalogue);
        for (const auto& [code, row] : CatalogueRows(table)) {
            for (const char* column : {"cost", "advCost", "reCost", "secBuyCost"}) {
                const auto found = row.find(column);
                // A missing column and an empty field both mean that there is no such price.
                if (found != row.end() && !found->second.empty())
                    CheckIcon(table, code, found->second, _contentDir);
            }
        }
    }
    if (const fs::path* prices = Source("equipmentSynthesize")) {
        const Table table = Read(*prices);
        for (const auto& [key, value] : *table.root) {
            const auto row = value.AsDict();
            if (!row)
                continue;
            for (const char* member : {"from", "to", "ins", "un", "sth"}) {
                // A member may be absent, but one that is present goes to CheckIcon even when its
                // text is empty.
                if (const engine::Value* cost = row->Find(member))
                    CheckIcon(table, key, cost->ToString(), _contentDir);
            }
        }
    }
    if (const fs::path* misc = Source("miscCfg")) {
        const Table table = Read(*misc);
        for (const char* key : {"UnlockCharRequireSloat1", "UnlockCharRequireSloat2", "UnlockCharRequireSloat3",
                                "UpdateCharRequire", "LockCharRequire"}) {
            const std::string costs = Zarn::DataUtil::TryGetString(*table.root, key);
            // One entry may ask for several resources: "gold:500,gem:20" is checked as two costs.
            for (const std::string& cost : Zarn::DataUtil::ParseStringList(costs, ',')) {
                if (!cost.empty())
                    CheckIcon(table, key, cost, _contentDir);
            }
        }
    }
}

// Every level of the campaign fights computer planes of AI ids that "aiPlaneAttr" must have: a
// level whose id has no row would fall back to the first row and fight at the wrong strength.
// What a level pays must have an icon, or its result page shows an empty slot.
void TableReferences::CheckCampaignLevels() const {
    // Without aiPlaneAttr the whole pass ends here, including the check of the reward icons.
    const fs::path* attributes = Source("aiPlaneAttr");
    if (!attributes)
        return;
    std::set<std::int32_t> grades;
    {
        const auto parsed = engine::Json::TryParse(ReadText(*attributes));
        const auto rows = parsed ? parsed->AsList() : nullptr;
        if (!rows)
            throw engine::ContentError(attributes->string(), 1, "aiPlaneAttr is no JSON list");
        // The id is the first number of a row. Row 0 is left out, so an id that stands only there
        // does not count as known.
        for (std::size_t i = 1; i < rows->Count(); ++i)
            grades.insert(FirstInt((*rows)[i].ToString(), ','));
    }
    for (const char* name : {"map_defence", "map_blitz", "map_duel", "map_spy", "map_boss", "map_survival", "map_sweep",
                             "map_pilotless", "map_airRaid"}) {
        const fs::path* source = Source(name);
        if (!source)
            continue;
        const Table table = Read(*source);
        // Only levels written as joined rows need these column names; LevelRewards ignores them
        // for objects.
        const auto columns = Zarn::DataUtil::ParseStringList(Zarn::DataUtil::TryGetString(*table.root, "id"), '|');
        for (const auto& [level, value] : *table.root) {
            if (level == "id")
                continue;
            for (const std::int32_t id : LevelAiIds(name, value))
                if (!grades.contains(id))
                    table.Fail(level, "level " + level + " names the AI id " + std::to_string(id) +
                                          ", which aiPlaneAttr has no row for");
            for (const std::string& rewards : LevelRewards(columns, value))
                for (const std::string& reward : Zarn::DataUtil::ParseStringList(rewards, ','))
                    if (!reward.empty())
                        CheckIcon(table, level, reward, _contentDir);
        }
    }
}

} // namespace pack
