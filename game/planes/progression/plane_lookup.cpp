#include "game/planes/progression/plane_lookup.h"

#include <array>

namespace Zarn {
namespace {

constexpr std::array<std::string_view, 13> kCategoryNames = {
    "C", "B", "A", "S", "S2", "X", "X2", "X3", "X4", "Air", "Army", "Navy", "End",
};

} // namespace

std::optional<PlaneLookup::Entry> PlaneLookup::Find(std::string_view planeCode) {
    // PENDING(planes): read the row of PlaneEtcInfoCfgData (category, EquipPriceScale, IsOpen) once the catalogue
    // lands; until then a code's category is its leading class letter and its prices are unscaled.
    if (planeCode.size() < 2)
        return std::nullopt;
    const auto category = ParseCategory(planeCode.substr(0, 1));
    if (!category || *category > PlaneCategory::S)
        return std::nullopt;
    return Entry{std::string(planeCode), *category, 1.0f};
}

PlaneCategory PlaneLookup::GetPlaneCategory(std::string_view planeCode) {
    const auto entry = Find(planeCode);
    return entry ? entry->Category : PlaneCategory::None;
}

std::string_view PlaneLookup::CategoryName(PlaneCategory category) {
    const auto index = static_cast<std::int32_t>(category);
    return index >= 0 && index < static_cast<std::int32_t>(kCategoryNames.size())
               ? kCategoryNames[static_cast<std::size_t>(index)]
               : std::string_view();
}

std::optional<PlaneCategory> PlaneLookup::ParseCategory(std::string_view name) {
    if (name == "None")
        return PlaneCategory::None;
    for (std::size_t i = 0; i < kCategoryNames.size(); ++i) {
        if (kCategoryNames[i] == name)
            return static_cast<PlaneCategory>(i);
    }
    return std::nullopt;
}

} // namespace Zarn
