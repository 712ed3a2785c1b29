/*
 * Packs the notice into page parameters and shows them as a pop page, under a name the parameters
 * may override.
 */
#include "game/net/anti_addiction_confirm_page.h"

#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

AbstractPage* AntiAddictionConfirmPage::Show(const std::string& title, const std::string& message,
                                             const std::string& btnTxt, Handler btnEvtHandle, bool closeVisible,
                                             bool cancelable, std::shared_ptr<PageParam> pageParam) {
    // The name lookup below needs the pointer that comes back: the caller's may be null and is
    // moved from here.
    pageParam = OneButtonParam(title, message, "", btnTxt, std::move(btnEvtHandle), closeVisible, cancelable,
                               std::move(pageParam));
    engine::Value pageName;
    const std::string name = pageParam->TryGetValue("pageName", pageName) ? pageName.ToString() : kPageName;
    return PageMgr::ShowPopPage(name, pageParam.get());
}

} // namespace ZarnGUI
