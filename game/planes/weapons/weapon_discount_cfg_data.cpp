/*
 * Reads the weekly discount table into its settings and a dictionary of records, one per kind and
 * weapon. Load and FindWeaponDiscountInfo share the key format, kind, underscore and weapon code,
 * so a change to one needs the same change in the other. Records are handed out as shared pointers
 * to const, so callers can hold one but not alter it.
 */
#include "game/planes/weapons/weapon_discount_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"

namespace Zarn {

std::string WeaponDiscountInfo::ToString() const {
    return "[WeaponDiscountInfo: weaponCode=" + weaponCode + ", discountType=" +
           (discountType == WeaponDiscountType::t1   ? "t1"
            : discountType == WeaponDiscountType::t2 ? "t2"
                                                     : "none") +
           ", amount=" + std::to_string(amount) + ", costValue=" + std::to_string(costValue) +
           ", display=" + engine::Value(display).ToString() + "]";
}

std::shared_ptr<const WeaponDiscountInfo>
WeaponDiscountCfgData::FindWeaponDiscountInfo(std::string_view kind, std::string_view weaponCode) const {
    if (kind.empty() || weaponCode.empty())
        return nullptr;
    // Kind "t1" and weapon "C2" look up "t1_C2". An unknown kind needs no check of its own, since
    // Load stores no such key.
    const auto found = _infoDic.find(std::string(kind) + "_" + std::string(weaponCode));
    return found != _infoDic.end() ? found->second : nullptr;
}

void WeaponDiscountCfgData::Load(const std::optional<std::string>& text) {
    // A missing text is parsed as an empty one, so it takes the same path as text that cannot be
    // read.
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr)
        throw engine::FormatError("weaponDiscount: the text is not an object");
    const auto* date = root->Find("date");
    // Both format checks come before the first assignment, so a text they reject leaves the
    // current settings and records as they were.
    if (date == nullptr || date->AsDict() == nullptr)
        throw engine::FormatError("weaponDiscount: \"date\" is missing or not an object");
    _openOffset = TimeManager::ReadTime("open", *date->AsDict());
    _closeOffset = TimeManager::ReadTime("close", *date->AsDict());
    // Only the value 1 opens the discount; a missing "open" or another number leaves it closed.
    _isOpen = DataUtil::TryGetInt(*root, "open", 0) == 1;
    _purchaseLimitTimes = DataUtil::TryGetInt(*root, "times", 0);

    const auto* discount = root->Find("discount");
    const auto kinds = discount != nullptr ? discount->AsDict() : nullptr;
    // The settings above stand even without any records.
    if (kinds == nullptr)
        return;
    for (const auto& [kindName, records] : *kinds) {
        if (kindName != "t1" && kindName != "t2")
            continue;
        const auto kind = kindName == "t1" ? WeaponDiscountType::t1 : WeaponDiscountType::t2;
        const auto weapons = records.AsDict();
        if (weapons == nullptr)
            continue;
        for (const auto& [code, fields] : *weapons) {
            auto info = std::make_shared<WeaponDiscountInfo>();
            info->weaponCode = code;
            info->discountType = kind;
            // A weapon whose value is not an object still gets a record, with amount, cost and
            // display at 0, so a lookup finds it.
            if (const auto dict = fields.AsDict()) {
                info->amount = DataUtil::TryGetInt(*dict, "amt", 0);
                info->costValue = DataUtil::TryGetInt(*dict, "cst", 0);
                info->display = DataUtil::TryGetFloat(*dict, "dis", 0.0f);
            }
            _infoDic[kindName + "_" + code] = std::move(info);
        }
    }
}

} // namespace Zarn
