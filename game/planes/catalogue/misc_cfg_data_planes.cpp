#include "game/data/tables/misc_cfg_data.h"

#include "game/planes/catalogue/plane_category.h"

// The experience level of a theme plane, by its class.
namespace Zarn {

std::int32_t MiscCfgData::GetThemePlaneExperienceLevel(PlaneCategory category) const {
    switch (category) {
    case PlaneCategory::C:
        return _themePlaneExperienceLevel_C;
    case PlaneCategory::B:
        return _themePlaneExperienceLevel_B;
    case PlaneCategory::A:
        return _themePlaneExperienceLevel_A;
    default:
        return _themePlaneExperienceLevel_S;
    }
}

} // namespace Zarn
