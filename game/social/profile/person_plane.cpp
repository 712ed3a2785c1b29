/*
 * Lists the player's current plane of each category, reading the plane profile anew at each
 * showing. `Refresh` walks the categories in a fixed order and `SetUp` derives a row's texts and
 * picture from the plane's code alone.
 */
#include "game/social/profile/person_plane.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

#include <array>

namespace ZarnGUI {
namespace {

// This order is the order of the rows on screen.
constexpr std::array<Zarn::PlaneCategory, 4> kCategories{Zarn::PlaneCategory::C, Zarn::PlaneCategory::B,
                                                         Zarn::PlaneCategory::A, Zarn::PlaneCategory::S};

} // namespace

void ViewCommonPlaneModel::SetUp(const std::string& code) {
    const auto table = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    _privatePlaneIconProperty.SetValue(code);
    _privatePlanePictureProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(code));
    _privatePlaneInfoProperty.SetValue(std::string(Zarn::PlaneCategoryName(table->GetPlaneCategory(code))) + "  " +
                                       Zarn::LocalizeUtils::GetPlaneNature(table->GetPlaneNature(code)));
    // A plane whose name is its short name is not named twice.
    const std::string shortName = Zarn::LocalizeUtils::GetPlaneShortName(code);
    const std::string name = Zarn::LocalizeUtils::GetPlaneName(code);
    _privatePlaneShortNameProperty.SetValue(shortName);
    // The name is left empty on a match, while the short name is set either way.
    _privatePlaneNameProperty.SetValue(name == shortName ? std::string() : name);
}

void Person_Plane::Refresh() {
    const auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    int count = 0;
    for (const Zarn::PlaneCategory category : kCategories) {
        const std::string code = planes->GetCurrentCategoryPlane(category);
        // `count` advances only for a category that has a plane, so no gap arises: without a B
        // plane, C, A and S fill rows 0, 1 and 2.
        if (!code.empty())
            Zarn::UIBindingHelper::GetItem(count++, _privatePlaneList)->SetUp(code);
    }
    // Cuts rows left from a showing that had more planes.
    PageHepler::RemoveMoreoutItem(count, &_privatePlaneList);
}

} // namespace ZarnGUI
