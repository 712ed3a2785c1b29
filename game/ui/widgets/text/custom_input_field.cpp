/*
 * Applies the emoji field's character check to this field too, by installing a forwarding function
 * as the validation callback on creation.
 */
#include "game/ui/widgets/text/custom_input_field.h"

#include "game/ui/widgets/text/emoji_input_field.h"

namespace Zarn::CustomUI {

char16_t CustomInputField::MyOnValidateInput(const std::u16string& text, int index, char16_t added) {
    return EmojiUI::EmojiInputField::MyOnValidateInput(text, index, added);
}

void CustomInputField::OnObjectCreated() {
    InputField::OnObjectCreated();
    onValidateInput = &CustomInputField::MyOnValidateInput;
}

} // namespace Zarn::CustomUI
