/*
 * Keeps one retry action between showing the page and the tap on its button. Show overwrites texts
 * and action even when the page is already up.
 */
#include "game/battle/net/pages/reconnect_failed_page.h"

#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void ReconnectFailedPage::Show(const std::string& messageKey, const std::string& buttonKey, Action action) {
    auto* page = dynamic_cast<ReconnectFailedPage*>(PageMgr::ShowPopPage(kPageName));
    if (page == nullptr)
        return;
    page->_privateMsgProperty.SetValue(Zarn::LanguageManager::GetValue(messageKey));
    page->_privateButtonTextProperty.SetValue(Zarn::LanguageManager::GetValue(buttonKey));
    page->_action = std::move(action);
}

void ReconnectFailedPage::Hide() {
    auto* page = dynamic_cast<ReconnectFailedPage*>(PageMgr::GetExistedPage(kPageName));
    if (page == nullptr)
        return;
    // Cleared before the active check, so the action is dropped even if the page is no longer
    // showing.
    page->_action = {};
    if (PageMgr::IsPageActive(kPageName))
        PageMgr::Hide(kPageName, true);
}

void ReconnectFailedPage::Click() {
    PageMgr::Hide(kPageName, true);
    // Moved out and cleared first, so an action that calls Show again keeps the new action it
    // stores.
    Action action = std::move(_action);
    _action = {};
    if (action)
        action();
}

} // namespace ZarnGUI
