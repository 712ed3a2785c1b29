// The marks of developing a plane: the refit button and the tabs of the refit page.

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/marks/mark_storage.h"

namespace Zarn {

namespace {

bool AnyBpPropFull() {
    return GameFuncMgr::IsBlueprintPropUnlock() && MarkStorage::Inst()->GetBpPropFullStockCount() > 0;
}

} // namespace

bool MarkMgr::CurPlaneTechCanUpdate(const std::string& planeName) {
    return ProfileMgr::PlaneProfile()->IsPlaneOwned(planeName) &&
           ProfileMgr::TechProfile()->HasTechToUpgradeDirect(planeName);
}

// One green dot when anything of the refit page waits: a plane that can level up, a technology
// of the current plane, or a blueprint prop whose stock is full.
void MarkMgr::RedPoint_MainAlter(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const bool waits = ProfileMgr::PlaneLevelProfile()->GetCanUpgradePlaneNum() > 0 ||
                       (GameFuncMgr::IsLabOpened() && LabHint(ProfileMgr::PlaneProfile()->CurrentPlane())) ||
                       CurPlaneTechCanUpdate(ProfileMgr::PlaneProfile()->CurrentPlane()) || AnyBpPropFull();
    mark.ActiveTip(waits ? 1 : 0, MarkStatus::Green);
}

void MarkMgr::RedPoint_Blueprint(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(ProfileMgr::PlaneLevelProfile()->GetCanUpgradePlaneNum(), MarkStatus::Green);
}

void MarkMgr::RedPoint_Tech(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(CurPlaneTechCanUpdate(ProfileMgr::PlaneProfile()->CurrentPlane()), MarkStatus::Default);
}

void MarkMgr::RedPoint_BpPropPageBtn(IMark& mark) {
    if (MarkSkipFlag(mark) || !GameFuncMgr::IsBlueprintPropUnlock())
        return;
    mark.ActiveTip(MarkStorage::Inst()->GetBpPropFullStockCount(), MarkStatus::Green);
}

} // namespace Zarn
