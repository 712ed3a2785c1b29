/*
 * Reads the computer planes' attribute table and answers lookups by AI id. The header element
 * names the attributes, and each later row gives its values in the same order, so Load must parse
 * the header before the rows. Each row also lists plane codes, from which one is drawn on request.
 */
#include "game/battle/ai/ai_plane_attr_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/value.h"
#include "engine/math/random.h"
#include "game/battle/ai/ai_table_text.h"

#include <algorithm>

namespace Zarn {

namespace {
constexpr const char* kFile = "aiPlaneAttr";
constexpr std::size_t kFieldCount = 6;
} // namespace

float AIPlaneAttr::GetAttrValueOrDefault(PlaneAttrType type) const {
    // Uses find so that a lookup never adds an entry; an attribute the row does not give counts as
    // 0.
    const auto it = attrVal.find(type);
    return it == attrVal.end() ? 0.0f : it->second;
}

const std::string& AIPlaneAttr::GetPlaneCode() const {
    // The static empty string gives the returned reference something that outlives the call.
    static const std::string kNone;
    if (PlaneCodeList.empty())
        return kNone;
    // Each call draws again, so a caller that needs one plane throughout must keep the first
    // answer.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(PlaneCodeList.size()));
    return PlaneCodeList[static_cast<std::size_t>(index)];
}

const AIPlaneAttr* AIPlaneAttrCfgData::GetAttr(std::int32_t aiId) const {
    for (const AIPlaneAttr& row : *attrList)
        if (row.AiID == aiId)
            return &row;
    return attrList->empty() ? nullptr : &attrList->front();
}

void AIPlaneAttrCfgData::Load(const std::optional<std::string>& text) {
    const std::vector<std::string> elements = AITableText::ReadStringArray(text, kFile);
    const std::size_t rowCount = elements.empty() ? 0 : elements.size() - 1;
    if (attrList->size() != rowCount)
        attrList = std::make_shared<std::vector<AIPlaneAttr>>(rowCount);
    if (elements.empty())
        return;

    // Position links names to values: the second name in the header takes the second value of
    // every row.
    std::vector<PlaneAttrType> header;
    for (const std::string& name : AITableText::Split(elements[0], ',')) {
        const auto type = ParsePlaneAttrType(name);
        if (!type)
            throw engine::FormatError(std::string(kFile) + ": '" + name + "' is no plane attribute");
        // A repeated name would let the later value overwrite the earlier one, so it is refused.
        if (std::find(header.begin(), header.end(), *type) != header.end())
            throw engine::FormatError(std::string(kFile) + ": '" + name + "' is named twice");
        header.push_back(*type);
    }

    for (std::size_t i = 1; i < elements.size(); ++i) {
        std::vector<std::string> fields = AITableText::Split(elements[i], ',');
        // Short rows are padded to six fields so that the indexes below stay in range; the pilot
        // behaviour table refuses such rows instead.
        fields.resize(std::max(fields.size(), kFieldCount));
        AIPlaneAttr row;
        row.AiID = AITableText::IntOrZero(fields[0]);
        row.PlaneCodeList = AITableText::Split(fields[1], '|');
        row.MissileID = AITableText::IntOrZero(fields[2]);
        row.CannonID = AITableText::IntOrZero(fields[3]);
        row.UseExtraAttrScale = engine::Value(fields[4]).TryToInt32() == 1;
        const std::vector<std::string> values = AITableText::Split(fields[5], '|');
        // Surplus values would index past the end of the header. Fewer are allowed: with three
        // names and two values, the third attribute stays absent and reads as 0.
        if (values.size() > header.size())
            throw engine::FormatError(std::string(kFile) + ": row " + std::to_string(i) +
                                      " has more values than the header has names");
        for (std::size_t v = 0; v < values.size(); ++v)
            row.attrVal[header[v]] = AITableText::FloatOrZero(values[v]);
        (*attrList)[i - 1] = std::move(row);
    }
}

} // namespace Zarn
