#pragma once

#include "engine/ui/input_field.h"

namespace Zarn::CustomUI {

/// The engine's text field that refuses device emoji (surrogate pairs) wherever text comes in.
class CustomInputField : public engine::InputField {
public:
    static char16_t MyOnValidateInput(const std::u16string& text, int index, char16_t added);

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn::CustomUI
