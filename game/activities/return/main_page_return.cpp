// The return-player event's entry on the hangar's main page and its mark, kept with the event.
#include "game/activities/return/return_pages.h"
#include "game/activities/return/return_profile.h"
#include "game/hangar/main/main_page.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void MainPage::RefreshReturnEntry() {
    _privateReturnVisibleProperty.SetValue(Zarn::ReturnProfile::Own()->IsActive());
}

void MainPage::OnTapReturnActivity() {
    PageMgr::ShowPopPage(PopPage_ReturnActivity::kPageName);
}

} // namespace ZarnGUI

namespace Zarn {

// Every reward of the running event that can be claimed now.
void MarkMgr::RedPoint_ReturnTask(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const auto event = ReturnProfile::Own();
    mark.ActiveTip(event->IsActive() ? event->AllMarkCnt() : 0, MarkStatus::Default);
}

} // namespace Zarn
