// The laboratory's marks: its tab on the refit page, and its creation and installation tabs.

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

// The profile answers with a kind that can be created from the resources at hand; none means there
// is nothing to announce.
bool MarkMgr::LabCreateHint() {
    return EquipProfile::EnoughResToCreateEquipment() != EquipmentType::none;
}

// Despite the verb in the profile's method, the result is used as a number, which the installation
// tab's mark passes on unchanged.
std::int32_t MarkMgr::LabInstallHint(const std::string& planeCode) {
    return ProfileMgr::EquipProfile()->HasUnusedEquipmentForPlane(planeCode);
}

bool MarkMgr::LabHint(const std::string& planeCode) {
    return LabCreateHint() || LabInstallHint(planeCode) > 0;
}

// The one mark here that also asks whether the laboratory is open. It reduces both hints to 1 or 0
// and looks at the profile's current plane.
void MarkMgr::RedPoint_Equip(IMark& mark) {
    if (MarkSkipFlag(mark) || !GameFuncMgr::IsLabOpened())
        return;
    mark.ActiveTip(LabHint(ProfileMgr::PlaneProfile()->CurrentPlane()) ? 1 : 0, MarkStatus::Green);
}

void MarkMgr::RedPoint_CreateEquip(IMark& mark) {
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(LabCreateHint() ? 1 : 0, MarkStatus::Default);
}

void MarkMgr::RedPoint_InstallEquip(IMark& mark) {
    // Goes by the plane selected in the equipment pages, not the profile's current plane as the
    // refit page's mark does.
    if (!MarkSkipFlag(mark))
        mark.ActiveTip(LabInstallHint(ZarnGUI::BaseEquipment::selectedPlane()), MarkStatus::Green);
}

} // namespace Zarn
