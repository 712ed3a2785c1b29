#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/boolean_binding.h"

namespace Zarn::CustomUI {
class CustomButton;
}

namespace UIBindingExtend {

/// Lets a page model switch a button's press animation on and off.
class ActiveCustomButtonTweenBinding : public Zarn::BooleanBinding {
protected:
    void ApplyNewValue(bool value) override;

private:
    Zarn::CustomUI::CustomButton* Button();

    engine::Ref<Zarn::CustomUI::CustomButton> _button;
};

} // namespace UIBindingExtend
