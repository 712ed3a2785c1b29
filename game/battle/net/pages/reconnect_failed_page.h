#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Offers one more try at getting back into the battle room. The button runs its action once.
class ReconnectFailedPage : public AbstractPage {
public:
    static constexpr const char* kPageName = "ReconnectFailedPage";

    using Action = engine::Delegate<void()>;

    /// A second call replaces the kept action.
    static void Show(const std::string& messageKey, const std::string& buttonKey, Action action);
    /// Hides the page, dropping its action unrun.
    static void Hide();
    void Click();

    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string ButtonText() const { return _privateButtonTextProperty.Value; }
    bool HasAction() const { return static_cast<bool>(_action); }

protected:
    void OnCreate() override {}
    void OnBringIn() override {}

private:
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateButtonTextProperty;
    Action _action;
};

} // namespace ZarnGUI
