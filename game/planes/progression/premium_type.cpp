/*
 * Converts premium types to names and back through one table indexed by the enum value, so the
 * table's order must follow the enumeration.
 */
#include "game/planes/progression/premium_type.h"

#include "engine/base/number_parse.h"

#include <array>

namespace Zarn {
namespace {

constexpr std::array<std::string_view, 8> kNames = {
    "None", "Exp", "Gold", "Attack", "Armor", "MissileReload", "EnergyRecover", "DamageReduce",
};

} // namespace

std::string_view PremiumTypeName(PremiumType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < static_cast<std::int32_t>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                          : std::string_view();
}

std::optional<PremiumType> ParsePremiumType(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == text)
            return static_cast<PremiumType>(i);
    }
    // Numbers are tried after the names and must belong to a member: "3" gives Attack, while "8"
    // has no name and gives none.
    const auto number = engine::NumberParse::TryParseInt32(text);
    if (!number || PremiumTypeName(static_cast<PremiumType>(*number)).empty())
        return std::nullopt;
    return static_cast<PremiumType>(*number);
}

} // namespace Zarn
