/*
 * Keeps a history of tab page names and derives the title and the back button from it. Opening a
 * page adds its name; a back tap drops the newest one and reopens the one beneath through the same
 * ShowTabPage. Dismissal empties the history, so the next bring-in starts with none.
 */
#include "game/ui/pages/pop_page_tabs.h"

#include "game/ui/pages/i18n/language_manager.h"

#include <map>

namespace ZarnGUI {
namespace {

constexpr int kInitialStack = 3;

} // namespace

void PopPage_Tabs::OnCreate() {
    backStackPage.reserve(kInitialStack);
}

void PopPage_Tabs::OnBringIn() {
    const std::string title = Param.TryPopGet<std::string>("Title");
    const std::string tab = Param.TryPopGet<std::string>("Tab");
    if (!title.empty()) {
        // Set before the tab is shown, because GetCommonTitle falls back to baseTitle for pages it
        // does not list.
        baseTitle = Zarn::LanguageManager::GetValue(title);
        _privateTitleProperty.SetValue(baseTitle);
    }
    if (!tab.empty())
        ShowTabPage(tab, nullptr);
}

AbstractPage* PopPage_Tabs::ShowTabPage(const std::string& pageName, const PageParam* param) {
    PageParam* own = const_cast<PageParam*>(param);
    const bool stepBack = own != nullptr && own->TryPopGet<int>("back") == 1;
    if (!stepBack)
        backStackPage.push_back(pageName);
    _privateTitleProperty.SetValue(GetCommonTitle(pageName));
    _privateBackVisibleProperty.SetValue(backStackPage.size() > 1);
    return AbstractPage::ShowTabPage(pageName, param);
}

std::string PopPage_Tabs::GetCommonTitle(const std::string& tabPageName) const {
    static const std::map<std::string, std::string> kTitles{
        {"TabPage_TerritoryRank", "EmpireWarListTitle"},
        {"Team_MyTeamInfo", "TeamInfoTitle"},
        {"Team_OtherTeamInfo", "TeamInfoTitle"},
        {"Profile_Person", "PlayerProfileTitle"},
    };
    const auto found = kTitles.find(tabPageName);
    return found != kTitles.end() ? Zarn::LanguageManager::GetValue(found->second) : baseTitle;
}

void PopPage_Tabs::OnTapBack() {
    if (backStackPage.size() < 2)
        return;
    backStackPage.pop_back();
    // The marker keeps ShowTabPage from pushing the name again: {A, B} is {A} by now, and its size
    // of 1 hides the back button. A push could also move the strings and leave the name, passed by
    // reference, dangling.
    PageParam back;
    back.Set("back", engine::Value(1));
    ShowTabPage(backStackPage.back(), &back);
}

void PopPage_Tabs::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    backStackPage.clear();
    baseTitle.clear();
}

} // namespace ZarnGUI
