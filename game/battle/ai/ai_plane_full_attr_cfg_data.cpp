/*
 * Turns text rows into AIPlaneFullAttr records, with the header row telling which cell holds what.
 * Load has ReadHeadLine fill two index maps, one by column name and one by attribute type, before
 * it reads a row, because the row loop takes its column numbers from them. Faults leave Load as
 * exceptions; nothing here catches or logs them.
 */
#include "game/battle/ai/ai_plane_full_attr_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/ai/ai_table_text.h"

#include <array>
#include <string_view>

namespace Zarn {

namespace {
constexpr const char* kFile = "aiPlaneFullAttr";
constexpr std::array<std::string_view, 7> kNamedColumns{
    "PlaneCode", "MId", "CId", "Medal", "MatchFactor1V1", "MatchFactor2V2", "MaxRotateAngle"};

bool IsNamedColumn(std::string_view name) {
    for (std::string_view named : kNamedColumns)
        if (named == name)
            return true;
    return false;
}
} // namespace

float AIPlaneFullAttr::GetAttrValueOrDefault(PlaneAttrType type, float defaultValue) const {
    const auto it = attrVal.find(type);
    return it == attrVal.end() ? defaultValue : it->second;
}

// The pointer leads into attrDict, so it must not be kept across a Load, which clears the map.
const AIPlaneFullAttr* AIPlaneFullAttrCfgData::GetAttr(const std::string& aiId) const {
    const auto it = attrDict.find(aiId);
    return it == attrDict.end() ? nullptr : &it->second;
}

void AIPlaneFullAttrCfgData::ReadHeadLine(const std::string& headLine) {
    headLineIndexDict.clear();
    planeAttrTypeIndexDict.clear();
    const std::vector<std::string> names = AITableText::Split(headLine, '|');
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Named columns and attributes share one numbering: with "PlaneCode|MId" followed by an
        // attribute, the indices are 0, 1 and 2.
        headLineIndexDict[names[i]] = i;
        if (IsNamedColumn(names[i]))
            continue;
        const auto type = ParsePlaneAttrType(names[i]);
        if (!type)
            throw engine::FormatError(std::string(kFile) + ": '" + names[i] + "' is no plane attribute");
        // emplace refuses a type that is already there, so two columns can't compete for one
        // attribute.
        if (!planeAttrTypeIndexDict.emplace(*type, i).second)
            throw engine::FormatError(std::string(kFile) + ": '" + names[i] + "' is named twice");
    }
    // Checked once for the whole table, so that ColumnOf can use at() for these names without
    // failing on a row.
    for (std::string_view named : kNamedColumns)
        if (!headLineIndexDict.contains(std::string(named)))
            throw engine::FormatError(std::string(kFile) + ": the column '" + std::string(named) + "' is missing");
}

std::size_t AIPlaneFullAttrCfgData::ColumnOf(const char* name) const {
    return headLineIndexDict.at(name);
}

void AIPlaneFullAttrCfgData::Load(const std::optional<std::string>& text) {
    attrDict.clear();
    if (!text)
        return;
    const auto rows = engine::Json::Parse(*text).AsDict();
    if (!rows)
        throw engine::FormatError(std::string(kFile) + ": the text is no JSON object");
    // The header is looked up by key before the loop, so it may stand anywhere in the object; the
    // loop then skips it.
    const engine::Value* headLine = rows->Find(kHeadLine);
    if (!headLine)
        throw engine::FormatError(std::string(kFile) + ": the header is missing");
    ReadHeadLine(headLine->ToString());

    for (const auto& entry : *rows) {
        if (entry.key == kHeadLine)
            continue;
        const std::vector<std::string> cells = AITableText::Split(entry.value.ToString(), '|');
        // For cells a row must have. The view points into this row's cells and is valid only
        // within the current pass.
        auto cell = [&](std::size_t column) -> std::string_view {
            if (column >= cells.size())
                throw engine::FormatError(std::string(kFile) + ": the row '" + entry.key + "' is too short");
            return cells[column];
        };
        // For cells a row may leave out: a column past the end gives an empty view, which the
        // callers below turn into 0, just like an empty cell. Text that is present must still be a
        // number.
        auto optionalCell = [&](std::size_t column) -> std::string_view {
            return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
        };
        AIPlaneFullAttr row;
        row.AiID = entry.key;
        row.PlaneCode = std::string(cell(ColumnOf("PlaneCode")));
        row.MissileID = AITableText::ParseInt(cell(ColumnOf("MId")), kFile);
        row.CannonID = AITableText::ParseInt(cell(ColumnOf("CId")), kFile);
        const std::string_view medal = optionalCell(ColumnOf("Medal"));
        row.Medal = medal.empty() ? 0 : AITableText::ParseInt(medal, kFile);
        const std::string_view factor1 = optionalCell(ColumnOf("MatchFactor1V1"));
        row.MatchFactor1V1 = factor1.empty() ? 0.0f : AITableText::ParseFloat(factor1, kFile);
        const std::string_view factor2 = optionalCell(ColumnOf("MatchFactor2V2"));
        row.MatchFactor2V2 = factor2.empty() ? 0.0f : AITableText::ParseFloat(factor2, kFile);
        row.MaxRotateAngle = AITableText::ParseInt(cell(ColumnOf("MaxRotateAngle")), kFile);
        for (const auto& [type, column] : planeAttrTypeIndexDict)
            row.attrVal[type] = AITableText::ParseFloat(cell(column), kFile);
        // Stored last, so a row that throws midway never enters the map half filled.
        attrDict[entry.key] = std::move(row);
    }
}

} // namespace Zarn
