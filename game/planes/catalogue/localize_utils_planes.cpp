/*
 * Builds display texts for equipment, premiums and plane classes. Most words come from the
 * language tables, some under keys made from an enum member's name, so renaming such a member also
 * changes the key that is looked up. Amounts are formatted according to the premium's type, and
 * class names are wrapped in a highlight colour.
 */
#include "game/ui/pages/i18n/localize_utils.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "game/core/text/number_text.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/planes/progression/premium.h"
#include "game/planes/progression/premium_type.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <typeindex>

// The texts of plane classes, equipment and premiums.
namespace Zarn {

namespace {

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

template <typename E>
std::string Name(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<std::int64_t>(value)));
}

/// The float's shortest decimal text with its point moved two places right, cut at the point:
/// 0.53 gives 53 and 0.155 gives 15, as the designer wrote them, whatever the binary rounding.
std::string TruncatedPercent(float value) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    // If the conversion fails, the text is left empty, and the steps below turn it into "0".
    std::string digits(buffer.data(), error == std::errc() ? end : buffer.data());
    const bool negative = digits.starts_with('-');
    if (negative)
        digits.erase(0, 1);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1);
    // Pads to two decimals so the point can move two places: 0.5 has the fraction "5", which
    // becomes "50".
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    // Strips leading zeros but keeps the last digit: 0.05 arrives as "005" and gives "5", while 0
    // arrives as "000" and gives "0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    // A small negative such as -0.001 is cut to "0" and loses its sign, so "-0" is not shown.
    return negative && whole != "0" ? "-" + whole : whole;
}

} // namespace

std::string LocalizeUtils::GetEquipmentName(const EquipmentRecordIndexDetail& record, bool needNature) {
    std::string name = GetEquipmentName(record.equipType, record.level);
    // The nature follows the name in brackets, except for `Commom`, which is left unmarked.
    if (needNature && record.nature != EquipmentNature::Commom)
        name = LanguageManager::WithBracketed(name, Text("EquipNature_" + Name(record.nature)));
    return name;
}

std::string LocalizeUtils::GetPremiumDesc(const Premium& premium) {
    std::string text = GetPremiumDesc(premium.Type) + " ";
    // The type decides how Affect is read: as a whole amount with its fraction dropped, as a flat
    // bonus, or as a ratio, where 0.155 shows as "+15%". A type without a case gets only its
    // description and the trailing space.
    switch (premium.Type) {
    case PremiumType::Exp:
    case PremiumType::Gold:
        return text + NumberText::Amount(static_cast<std::int64_t>(premium.Affect));
    case PremiumType::Armor:
        return text + "+" + engine::Formatter::FormatValue(engine::Value(premium.Affect), "");
    case PremiumType::Attack:
    case PremiumType::MissileReload:
    case PremiumType::EnergyRecover:
    case PremiumType::DamageReduce:
        return text + "+" + TruncatedPercent(premium.Affect) + "%";
    default:
        return text;
    }
}

std::string LocalizeUtils::FormatPlaneCategoryColor(PlaneCategory category, bool darkBackground) {
    // Every case that breaks out of the switch must set this first, because the final return uses
    // it. `None` and unknown values return early and ignore the background.
    std::string_view color;
    switch (category) {
    case PlaneCategory::None:
        return FormatStringHighlight(Text("RandomClass"), "#ffffff");
    case PlaneCategory::C:
        color = darkBackground ? Blueprint_HexColor_C_1 : Blueprint_HexColor_C;
        break;
    case PlaneCategory::B:
        color = darkBackground ? Blueprint_HexColor_B_1 : Blueprint_HexColor_B;
        break;
    case PlaneCategory::A:
        color = darkBackground ? Blueprint_HexColor_A_1 : Blueprint_HexColor_A;
        break;
    case PlaneCategory::S:
        color = darkBackground ? Blueprint_HexColor_S_1 : Blueprint_HexColor_S;
        break;
    default:
        return Name(category);
    }
    return FormatStringHighlight(Name(category), color);
}

} // namespace Zarn
