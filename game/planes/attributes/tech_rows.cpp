/*
 * Gives technology rows their text forms and level lookups, and converts property types to and
 * from the names in the tables. Both conversions share one name array indexed by the enum's
 * number, so the array and the enum have to change together.
 */
#include "game/planes/attributes/tech_rows.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/planes/catalogue/enum_names.h"

namespace Zarn {

namespace {

// The order must follow the values of TechPropertyType without gaps, since a name's index is its
// number: "Armor" stands at 1 and "CColdSpd" at 26. A name out of place would silently shift the
// types after it.
constexpr std::string_view kTypeNames[] = {"NULL",
                                           "Armor",
                                           "eMLockRng",
                                           "eMLockSpd",
                                           "CDmgRdc",
                                           "MDmgRdc",
                                           "Energy",
                                           "EnergyRec",
                                           "DodgeMotionSpd",
                                           "eMTraceAbilityRdc",
                                           "Speed",
                                           "Acc",
                                           "Agility",
                                           "CritProb",
                                           "LowEnergy_EnergyRec",
                                           "HighEnergy_DmgRdc",
                                           "Aero_DmgRdc",
                                           "LowArmor_DmgRdc",
                                           "HightEnergy_Atk",
                                           "HighArmor_EnergyRec",
                                           "MLockSpd",
                                           "MDmg",
                                           "MTraceAbility",
                                           "MReloadSpd",
                                           "CDmg",
                                           "CHotThreshold",
                                           "CColdSpd"};

} // namespace

std::string_view TechPropertyTypeName(TechPropertyType type) {
    return EnumNames::NameOf(kTypeNames, static_cast<std::int32_t>(type), 0);
}

// Takes a name in its exact case or a decimal number: "Agility" and "12" give the same type, while
// "armor" and "27" give none.
std::optional<TechPropertyType> ParseTechPropertyType(std::string_view text) {
    return EnumNames::Parse<TechPropertyType>(kTypeNames, text, 0);
}

std::string TechEtc::ToString() const {
    const engine::Value args[] = {TechPos, TechIcon, TechName};
    return engine::Formatter::Format("[TechEtc: techPos={0}, techIcon={1}, techName={2}]", args);
}

// The costs are first copied into a list of dictionaries, so that the JSON writer can print them
// as one array.
std::string TechPrice::ToString() const {
    auto costs = engine::Value::NewList();
    for (const ResCost& cost : costList) {
        auto entry = engine::Value::NewDict();
        (*entry.AsDict())["CostType"] = cost.CostType;
        (*entry.AsDict())["CostValue"] = cost.CostValue;
        costs.AsList()->Add(entry);
    }
    const engine::Value args[] = {engine::Json::Write(costs)};
    return engine::Formatter::Format("[TechPrice: costList={0}]", args);
}

// Levels count from 1 and elements from 0. With values 10, 20 and 30, level 2 gives 20, and levels
// 0 and 4 give 0.
float TechProperty::GetPropertyValue(std::int32_t level) const {
    if (level < 1 || level > static_cast<std::int32_t>(Properties.size()))
        return 0.0f;
    return Properties[static_cast<std::size_t>(level - 1)];
}

// Adds up the values through `level` and stops at the last one. With 10, 20 and 30, level 2 gives
// 30 and level 5 gives 60, where GetPropertyValue would give 0. A level of 0 or less gives 0.
float TechProperty::GetTotalPropertyValue(std::int32_t level) const {
    float total = 0.0f;
    for (std::int32_t i = 0; i < level && i < static_cast<std::int32_t>(Properties.size()); ++i)
        total += Properties[static_cast<std::size_t>(i)];
    return total;
}

} // namespace Zarn
