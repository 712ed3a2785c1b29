/*
 * Declares the model that the control tests bind to by name. A path such as "Count" resolves to
 * the field _privateCountProperty, and there are no property accessors to fall back on, so
 * renaming a field breaks the paths that use it.
 */
#pragma once

#include "engine/base/value_list.h"
#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_dropdown_bindings.h"

#include <string>
#include <vector>

namespace Zarn::testing {

/// A model for the control bindings: one property of each kind they show or write, and the
/// three kinds of command.
class ControlsModel : public Context {
public:
    ControlsModel();

    void SetOpen(bool open);
    void SetName(std::string name);
    std::string Name() const;
    void SetCount(int count);
    int Count() const;
    void SetRatio(double ratio);
    double Ratio() const;
    void SetTint(engine::Color tint);
    void SetAlpha(float alpha);
    void SetLevel(int level);
    void SetSpot(engine::Vector3 spot);
    engine::Vector3 Spot() const;
    void SetSize(engine::Vector2 size);
    void SetOptions(std::vector<OptionData> options);
    void SetNames(engine::ValueList names);
    bool Open() const;

    void Buy();
    bool CanBuy();
    void BuyWith(engine::ValueList args);

    // Raised by Buy alone; CanBuy reads it, so a purchase also changes that flag.
    int buys = 0;
    // One entry per BuyWith call in call order, including a call that throws.
    std::vector<engine::ValueList> calls;

private:
    BoolProperty _privateOpenProperty;
    Property<std::string> _privateNameProperty;
    IntProperty _privateCountProperty;
    // Kept as a double so a test can tell an untouched 2.9 from an index of 2 written back.
    DoubleProperty _privateRatioProperty;
    FloatProperty _privateAlphaProperty;
    ColorProperty _privateTintProperty;
    IntProperty _privateLevelProperty;
    Vector3Property _privateSpotProperty;
    Vector2Property _privateSizeProperty;
    Property<std::vector<OptionData>> _privateOptionsProperty;
    Property<engine::ValueList> _privateNamesProperty;
};

} // namespace Zarn::testing
