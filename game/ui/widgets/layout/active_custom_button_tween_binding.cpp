/*
 * Forwards a bound boolean to the hasTween flag of the CustomButton on the same game object.
 */
#include "game/ui/widgets/layout/active_custom_button_tween_binding.h"

#include "engine/scene/game_object.h"
#include "game/ui/widgets/layout/custom_button.h"

namespace UIBindingExtend {

Zarn::CustomUI::CustomButton* ActiveCustomButtonTweenBinding::Button() {
    // Looked up on first use and again while the reference is empty.
    if (!_button)
        _button = GetGameObject().GetComponent<Zarn::CustomUI::CustomButton>();
    return _button.Get();
}

void ActiveCustomButtonTweenBinding::ApplyNewValue(bool value) {
    if (Zarn::CustomUI::CustomButton* button = Button())
        button->hasTween = value;
}

} // namespace UIBindingExtend
