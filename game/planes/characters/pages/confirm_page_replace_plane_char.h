#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Asks before the development page does something the player cannot take back: replacing a
/// character, giving a result up on closing, or developing a character at its class's top level.
class ConfirmPage_ReplacePlaneChar : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    /// Texts already localised; a key shows its text.
    static void ShowWarnPage(const std::string& title, const std::string& message, Action rightAction,
                             Action leftAction = {});

    void OnTapLeftBtn();
    void OnTapRightBtn();

    bool CloseVisible() const { return _privateCloseVisibleProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string SubMessage() const { return _privateSubMessageProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    std::int32_t BtnNum() const { return _privateBtnNumProperty.Value; }
    std::string LeftBtnTxt() const { return _privateLeftBtnTxtProperty.Value; }
    std::string RightBtnTxt() const { return _privateRightBtnTxtProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateSubMessageProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::IntProperty _privateBtnNumProperty;
    Zarn::Property<std::string> _privateLeftBtnTxtProperty;
    Zarn::Property<std::string> _privateRightBtnTxtProperty;
    Action leftBtnTapAction;
    Action rightBtnTapAction;
};

} // namespace ZarnGUI
