/*
 * Turns the character text into shared, read-only rows sorted by nature requirement, and works out
 * from them which characters a plane may receive. Loading maps column names to positions, reads
 * the rows through a small checking reader and only then fills the list that the lookups scan. The
 * candidate search joins these rows with the quality limits, the plane's nature and its named
 * extras, and asks the player profile for the characters already held unless the caller passes
 * them. The profile in turn looks ids up here while it loads, so this table has to be loaded
 * first.
 */
#include "game/planes/characters/plane_character_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/attributes/plane_spec_attr_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/tech_profile.h"

#include <algorithm>

namespace Zarn {

namespace {

constexpr std::size_t kFullTypeIdLength = 9;
constexpr std::size_t kTypeIdLength = 7;

// The special rows sort before every other.
std::int32_t SortCode(std::int32_t natureCode) {
    // Code 6 becomes 0, which places it below 1 (any nature) and 2 to 5 (one nature); other codes
    // pass through unchanged.
    return natureCode == PlaneCharacterCfgData::kSpecialNature ? 0 : natureCode;
}

// Reads one row by column name and turns bad cells into errors that name the row's key. It keeps
// references to the column index and the key, so both must outlive it; the loader builds one per
// row and drops it within the same pass.
class RowReader {
public:
    RowReader(const std::unordered_map<std::string, std::size_t>& columns, const std::string& key,
              std::vector<std::string> fields)
        : _columns(columns), _key(key), _fields(std::move(fields)) {}

    // Empty when the column is missing or lies beyond the row.
    std::string Field(const std::string& column) const {
        const auto found = _columns.find(column);
        if (found == _columns.end() || found->second >= _fields.size())
            return {};
        return _fields[found->second];
    }
    // Throws only when the column is unknown or the row is too short. A cell that is present but
    // blank is returned as it is, so callers that need content must test for it themselves.
    std::string Required(const std::string& column) const {
        const auto found = _columns.find(column);
        if (found == _columns.end() || found->second >= _fields.size())
            throw engine::FormatError("planeCharacter: " + _key + " has no \"" + column + "\"");
        return _fields[found->second];
    }
    std::int32_t Integer(const std::string& column) const {
        const std::string text = Required(column);
        const auto value = engine::NumberParse::TryParseInt32(text);
        if (!value)
            throw engine::FormatError("planeCharacter: " + _key + " " + column + " '" + text + "' is no integer");
        return *value;
    }
    PlaneAttrType Attr(const std::string& text) const {
        const auto type = ParsePlaneAttrType(text);
        if (!type)
            throw engine::FormatError("planeCharacter: " + _key + " '" + text + "' is no plane attribute");
        return *type;
    }
    // One part that is no number rejects the whole list, so a returned list has no gaps and its
    // positions match the text.
    std::vector<float> Floats(const std::string& text) const {
        std::vector<float> values;
        for (const std::string& part : DataUtil::ParseStringList(text, ',')) {
            const auto value = engine::NumberParse::TryParseSingle(part);
            if (!value)
                throw engine::FormatError("planeCharacter: " + _key + " value '" + part + "' is no number");
            values.push_back(*value);
        }
        return values;
    }

private:
    const std::unordered_map<std::string, std::size_t>& _columns;
    const std::string& _key;
    std::vector<std::string> _fields;
};

} // namespace

// Codes 1 and 6 are absent because they are requirements of rows, not natures a plane can have.
// `NatureCode` reads this map with `at`, which throws for a nature that has no entry, so a new
// nature needs its code here.
const std::map<PlaneNature, std::int32_t> PlaneCharacterCfgData::Nature2Int = {
    {PlaneNature::Agility, 2}, {PlaneNature::Attack, 3}, {PlaneNature::Defense, 4}, {PlaneNature::Blance, 5}};

// Both members are emptied first, so a reload replaces the old table and a text that can't be read
// leaves none of it behind.
void PlaneCharacterCfgData::Load(const std::optional<std::string>& text) {
    _headLineIndex.clear();
    _data.clear();
    std::shared_ptr<engine::ValueDict> root;
    if (text) {
        if (const auto parsed = engine::Json::TryParse(*text))
            root = parsed->AsDict();
    }
    if (!root) {
        // No text is no characters; a text that is no object is logged and read as none.
        if (text)
            engine::Log::Error("planeCharacter: the text is no JSON object");
        return;
    }
    const auto columns = DataUtil::ParseStringList(DataUtil::TryGetString(*root, "headLine"), '|');
    // `emplace` keeps the first position when a column name occurs twice.
    for (std::size_t i = 0; i < columns.size(); ++i)
        _headLineIndex.emplace(columns[i], i);

    // Rows are collected locally and reach `_data` only after the last one has been read. An error
    // in any row therefore leaves the table empty rather than half filled.
    std::vector<Row> rows;
    for (const auto& [key, value] : *root) {
        // The column names share the object with the rows, so their entry must not be read as a
        // character.
        if (key == "headLine")
            continue;
        const RowReader row(_headLineIndex, key, DataUtil::ParseStringList(value.ToString(), '|'));
        auto character = std::make_shared<PlaneCharacter>();
        character->CharType = row.Integer("type");
        character->PlaneCharDispType = row.Integer("dispType");
        character->RequirePlaneNature = row.Integer("planeNature");
        character->UseMode = row.Integer("useMode");
        character->PlaneAttrType = row.Attr(row.Required("attrType"));
        // A missing or blank second attribute keeps the default of `PlaneCharacter`; a filled one
        // must name a known attribute.
        if (const std::string second = row.Field("attrType2"); !second.empty())
            character->PlaneAttrType_2 = row.Attr(second);
        const std::string quality = row.Required("quality");
        const auto parsedQuality = ParsePlaneCharQuality(quality);
        if (!parsedQuality)
            throw engine::FormatError("planeCharacter: " + key + " '" + quality + "' is no quality");
        character->CharQuality = *parsedQuality;
        character->ConId = row.Field("conId");
        // Missing or blank means 0, while other text has to be an integer.
        character->Time = row.Field("time").empty() ? 0 : row.Integer("time");
        character->CharValue01List = row.Floats(row.Required("attr1"));
        if (character->CharValue01List.empty())
            throw engine::FormatError("planeCharacter: " + key + " has no value in \"attr1\"");
        if (const std::string second = row.Field("attr2"); !second.empty())
            character->CharValue02List = row.Floats(second);
        character->CharFullTypeId = key;
        character->CharTypeId = GetTypeIdByFullTypeId(key);
        rows.push_back(std::move(character));
    }
    // Grouped by their sort code; each group keeps the order of the text.
    std::map<std::int32_t, std::vector<Row>> groups;
    // With requirement codes 3, 6, 1, 3 in the text, the groups are 0, 1 and 3. The final order is
    // the row with 6, the row with 1, then the two rows with 3 as they stood.
    for (Row& row : rows)
        groups[SortCode(row->RequirePlaneNature)].push_back(std::move(row));
    // The map iterates by ascending key, which is what puts the groups in order.
    for (auto& [code, group] : groups)
        _data.insert(_data.end(), group.begin(), group.end());
}

// Scans the rows from the front, so the cost grows with the table. The null result for an unknown
// id is what the getters below turn into their fallback values.
PlaneCharacterCfgData::Row PlaneCharacterCfgData::GetPlaneCharacterByFullTypeId(std::string_view fullTypeId) const {
    if (fullTypeId.size() != kFullTypeIdLength)
        engine::Log::Error(" CharFullTypeId 错误,应该为九位 fullTypeId => " + std::string(fullTypeId));
    for (const Row& row : _data) {
        if (row->CharFullTypeId == fullTypeId)
            return row;
    }
    return nullptr;
}

std::string PlaneCharacterCfgData::GetTypeIdByFullTypeId(std::string_view fullTypeId) {
    // For example, "120030102" gives "1200301". Starting at position 0, `substr` also accepts
    // shorter text and returns all of it.
    return std::string(fullTypeId.substr(0, kTypeIdLength));
}

PlaneAttrType PlaneCharacterCfgData::GetPlaneAttrType(std::string_view fullTypeId) const {
    const Row row = GetPlaneCharacterByFullTypeId(fullTypeId);
    return row ? row->PlaneAttrType : PlaneAttrType::None;
}

PlaneAttrType PlaneCharacterCfgData::GetPlaneAttrType2(std::string_view fullTypeId) const {
    const Row row = GetPlaneCharacterByFullTypeId(fullTypeId);
    return row ? row->PlaneAttrType_2 : PlaneAttrType::None;
}

std::int32_t PlaneCharacterCfgData::GetPlaneCharType(std::string_view fullTypeId) const {
    const Row row = GetPlaneCharacterByFullTypeId(fullTypeId);
    return row ? row->CharType : 0;
}

PlaneCharQuality PlaneCharacterCfgData::GetPlaneQuality(std::string_view fullTypeId) const {
    const Row row = GetPlaneCharacterByFullTypeId(fullTypeId);
    // An unknown id yields C, which the caller can't tell from a real row of quality C.
    return row ? row->CharQuality : PlaneCharQuality::C;
}

std::string PlaneCharacterCfgData::GetPlaneExclusiveCharID(const std::string& planeCode) {
    return CfgDataCollection::GetPlaneSpecAttrCfgData()->GetPlaneExclusiveChar(planeCode).value_or("");
}

PlaneCharacterCfgData::Row PlaneCharacterCfgData::GetPlaneExclusiveChar(const std::string& planeCode) const {
    return GetPlaneCharacterByFullTypeId(GetPlaneExclusiveCharID(planeCode));
}

PlaneCharacterCfgData::SubCharacters PlaneCharacterCfgData::GetPlaneSubCharacters(const std::string& planeCode,
                                                                                  PlaneCategory category) const {
    return GetPlaneSubCharacters(planeCode, category,
                                 ProfileMgr::Get<PlaneCharacterProfile>()->GetExistPlaneCharFullTypeIds(planeCode));
}

// The ids in `taken` must be 7-character type ids, because they are compared with `CharTypeId`;
// full ids would match nothing. Holding one variant of a type thus rules out its other variants
// too.
PlaneCharacterCfgData::SubCharacters
PlaneCharacterCfgData::GetPlaneSubCharacters(const std::string& planeCode, PlaneCategory category,
                                             const std::vector<std::string>& taken) const {
    const auto misc = CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>();
    const std::vector<PlaneCharQuality> qualities = misc->GetPlaneCharQualities(category);
    // A plane of nature Defense has code 4, so it accepts rows with requirement 4 or 1. Rows with
    // 3 or 6 reach it only by being named in its extras.
    const std::int32_t natureCode = NatureCode(CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(planeCode));
    const auto extra = CfgDataCollection::GetPlaneSpecAttrCfgData()->GetPlaneRandomExchars(planeCode);

    SubCharacters candidates;
    for (const Row& row : _data) {
        if (std::find(taken.begin(), taken.end(), row->CharTypeId) != taken.end())
            continue;
        const bool fitsNature = row->RequirePlaneNature == natureCode || row->RequirePlaneNature == kAnyNature;
        const bool allowedQuality = std::find(qualities.begin(), qualities.end(), row->CharQuality) != qualities.end();
        // The extras list full ids, so it admits single variants rather than whole types. It
        // overrides both the nature and the quality test, but not the check against `taken` above.
        const bool named = extra && std::find(extra->begin(), extra->end(), row->CharFullTypeId) != extra->end();
        if (!(fitsNature && allowedQuality) && !named)
            continue;
        // Searching the list instead of using a map keeps the types in the order of their first
        // row. Rows of types X, Y, X give X with two rows, then Y with one.
        const auto type = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const auto& entry) { return entry.first == row->CharTypeId; });
        if (type != candidates.end())
            type->second.push_back(row);
        else
            candidates.emplace_back(row->CharTypeId, std::vector<Row>{row});
    }
    return candidates;
}

// Slots open one after another: the slot before must hold a developed character, and merely being
// active is not enough. Slot 1 also needs the plane's tech progress to reach the configured
// threshold, and exactly reaching it suffices. The progress is not asked for with later slots.
bool PlaneCharacterCfgData::PlaneCharSloatCanActivate(const std::string& planeCode, std::int32_t slot) {
    if (slot <= 0)
        return false;
    if (slot == 1 && ProfileMgr::Get<TechProfile>()->CaclTechProgress(planeCode) <
                         CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat1())
        return false;
    const auto profile = ProfileMgr::Get<PlaneCharacterProfile>();
    const auto before = profile->GetPlaneSloatChar(planeCode, slot - 1);
    // A previous slot that isn't active comes back as null and refuses the activation.
    return before && before->SlotState == CharacterSlotState::Developmented;
}

} // namespace Zarn
