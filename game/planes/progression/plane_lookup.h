#pragma once

#include "game/planes/catalogue/plane_category.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// What plane progression reads of the plane catalogue: a plane's category, whether it is open and
/// the scale of its upgrade prices, taken from the catalogue table at each call.
class PlaneLookup {
public:
    struct Entry {
        std::string Code;
        PlaneCategory Category = PlaneCategory::None;
        float EquipPriceScale = 1.0f;
        bool IsOpen = false;
    };

    /// The plane's entry; none for a code that names no plane.
    static std::optional<Entry> Find(std::string_view planeCode);
    /// An open plane of the catalogue.
    static bool IsValidPlane(std::string_view planeCode);
    static PlaneCategory GetPlaneCategory(std::string_view planeCode);
    /// A category's member name ("C", "Air"); empty for `None` and values outside it.
    static std::string_view CategoryName(PlaneCategory category);
    static std::optional<PlaneCategory> ParseCategory(std::string_view name);
};

} // namespace Zarn
