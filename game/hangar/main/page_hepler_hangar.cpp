#include "game/ui/pages/page_hepler.h"

#include "engine/base/log.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/main/main_page.h"
#include "game/startup/scenes/level2.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/page/map_ui_page.h"

// The page helper's ways back to the hangar's main page, and the hangar's input block.
namespace ZarnGUI {

namespace {

constexpr const char* kBlockPage = "BlockPage";

} // namespace

void PageHepler::ToMainPage(const std::string& planeCode) {
    PageMgr::ClearCurrentPagePathPointRecord();
    HideMapPage();
    AbstractPage* page = PageMgr::ShowBasePage("MainPage");
    if (dynamic_cast<MainPage*>(page) != nullptr && !planeCode.empty() && Zarn::Han::Exist())
        Zarn::Han::Inst()->FocusPlane(planeCode);
}

void PageHepler::HideMapPage() {
    auto* map = dynamic_cast<MapUIPage*>(PageMgr::GetExistedPage("MapUIPage"));
    if (map != nullptr && map->Shown)
        map->ClickBack();
}

void PageHepler::SetInputEnabled(bool value) {
    // Only the hangar blocks its pages; elsewhere a request leaves the input alone.
    if (!Zarn::Level2::Exist())
        return;
    try {
        if (value)
            PageMgr::Hide(kBlockPage, true, false);
        else
            PageMgr::ShowBlockPage(kBlockPage);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "PageHepler.InputEnabled");
    }
}

} // namespace ZarnGUI
