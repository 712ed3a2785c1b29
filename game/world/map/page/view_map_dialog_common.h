#pragma once

#include "engine/base/delegate.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_bubble.h"

#include <string>

namespace ZarnGUI {

/// The small dialog beside a tapped mission or boss building: its title, an information button
/// and the action button ("Attack" unless told otherwise). The battle details it was shown with
/// stay in its parameters for the information pop-up.
class ViewMapDialog_Common : public AbstractBubble {
public:
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string BtnTxt() const { return _privateBtnTxtProperty.Value; }
    bool HasAction() const { return onTapBtnCallback.IsSet(); }

    void OnTapAttackBtn();
    void OnTapInfo();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBtnTxtProperty;
    engine::Delegate<void()> onTapBtnCallback;
};

} // namespace ZarnGUI
