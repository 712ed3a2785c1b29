#include "game/world/map/views/activity/view_map_building_activity.h"

#include "game/audio/units_audio_helper.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

namespace Zarn {

void ViewMapBuilding_Activity::OnFirstFrame() {
    FirstRun();
}

void ViewMapBuilding_Activity::OnEnabled() {
    InvokeRepeating("RefreshUI", 0.0f, 1.0f, [this] { RefreshUI(); });
}

void ViewMapBuilding_Activity::OnDisabled() {
    CancelInvoke("RefreshUI");
}

void ViewMapBuilding_Activity::OnTapBuilding() {
    if (ViewMapController::Exist() && ViewMapController::Inst()->IsBlockBuildingTap())
        return;
    UnitsAudioHelper::PlayeUIClip("ClickBuilding");
    const auto params = PageParams();
    ZarnGUI::PageMgr::ShowPopPage(PageName(), params.get());
}

void ViewMapBuilding_DrGhost::FirstRun() {
    _privateNameProperty.SetValue(LanguageManager::GetValue("DrGhost"));
    _privateLevelProperty.SetValue("90");
}

void ViewMapBuilding_DrGhost::RefreshUI() {
    _privateIsVisibleProperty.SetValue(GameFuncMgr::IsUnlockDrGhost());
    _privateChestWaitsProperty.SetValue(ProfileMgr::Get<GM_DrGhostProfile>()->NeedRemindReceive());
}

} // namespace Zarn
