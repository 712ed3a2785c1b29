#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/layout_element.h"
#include "game/ui/binding/boolean_binding.h"
#include "game/ui/binding/color_binding.h"
#include "game/ui/binding/polling_bindings.h"

namespace Zarn {

/// The six values a layout element may override; −1 leaves one to the layout.
struct LayoutElementValue {
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;
};

/// A 2D vector property as the preferred width and height of the layout element on the same
/// object.
class LayoutElementPreferredSizeBinding : public Vector2Binding {
protected:
    void ApplyNewValue(engine::Vector2 value) override;

private:
    engine::Ref<engine::LayoutElement> _element;
};

/// A layout element's minimum width and height, polled: the direction says whether the model
/// sets them, follows them, or both.
class ViewLayoutElementMinBinding : public PollingVector2Binding {
public:
    engine::Ref<engine::LayoutElement> LayoutElement;

    void OnEdited() override;

protected:
    engine::Vector2 GetValue() override;
    void ApplyNewPollingValue(engine::Vector2 value) override;
};

/// Switches a layout element between two sets of values by a state.
class ActiveLayoutElementValueBinding : public BooleanBinding {
public:
    LayoutElementValue ActiveValue;
    LayoutElementValue DeactiveValue;
    engine::Ref<engine::LayoutElement> LayoutElement;

    void OnEdited() override;

protected:
    void ApplyNewValue(bool value) override;
};

} // namespace Zarn
