#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Tells a pilot removed from a territory battle group how long until he may join it again, and
/// closes itself when that time is up.
class ConfirmPage_BeKickout : public AbstractPage {
public:
    static constexpr const char* kPageName = "ConfirmPage_BeKickout";

    /// Shows the notice counting down from `seconds`.
    static void ShowWarnPage(float seconds);

    void OnTapCenterBtn() { OnTapClose(); }
    bool CloseVisible() const { return _privateCloseVisibleProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    std::string SubMessage() const { return _privateSubMessageProperty.Value; }
    std::int32_t BtnNum() const { return _privateBtnNumProperty.Value; }
    std::string CenterBtnTxt() const { return _privateCenterBtnTxtProperty.Value; }
    float SecondsLeft() const { return _secondsLeft; }
    /// The whole seconds the notice shows now.
    std::int32_t ShownSeconds() const { return _lastShown; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    void Refresh();

    float _secondsLeft = 0.0f;
    std::int32_t _lastShown = 0;
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateSubMessageProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::IntProperty _privateBtnNumProperty;
    Zarn::Property<std::string> _privateCenterBtnTxtProperty;
};

} // namespace ZarnGUI
