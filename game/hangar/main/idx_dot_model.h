#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

namespace ZarnGUI {

/// One index dot under the hangar's plane names: where the plane stands in its category, coloured
/// by whether the player owns it, and grown while it is the one shown.
class IdxDotModel : public Zarn::ItemContext {
public:
    static constexpr float DotSize = 1.0f;
    static constexpr float DotChoseSize = 1.6f;
    static const engine::Color BLUE;
    static const engine::Color BLUE_BUY;
    static const engine::Color Purple;

    std::int32_t Idx() const { return _privateIdxProperty.Value; }
    void SetIdx(std::int32_t value) { _privateIdxProperty.SetValue(value); }
    bool Selected() const { return _privateSelectedProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    float Scale() const { return _privateScaleProperty.Value; }
    void SetScale(float value) { _privateScaleProperty.SetValue(value); }
    engine::Color Color() const { return _privateColorProperty.Value; }
    /// Sets the colour and its index for views that pick among the three: 0 slate, 1 owned, 2 season.
    void SetColor(engine::Color value) {
        _privateColorProperty.SetValue(value);
        _privateColorIndexProperty.SetValue(value == BLUE_BUY ? 1 : value == Purple ? 2 : 0);
    }
    std::int32_t ColorIndex() const { return _privateColorIndexProperty.Value; }

private:
    Zarn::IntProperty _privateIdxProperty;
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::FloatProperty _privateScaleProperty;
    Zarn::ColorProperty _privateColorProperty;
    Zarn::IntProperty _privateColorIndexProperty;
};

} // namespace ZarnGUI
