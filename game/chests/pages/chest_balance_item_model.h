#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One row of the reward summary: the reward's picture (or the plane's), its amount and name and,
/// for blueprints, the badge of the plane's class.
class ChestBalanceItemModel : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Num() const { return _privateNumProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    bool IsBlueprint() const { return _privateIsBlueprintProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    bool IsFJ() const { return _privateIsFJProperty.Value; }
    /// A plane's own blueprint: its sheet is drawn at the sheet's shape, wider than an icon.
    bool IsSheet() const { return _privateIsSheetProperty.Value; }
    /// Neither a plane nor a plane's blueprint: a square icon.
    bool IsPicture() const { return _privateIsPictureProperty.Value; }
    std::string FJIcon() const { return _privateFJIconProperty.Value; }
    std::string ParticleName() const { return _privateParticleNameProperty.Value; }

    Zarn::Property<std::string>& IconProperty() { return _privateIconProperty; }
    Zarn::Property<std::string>& NumProperty() { return _privateNumProperty; }
    Zarn::Property<std::string>& NameProperty() { return _privateNameProperty; }
    Zarn::Property<std::string>& FJIconProperty() { return _privateFJIconProperty; }
    Zarn::BoolProperty& IsBlueprintProperty() { return _privateIsBlueprintProperty; }
    Zarn::Property<std::string>& CategorySpriteProperty() { return _privateCategorySpriteProperty; }
    Zarn::BoolProperty& IsFJProperty() { return _privateIsFJProperty; }
    Zarn::BoolProperty& IsSheetProperty() { return _privateIsSheetProperty; }
    Zarn::BoolProperty& IsPictureProperty() { return _privateIsPictureProperty; }
    Zarn::Property<std::string>& ParticleNameProperty() { return _privateParticleNameProperty; }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateIsBlueprintProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::BoolProperty _privateIsFJProperty;
    Zarn::BoolProperty _privateIsSheetProperty;
    Zarn::BoolProperty _privateIsPictureProperty;
    Zarn::Property<std::string> _privateFJIconProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
};

} // namespace ZarnGUI
