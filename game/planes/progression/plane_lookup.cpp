/*
 * Answers questions about a plane code from the catalogue table and keeps no state of its own.
 * GetPlaneCategory goes through Find, so an unknown code gives the category `None` instead of an
 * error, and callers can compare categories without checking the code first.
 */
#include "game/planes/progression/plane_lookup.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

namespace Zarn {

// `IsOpen` is copied, not tested: a plane that is not open still gets an entry, and with it a
// category.
std::optional<PlaneLookup::Entry> PlaneLookup::Find(std::string_view planeCode) {
    const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(std::string(planeCode));
    if (row == nullptr)
        return std::nullopt;
    return Entry{std::string(planeCode), row->Category, row->EquipPriceScale, row->IsOpen};
}

bool PlaneLookup::IsValidPlane(std::string_view planeCode) {
    return CfgDataCollection::GetPlaneEtcInfoCfgData()->IsValidPlane(std::string(planeCode));
}

PlaneCategory PlaneLookup::GetPlaneCategory(std::string_view planeCode) {
    const auto entry = Find(planeCode);
    return entry ? entry->Category : PlaneCategory::None;
}

std::string_view PlaneLookup::CategoryName(PlaneCategory category) {
    return PlaneCategoryName(category);
}

std::optional<PlaneCategory> PlaneLookup::ParseCategory(std::string_view name) {
    return ParsePlaneCategory(name);
}

} // namespace Zarn
