#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The state of the naming page: its texts, the price of a paid rename and the name being typed.
/// The first naming is free and asks nothing; a rename is confirmed first, and after the first
/// rename it costs diamonds, paid through the spending flow before the request goes.
class Setting_ChangeNamePageModel : public AbstractModel {
public:
    explicit Setting_ChangeNamePageModel(AbstractPage* page);

    std::string LeftBtnTxt() const { return _privateLeftBtnTxtProperty.Value; }
    std::string RightBtnTxt() const { return _privateRightBtnTxtProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Message() const { return _privateMessageProperty.Value; }
    bool NeedDiamond() const { return _privateNeedDiamondProperty.Value; }
    std::int32_t Diamond() const { return _privateDiamondProperty.Value; }
    engine::Color DiamondTxtColor() const { return _privateDiamondTxtColorProperty.Value; }
    /// The same as a flag, for the template: the colour bindings cannot read a colour property.
    bool IsDiamondEnough() const { return _privateIsDiamondEnoughProperty.Value; }
    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    void SetUserAlias(std::string alias) { _privateUserAliasProperty.SetValue(std::move(alias)); }
    bool Silence() const { return _privateSilenceProperty.Value; }

    /// Fills the texts and the price for this showing.
    void Refresh();
    void OnTapLeftBtn();
    /// Checks the name and sends it, after a confirmation for a rename.
    void OnTapRightBtn();

    /// The one request that renames the player.
    static void SendChangeAlias(const std::string& alias);

private:
    Zarn::Property<std::string> _privateLeftBtnTxtProperty;
    Zarn::Property<std::string> _privateRightBtnTxtProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::BoolProperty _privateNeedDiamondProperty;
    Zarn::IntProperty _privateDiamondProperty;
    Zarn::Property<engine::Color> _privateDiamondTxtColorProperty;
    Zarn::BoolProperty _privateIsDiamondEnoughProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::BoolProperty _privateSilenceProperty;
};

} // namespace ZarnGUI
