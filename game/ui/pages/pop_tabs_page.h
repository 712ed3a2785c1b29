#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The base of pop pages with up to three tab buttons and a back button: it knows the root page
/// of each tab, which tab is active, and the sub-pages the player opened within it.
class PopTabsPage : public AbstractPage {
public:
    /// The active tab at the last dismissal, for a page that reopens on it.
    int PreActiveIndex = 0;

    /// Defines the tabs; a change hides the tab page shown now and forgets the way back.
    void SetTapPages(const std::string& tab1, const std::string& tab2, const std::string& tab3);
    /// The tab buttons' command: the first argument is the tab's index.
    void OnTapBtn(engine::ValueList args);
    void OnTapBack();
    AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param) override;

    int ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    bool BackVisible() const { return _privateBackVisibleProperty.Value; }
    std::string BtnText1() const { return _privateBtnText1Property.Value; }
    std::string BtnText2() const { return _privateBtnText2Property.Value; }
    std::string BtnText3() const { return _privateBtnText3Property.Value; }

protected:
    void OnDismiss(bool destroyed) override;

    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::Property<std::string> _privateBtnText1Property;
    Zarn::Property<std::string> _privateBtnText2Property;
    Zarn::Property<std::string> _privateBtnText3Property;
    Zarn::BoolProperty _privateBackVisibleProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;

private:
    std::array<std::string, 3> tabPages;
    /// Newest last.
    std::vector<std::string> backStack;
};

} // namespace ZarnGUI
