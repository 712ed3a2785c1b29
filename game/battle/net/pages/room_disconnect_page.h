#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Tells the player that the battle room matchmaking named could not be joined. Its one button
/// closes it; once it has finished closing, the caller's action runs once.
class RoomDisconnectPage : public AbstractPage {
public:
    static constexpr const char* kPageName = "RoomDisconnectPage";

    using Action = engine::Delegate<void()>;

    /// Nothing while the page is up: the first action stays.
    static void Show(const std::string& titleKey, const std::string& messageKey, Action action);
    void OnTapCenter();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    std::string CenterBtnTxt() const { return _privateCenterBtnTxtProperty.Value; }
    bool HasAction() const { return static_cast<bool>(_btnEvtHandle); }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::Property<std::string> _privateCenterBtnTxtProperty;
    Zarn::IntProperty _privateBtnNumProperty;
    Action _btnEvtHandle;
};

} // namespace ZarnGUI
