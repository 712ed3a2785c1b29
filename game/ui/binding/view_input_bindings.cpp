/*
 * Keeps an input field and a toggle in step with model properties in both directions. Model values
 * enter through `ApplyNewValue`, which writes the control with `_echo` raised; the control's
 * events come back through `ApplyVal`, which drops them while that flag is up. Handlers are added
 * on creation and removed on destruction with the same object and method, so that the removal
 * matches what was added.
 */
#include "game/ui/binding/view_input_bindings.h"

#include "game/ui/binding/binding_utils.h"

namespace Zarn {
namespace {

// Writes into the control with the echo flag up, so that the change event the write raises is
// not taken for the player's.
template <typename Write>
void WriteQuietly(bool& echo, Write&& write) {
    echo = true;
    // Lowering the flag in a destructor covers an exception from `write` too; a flag left up would
    // silence the player's later edits.
    struct Lower {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{echo};
    write();
}

} // namespace

void ViewInputBinding::OnEdited() {
    TextBinding::OnEdited();
    Utils::FindOnSelf(*this, Input);
}

void ViewInputBinding::OnObjectCreated() {
    TextBinding::OnObjectCreated();
    // `Source` is virtual, so a derived binding chooses which event stores the text; it must name
    // the same event here and on removal.
    if (Input)
        Source(*Input).Add({this, &ViewInputBinding::ApplyVal});
}

void ViewInputBinding::OnObjectDestroyed() {
    TextBinding::OnObjectDestroyed();
    if (Input)
        Source(*Input).Remove({this, &ViewInputBinding::ApplyVal});
}

void ViewInputBinding::ApplyNewValue(std::string text) {
    if (Input)
        WriteQuietly(_echo, [&] { Input->SetText(text); });
}

void ViewInputBinding::ApplyVal(const std::string& text) {
    if (!_echo)
        SetValue(text);
}

void ViewToggleBinding::OnEdited() {
    BooleanBinding::OnEdited();
    Utils::FindOnSelf(*this, Toggle);
}

void ViewToggleBinding::OnObjectCreated() {
    BooleanBinding::OnObjectCreated();
    if (Toggle)
        Toggle->OnValueChanged().Add({this, &ViewToggleBinding::ApplyVal});
}

void ViewToggleBinding::OnObjectDestroyed() {
    BooleanBinding::OnObjectDestroyed();
    if (Toggle)
        Toggle->OnValueChanged().Remove({this, &ViewToggleBinding::ApplyVal});
}

void ViewToggleBinding::ApplyNewValue(bool value) {
    if (Toggle && !IgnoreChanges)
        WriteQuietly(_echo, [&] { Toggle->SetIsOn(value); });
}

void ViewToggleBinding::ApplyVal(bool isOn) {
    if (!_echo)
        WriteBack([&] { ApplyInputValue(isOn); });
}

} // namespace Zarn
