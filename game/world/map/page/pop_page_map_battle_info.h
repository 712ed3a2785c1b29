#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <string>

namespace ZarnGUI {

/// The details of a map building's battle: its picture, icon, level, target and introduction.
/// While it is open the map neither pans, zooms nor takes taps, and the building dialog stays.
/// Its action button does what the dialog's does, so the battle starts from the briefing too.
class PopPage_MapBattleInfo : public AbstractPage {
public:
    std::string BtnTxt() const { return _privateBtnTxtProperty.Value; }
    bool HasAction() const { return _privateHasActionProperty.Value; }
    /// Closes the briefing and runs the action of the building dialog under it.
    void OnTapAttackBtn();
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string TargetText() const { return _privateTargetTextProperty.Value; }
    engine::Vector3 IconLocalPosition() const { return _privateIconLocalPositionProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateBuildIconProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateTargetTextProperty;
    Zarn::Property<std::string> _privateLevelProperty;
    Zarn::Property<std::string> _privateTipsProperty;
    Zarn::Vector3Property _privateIconLocalPositionProperty;
    Zarn::Property<std::string> _privateBtnTxtProperty;
    Zarn::BoolProperty _privateHasActionProperty;
};

} // namespace ZarnGUI
