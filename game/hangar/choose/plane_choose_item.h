#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One plane in the plane choice list: its picture, name and level, whether it is picked, and
/// the marks of a theme plane and of a plane already flown in this week's territory battles.
class PlaneChooseItem : public Zarn::ItemContext {
public:
    std::string planeCode;

    /// The featured-plane bubble of this plane, from its theme mark.
    void OnTapTheme();

    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    void SetPlaneName(const std::string& value) { _privatePlaneNameProperty.SetValue(value); }
    std::string PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    void SetPlaneIcon(const std::string& value) { _privatePlaneIconProperty.SetValue(value); }
    std::string PlaneLevel() const { return _privatePlaneLevelProperty.Value; }
    void SetPlaneLevel(const std::string& value) { _privatePlaneLevelProperty.SetValue(value); }
    bool Selected() const { return _privateSelectedProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    bool IsOverHauling() const { return _privateIsOverHaulingProperty.Value; }
    void SetIsOverHauling(bool value) { _privateIsOverHaulingProperty.SetValue(value); }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    void SetIsThemePlane(bool value) { _privateIsThemePlaneProperty.SetValue(value); }
    engine::Color LevelColor() const { return _privateLevelColorProperty.Value; }
    void SetLevelColor(engine::Color value) { _privateLevelColorProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privatePlaneLevelProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::BoolProperty _privateIsOverHaulingProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::ColorProperty _privateLevelColorProperty;
};

} // namespace ZarnGUI
