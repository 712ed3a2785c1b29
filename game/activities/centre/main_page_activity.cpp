// The activity centre's entries on the hangar's main page and on the campaign map.
#include "game/hangar/main/main_page.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/page/map_ui_page.h"

namespace ZarnGUI {

void MainPage::OnTapActivity() {
    PageMgr::ShowPopPage("PopPage_OA");
}

void MapUIPage::OnTapActivity() {
    PageMgr::ShowPopPage("PopPage_OA");
}

void PageHepler::ToActivity(Zarn::ActivityType type) {
    PageParam param;
    param.Set("activeIndex", 1);
    param.Set("actType", static_cast<std::int32_t>(type));
    PageMgr::ShowPopPage("PopPage_OA", &param);
}

} // namespace ZarnGUI
