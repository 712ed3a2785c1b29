/*
 * Fills and runs a one-button blocking page that is shared by several page names. Show passes the
 * texts as page parameters, which OnBringIn localises, while the action is handed over separately
 * and waits in the page until the tap.
 */
#include "game/battle/net/pages/network_disconnect_page.h"

#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void NetworkDisconnectPage::Show(const std::string& pageName, const std::string& titleKey, const std::string& message,
                                 const std::string& buttonKey, Action action) {
    if (PageMgr::IsPageActive(pageName))
        return;
    PageParam param;
    param.Set("title", engine::Value(titleKey));
    param.Set("message", engine::Value(message));
    param.Set("centerBtnTxt", engine::Value(buttonKey));
    // OnBringIn empties the handle, so the action is stored only after the show call; stored
    // before it, the action would be lost. When no page of this class comes back, the action is
    // dropped.
    auto* page = dynamic_cast<NetworkDisconnectPage*>(PageMgr::ShowBlockPage(pageName, &param));
    if (page != nullptr)
        page->_centerBtnEvtHandle = std::move(action);
}

void NetworkDisconnectPage::Hide(const std::string& pageName) {
    if (PageMgr::IsPageActive(pageName))
        PageMgr::Hide(pageName, true);
}

void NetworkDisconnectPage::OnBringIn() {
    engine::Value value;
    _privateTitleProperty.SetValue(
        Zarn::LanguageManager::GetValue(Param.TryGetValue("title", value) ? value.ToString() : std::string()));
    // A message that is no key is a text the caller localised already.
    const std::string message = Param.TryGetValue("message", value) ? value.ToString() : std::string();
    _privateMessageProperty.SetValue(
        Zarn::LanguageManager::ContainsKey(message) ? Zarn::LanguageManager::GetValue(message) : message);
    _privateCenterBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue(
        Param.TryGetValue("centerBtnTxt", value) ? value.ToString() : std::string("Ok")));
    _privateBtnNumProperty.SetValue(1);
    _privateCloseVisibleProperty.SetValue(false);
    _centerBtnEvtHandle = {};
}

void NetworkDisconnectPage::OnTapCenter() {
    Action action = std::move(_centerBtnEvtHandle);
    // The handle is emptied before the action runs, so a second tap finds nothing to run.
    _centerBtnEvtHandle = {};
    if (action)
        action();
    // The action may already have taken the page down itself, hence the check after it.
    if (PageMgr::IsPageActive(PageName))
        PageMgr::Hide(PageName, true);
}

} // namespace ZarnGUI
