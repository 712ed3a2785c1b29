/*
 * Carries model values into a layout element: a vector as its preferred or minimum size, or a
 * state that picks one of two full sets of values. Without an element, nothing is applied.
 */
#include "game/ui/widgets/layout/layout_element_bindings.h"

#include "engine/scene/game_object.h"
#include "game/ui/binding/binding_utils.h"

namespace Zarn {

void LayoutElementPreferredSizeBinding::ApplyNewValue(engine::Vector2 value) {
    // Searched for on each new value until one is found, then kept.
    if (!_element)
        _element = GetGameObject().GetComponent<engine::LayoutElement>();
    if (!_element)
        return;
    _element->SetPreferredWidth(value.x);
    _element->SetPreferredHeight(value.y);
}

void ViewLayoutElementMinBinding::OnEdited() {
    PollingVector2Binding::OnEdited();
    Utils::FindOnSelf(*this, LayoutElement);
}

engine::Vector2 ViewLayoutElementMinBinding::GetValue() {
    // Without an element the poll reads a zero vector.
    return LayoutElement ? engine::Vector2{LayoutElement->MinWidth(), LayoutElement->MinHeight()} : engine::Vector2{};
}

void ViewLayoutElementMinBinding::ApplyNewPollingValue(engine::Vector2 value) {
    if (!LayoutElement)
        return;
    LayoutElement->SetMinWidth(value.x);
    LayoutElement->SetMinHeight(value.y);
}

void ActiveLayoutElementValueBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, LayoutElement);
}

void ActiveLayoutElementValueBinding::ApplyNewValue(bool value) {
    if (!LayoutElement)
        return;
    // All six values are written on each change, so none of the other state's settings stay
    // behind.
    const LayoutElementValue& v = value ? ActiveValue : DeactiveValue;
    LayoutElement->SetMinHeight(v.MinHeight);
    LayoutElement->SetMinWidth(v.MinWidth);
    LayoutElement->SetPreferredWidth(v.PreferredWidth);
    LayoutElement->SetPreferredHeight(v.PreferredHeight);
    LayoutElement->SetFlexibleWidth(v.FlexibleWidth);
    LayoutElement->SetFlexibleHeight(v.FlexibleHeight);
}

} // namespace Zarn
