/*
 * Sorts each page name it is asked to show into a tab switch or a move within the active tab. A
 * switch sets the active index and empties the back stack; a move pushes the page being left or
 * pops a matching newest entry. The back button is visible while the stack holds a name.
 */
#include "game/ui/pages/pop_tabs_page.h"

namespace ZarnGUI {

void PopTabsPage::SetTapPages(const std::string& tab1, const std::string& tab2, const std::string& tab3) {
    const std::array<std::string, 3> tabs{tab1, tab2, tab3};
    if (tabs == tabPages)
        return;
    tabPages = tabs;
    backStack.clear();
    if (AbstractPage* shown = CurrentShownTabPage.Get())
        shown->Hide(false);
    // Otherwise the hidden page would still count as the one being left, and the next page opened
    // in the same tab would push its name.
    CurrentShownTabPage.Reset();
    _privateBackVisibleProperty.SetValue(false);
}

void PopTabsPage::OnTapBtn(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    const int index = args[0].ToInt32();
    if (index < 0 || index >= static_cast<int>(tabPages.size()))
        return;
    ShowTabPage(tabPages[index], nullptr);
    // ShowTabPage takes the last slot that matches the name, so when two tabs share a page this
    // makes the tapped one active.
    _privateActiveIndexProperty.SetValue(index);
}

void PopTabsPage::OnTapBack() {
    if (!backStack.empty())
        ShowTabPage(backStack.back(), nullptr);
}

AbstractPage* PopTabsPage::ShowTabPage(const std::string& pageName, const PageParam* param) {
    int tab = -1;
    for (int i = 0; i < static_cast<int>(tabPages.size()); ++i) {
        if (tabPages[i] == pageName)
            tab = i;
    }
    if (tab == -1 || tab == ActiveIndex()) {
        const AbstractPage* shown = CurrentShownTabPage.Get();
        if (!backStack.empty() && backStack.back() == pageName)
            backStack.pop_back(); // a step back
        else if (shown != nullptr && shown->PageName != pageName)
            backStack.push_back(shown->PageName); // a step forward
        _privateBackVisibleProperty.SetValue(!backStack.empty());
    } else {
        _privateActiveIndexProperty.SetValue(tab);
        backStack.clear();
        _privateBackVisibleProperty.SetValue(false);
    }
    return AbstractPage::ShowTabPage(pageName, param);
}

void PopTabsPage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    backStack.clear();
    // Read before the reset below. A second dismissal with no tab opened finds -1 and keeps the
    // remembered index.
    if (ActiveIndex() >= 0)
        PreActiveIndex = ActiveIndex();
    // With -1 here, the next root page shown, even that of tab 0, counts as a switch and sets the
    // index.
    _privateActiveIndexProperty.SetValue(-1);
}

} // namespace ZarnGUI
