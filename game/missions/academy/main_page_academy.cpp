// The pilot academy's entries on the hangar's main page and on the campaign map, kept with the
// academy: shown while the programme runs or has something left to claim.
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/main/main_page.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/page/map_ui_page.h"

namespace ZarnGUI {

void MainPage::RefreshPilotAcademyEntry() {
    _privatePilotVisibleProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::PilotAcademyProfile>()->ShowPilotAcademy());
}

void MainPage::OnTapPilotAcademy() {
    PageMgr::ShowPopPage("PopPage_PilotAcademy");
}

void MapUIPage::OnTapPilotAcademy() {
    PageMgr::ShowPopPage("PopPage_PilotAcademy");
}

} // namespace ZarnGUI
