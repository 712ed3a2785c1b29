// The jump from a pilot academy goal to the page where it is played, kept with the academy.
#include "game/hangar/main/main_page.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

#include <set>

namespace ZarnGUI {
namespace {

/// Levels, flying time, won missions and damage come from the campaign's battles.
const std::set<std::int32_t> kCampaignTasks{102, 103, 201, 207};
/// Kills and medals come from versus battles.
const std::set<std::int32_t> kVersusTasks{203, 204, 205, 302};
constexpr std::int32_t kFirstChargeTask = 106;

MainPage* Hangar() {
    return dynamic_cast<MainPage*>(PageMgr::GetExistedPage("MainPage"));
}

} // namespace

void PageHepler::PilotAcademyJumpTo(std::int32_t taskType) {
    if (kCampaignTasks.contains(taskType)) {
        if (PageMgr::IsPageActive("MapUIPage"))
            return;
        if (MainPage* hangar = Hangar())
            hangar->OnTapMap();
        return;
    }
    if (kVersusTasks.contains(taskType)) {
        if (PageMgr::IsPageActive("MapUIPage"))
            HideMapPage();
        if (MainPage* hangar = Hangar())
            hangar->ShowChoosePvpPage();
        return;
    }
    if (taskType == kFirstChargeTask)
        ToStore(StoreType::Diamond);
}

} // namespace ZarnGUI
