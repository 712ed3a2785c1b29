/*
 * Shows a one-button notice whose action waits until the page has closed. A tap only starts the
 * closing, and OnFinishDismiss then runs the action that Show stored.
 */
#include "game/battle/net/pages/room_disconnect_page.h"

#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void RoomDisconnectPage::Show(const std::string& titleKey, const std::string& messageKey, Action action) {
    if (PageMgr::IsPageActive(kPageName))
        return;
    PageParam param;
    param.Set("title", engine::Value(titleKey));
    param.Set("message", engine::Value(messageKey));
    auto* page = dynamic_cast<RoomDisconnectPage*>(PageMgr::ShowTipPage(kPageName, &param));
    // Stored after the show call because OnBringIn empties the handle.
    if (page != nullptr)
        page->_btnEvtHandle = std::move(action);
}

void RoomDisconnectPage::OnBringIn() {
    engine::Value value;
    // A parameter that is absent leaves the property's text as it was.
    if (Param.TryGetValue("title", value))
        _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(value.ToString()));
    if (Param.TryGetValue("message", value))
        _privateMessageProperty.SetValue(Zarn::LanguageManager::GetValue(value.ToString()));
    _privateCenterBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Ok"));
    _privateBtnNumProperty.SetValue(1);
    _btnEvtHandle = {};
}

void RoomDisconnectPage::OnTapCenter() {
    OnTapClose();
}

void RoomDisconnectPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    Action action = std::move(_btnEvtHandle);
    _btnEvtHandle = {};
    // A page that ends by being destroyed drops its action unrun. The handle is already empty
    // here, so the action may show the page again with a new one.
    if (!destroyed && action)
        action();
}

} // namespace ZarnGUI
