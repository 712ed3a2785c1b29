/*
 * Reads the premium table into a list of shared, read-only rows and finds them by id or type with
 * a linear scan. Load empties the list first, then appends each row only after all its members
 * have parsed, so a half-filled premium is never visible. Rows are handed out as shared pointers,
 * so one obtained earlier stays valid, with its old values, after a reload.
 */
#include "game/planes/progression/premium_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn {
namespace {

std::string MemberText(const engine::ValueDict& row, std::string_view name, const std::string& id) {
    const auto* found = row.Find(std::string(name));
    if (found == nullptr)
        throw engine::FormatError("premiumData: the premium " + id + " has no \"" + std::string(name) + "\"");
    return found->ToString();
}

std::int32_t ParseInt(const std::string& text) {
    const auto parsed = engine::NumberParse::TryParseInt32(text);
    if (!parsed)
        throw engine::FormatError("premiumData: \"" + text + "\" is not an integer");
    return *parsed;
}

} // namespace

// A row may itself have the type None, so that result alone does not prove the id is missing.
PremiumType PremiumCfgData::GetPremiumType(std::int32_t premiumID) const {
    const auto row = GetPremium(premiumID);
    return row != nullptr ? row->Type : PremiumType::None;
}

std::shared_ptr<const Premium> PremiumCfgData::GetPremium(PremiumType pType) const {
    for (const auto& row : _premiumList) {
        if (row->Type == pType)
            return row;
    }
    return nullptr;
}

std::shared_ptr<const Premium> PremiumCfgData::GetPremium(std::int32_t pId) const {
    for (const auto& row : _premiumList) {
        if (row->Id == pId)
            return row;
    }
    return nullptr;
}

void PremiumCfgData::Load(const std::optional<std::string>& text) {
    _premiumList.clear();
    // Text that is not a JSON object ends the load quietly with an empty list; only errors inside
    // the object throw.
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        return;
    for (const auto& [id, value] : *root) {
        const auto fields = value.AsDict();
        if (fields == nullptr)
            throw engine::FormatError("premiumData: the premium " + id + " is not an object");
        auto row = std::make_shared<Premium>();
        // The id comes from the member's key, not from a field of the row.
        row->Id = ParseInt(id);
        const auto typeText = MemberText(*fields, "type", id);
        const auto type = ParsePremiumType(typeText);
        if (!type)
            throw engine::FormatError("premiumData: \"" + typeText + "\" is not a premium type");
        row->Type = *type;
        row->Time = ParseInt(MemberText(*fields, "time", id));
        row->Affect = CfgDataUtils::ParseFloat(MemberText(*fields, "affect", id));
        row->Price = CfgDataUtils::ParseResCostList(MemberText(*fields, "cost", id), ',');
        _premiumList.push_back(std::move(row));
    }
}

} // namespace Zarn
