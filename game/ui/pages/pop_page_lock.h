#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// Tells the player that something is still locked, with texts its caller localised: a title,
/// why, a hint, an icon and one button that closes it. Every showing starts from its own
/// parameters only.
class PopPage_Lock : public AbstractPage {
public:
    PopPage_Lock();

    void OnTapBtn();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string Hint() const { return _privateHintProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string BtnTxt() const { return _privateBtnTxtProperty.Value; }
    engine::Vector3 IconScale() const { return _privateIconScaleProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    std::string Text(std::string_view key) const;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMsgProperty;
    Zarn::Property<std::string> _privateHintProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateBtnTxtProperty;
    Zarn::Vector3Property _privateIconScaleProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
};

} // namespace ZarnGUI
