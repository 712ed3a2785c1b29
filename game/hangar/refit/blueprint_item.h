#pragma once

#include "game/planes/catalogue/plane_category.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One plane's blueprint card: its picture and class, its level, and how far the blueprints held go
/// towards the next level. Owned and theme planes show their progress in colour (green once the
/// next level's blueprints are all held), other planes in grey.
class BlueprintItem : public Zarn::ItemContext {
public:
    void SetUp(const std::string& code, bool owned);
    /// Opens the level-up page for a plane the player can use, its information page otherwise; in
    /// exchange mode it asks to use the chosen prop on a plane that can take it.
    void Click() override;
    /// Follows the blueprint tab's exchange mode: whether the card is a choice and can take the prop.
    void SetExchangeState();
    /// The featured-plane bubble of this card's plane, from its theme mark.
    void OnTapTheme();

    std::string BindPlaneCode() const { return planeCode; }
    Zarn::PlaneCategory PlaneCategory() const { return planeCategory; }

    bool Active() const { return _privateActiveProperty.Value; }
    void SetActive(bool value) { _privateActiveProperty.SetValue(value); }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    void SetPlaneName(const std::string& value) { _privatePlaneNameProperty.SetValue(value); }
    bool IsOwned() const { return _privateIsOwnedProperty.Value; }
    bool IsSelled() const { return _privateIsSelledProperty.Value; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }
    bool HandleActive() const { return _privateHandleActiveProperty.Value; }
    std::string PlaneLevelHint() const { return _privatePlaneLevelHintProperty.Value; }
    bool IsBpEnough() const { return _privateIsBpEnoughProperty.Value; }
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }
    std::string FillIcon() const { return _privateFillIconProperty.Value; }
    std::string HandleIcon() const { return _privateHandleIconProperty.Value; }
    engine::Color UpgradeBlueprintProgressColor() const { return _privateUpgradeBlueprintProgressColorProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    engine::Color CategoryColor() const { return _privateCategoryColorProperty.Value; }
    std::string LevelSprite() const { return _privateLevelSpriteProperty.Value; }
    bool IsForSelect() const { return _privateIsForSelectProperty.Value; }
    bool CanExchange() const { return _privateCanExchangeProperty.Value; }

private:
    std::string planeCode;
    Zarn::PlaneCategory planeCategory{};
    bool _isLevelMax = false;

    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::BoolProperty _privateIsOwnedProperty;
    Zarn::BoolProperty _privateIsSelledProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    Zarn::BoolProperty _privateHandleActiveProperty;
    Zarn::Property<std::string> _privatePlaneLevelHintProperty;
    Zarn::BoolProperty _privateIsBpEnoughProperty;
    Zarn::BoolProperty _privateCanUpgradeProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    Zarn::Property<std::string> _privateHandleIconProperty;
    Zarn::ColorProperty _privateUpgradeBlueprintProgressColorProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::ColorProperty _privateCategoryColorProperty;
    Zarn::Property<std::string> _privateLevelSpriteProperty;
    Zarn::BoolProperty _privateIsForSelectProperty;
    Zarn::BoolProperty _privateCanExchangeProperty;
};

} // namespace ZarnGUI
