/*
 * Answers lookups on one weapon's row, turns a code into its numeric id and writes the row out as
 * text.
 */
#include "game/planes/weapons/weapon_property.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

namespace Zarn {

float WeaponProperty::GetAttrValue(WeaponPropertyType type) const {
    const auto found = PropertyData.find(type);
    return found != PropertyData.end() ? found->second : 0.0f;
}

// Pairs live in a map of their own, so a pair type asked of `GetAttrValue` is not found there and
// reads 0.
ValueProbPair WeaponProperty::GetExtraAttrValue(WeaponPropertyType type) const {
    const auto found = ExtPropertyData.find(type);
    return found != ExtPropertyData.end() ? found->second : ValueProbPair::Zero;
}

std::int32_t WeaponProperty::CodeToId(std::string_view code) {
    // `substr(1)` throws on an empty view, so an empty code is answered first. "C12" is cut to
    // "12" and gives 12; "Cx" gives 0.
    if (code.empty())
        return 0;
    return engine::NumberParse::TryParseInt32(code.substr(1)).value_or(0);
}

std::string WeaponProperty::ToString() const {
    auto plain = std::make_shared<engine::ValueDict>();
    // Keys are written by member name, so the text doesn't depend on the enumeration's numbers.
    for (const auto& [type, value] : PropertyData)
        plain->Set(std::string(WeaponPropertyTypeName(type)), engine::Value(value));
    auto extended = std::make_shared<engine::ValueDict>();
    for (const auto& [type, pair] : ExtPropertyData)
        extended->Set(std::string(WeaponPropertyTypeName(type)), engine::Value(pair.ToString()));
    return "[WeaponProperty: code=" + Code + ", id=" + std::to_string(Id) +
           ", weaponType=" + std::string(WeaponTypeName(WeaponType)) +
           ", propertyDic=" + engine::Json::Write(engine::Value(plain)) +
           ", extPropertyDic=" + engine::Json::Write(engine::Value(extended)) + "]";
}

} // namespace Zarn
