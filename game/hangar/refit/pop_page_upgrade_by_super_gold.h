#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The confirmation of a level-up paid with one super gold: the plane's blueprint card, met, and
/// the gold the super gold saves. The bubble has checked the blueprints; the server decides.
class PopPage_UpgradeBySuperGold : public AbstractPage {
public:
    void OnTapConfirm();
    void RefreshData();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string PlaneSprite() const { return _privatePlaneSpriteProperty.Value; }
    std::int32_t SaveGold() const { return _privateSaveGoldProperty.Value; }
    bool PlayEffect() const { return _privatePlayEffectProperty.Value; }
    bool IsMax() const { return _privateIsMaxProperty.Value; }
    const std::string& PlaneCode() const { return planeCode; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    std::string planeCode;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privatePlaneSpriteProperty;
    Zarn::IntProperty _privateSaveGoldProperty;
    Zarn::BoolProperty _privatePlayEffectProperty;
    Zarn::BoolProperty _privateIsMaxProperty;
};

} // namespace ZarnGUI
