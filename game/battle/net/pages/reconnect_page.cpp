/*
 * Shows the progress of reconnecting as one line of text. ShowReconnect stores the counts and
 * turns on the per-frame refresh that animates the dots; ShowReconnectFailed turns it off and
 * leaves a fixed text.
 */
#include "game/battle/net/pages/reconnect_page.h"

#include "engine/scene/time.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

void ReconnectPage::ShowReconnect(std::int32_t reconnectCount, std::int32_t maxReconnectCount) {
    auto* page = dynamic_cast<ReconnectPage*>(PageMgr::ShowPopPage(kPageName));
    if (page == nullptr)
        return;
    page->_updating = true;
    page->_reconnectCount = reconnectCount;
    page->_maxReconnectCount = maxReconnectCount;
    page->Refresh();
}

void ReconnectPage::ShowReconnectFailed() {
    auto* page = dynamic_cast<ReconnectPage*>(PageMgr::ShowPopPage(kPageName));
    if (page == nullptr)
        return;
    // Without this the next OnFrame would overwrite the final text with the attempt count.
    page->_updating = false;
    page->_privateReconnectTextProperty.SetValue(Zarn::LanguageManager::GetValue("ReturnToHangar"));
}

void ReconnectPage::HideReconnect() {
    if (PageMgr::IsPageActive(kPageName))
        PageMgr::Hide(kPageName, true);
}

void ReconnectPage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    // The next showing starts again without dots.
    _ellipsisValue = 0.0f;
}

void ReconnectPage::OnFrame() {
    if (!_updating)
        return;
    // Unscaled time keeps the dots moving when the game's time scale is slowed or zero.
    _ellipsisValue += engine::Time::UnscaledDeltaTime();
    Refresh();
}

void ReconnectPage::Refresh() {
    // Whole seconds pick the entry: at 5.3 the cast gives 5, and 5 % 4 is 1, which shows one dot.
    const auto dots = _ellipsisText[static_cast<std::size_t>(_ellipsisValue) % _ellipsisText.size()];
    // A count of 0 is shown as attempt 1.
    _privateReconnectTextProperty.SetValue(Zarn::LanguageManager::GetValue("Reconnecting", std::max(1, _reconnectCount),
                                                                           _maxReconnectCount, std::string(dots)));
}

} // namespace ZarnGUI
