#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>
#include <vector>

namespace ZarnGUI {

/// A pop-up that stacks the tab pages opened inside it (a team's info, a player's profile, a
/// ranking) and steps back through them, titling each.
class PopPage_Tabs : public AbstractPage {
public:
    AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param) override;
    void OnTapBack();
    std::string GetCommonTitle(const std::string& tabPageName) const;

    std::string Title() const { return _privateTitleProperty.Value; }
    bool BackVisible() const { return _privateBackVisibleProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateBackVisibleProperty;
    /// Newest last.
    std::vector<std::string> backStackPage;
    std::string baseTitle;
};

} // namespace ZarnGUI
