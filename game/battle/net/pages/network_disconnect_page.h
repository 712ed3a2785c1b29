#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The page that blocks the game while the network or the game server cannot be reached. One
/// class serves several page names ("DisconnectPage" for failed requests, "NetworkUnreachPage"
/// for a lost network); its button runs the caller's action once and hides the page.
class NetworkDisconnectPage : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    /// Nothing while the named page is up: the first action stays. The message may be a key or
    /// a text already localised.
    static void Show(const std::string& pageName, const std::string& titleKey, const std::string& message,
                     const std::string& buttonKey, Action action);
    static void Hide(const std::string& pageName);
    void OnTapCenter();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    std::string CenterBtnTxt() const { return _privateCenterBtnTxtProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::Property<std::string> _privateCenterBtnTxtProperty;
    Zarn::IntProperty _privateBtnNumProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Action _centerBtnEvtHandle;
};

} // namespace ZarnGUI
