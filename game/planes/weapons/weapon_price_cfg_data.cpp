/*
 * Turns the price table into a list of immutable rows and finds a row by weapon code. Load fills a
 * separate list and puts it in place only at the end, so the rows in use stay untouched if reading
 * fails. Lookups hand out shared ownership, which keeps a row alive for its holder after a later
 * load has replaced the list.
 */
#include "game/planes/weapons/weapon_price_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/store/res_helper.h"

namespace Zarn {
namespace {

std::optional<std::string> TextOf(const engine::ValueDict& row, std::string_view key) {
    const auto* found = row.Find(std::string(key));
    // A key that is absent and one whose value is None come out the same, so the callers need a
    // single fallback for both.
    if (found == nullptr || found->IsNone())
        return std::nullopt;
    return found->ToString();
}

} // namespace

std::string WeaponPrice::ToString() const {
    return "[WeaponPrice: code=" + Code + ", amount=" + std::to_string(Amount) + ", cost=" + Cost.ToString() + "]";
}

std::shared_ptr<const WeaponPrice> WeaponPriceCfgData::GetWeaponPrice(std::string_view code) const {
    // The search is linear, so its cost grows with the number of rows.
    for (const auto& row : _weaponPriceList) {
        if (row->Code == code)
            return row;
    }
    engine::Log::Error(std::string(code) + " 不存在");
    return nullptr;
}

void WeaponPriceCfgData::Load(const std::optional<std::string>& text) {
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("weaponPrice: the text is not an object");
    std::vector<std::shared_ptr<const WeaponPrice>> rows;
    for (const auto& [code, value] : *root) {
        const auto fields = value.AsDict();
        if (fields == nullptr)
            continue;
        auto row = std::make_shared<WeaponPrice>();
        row->Code = code;
        row->Amount = CfgDataUtils::TryParseInt(TextOf(*fields, "Amt"), 0);
        // A missing "CostType" reaches UnifyResId as an empty id, and a missing "CostValue" falls
        // back to 0; neither drops the row.
        row->Cost = ResCost(ResHelper::UnifyResId(TextOf(*fields, "CostType").value_or("")),
                            CfgDataUtils::TryParseInt(TextOf(*fields, "CostValue"), 0));
        rows.push_back(std::move(row));
    }
    _weaponPriceList = std::move(rows);
}

} // namespace Zarn
