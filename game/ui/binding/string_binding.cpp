/*
 * Forwards one property as text: binding subscribes to it, a change is turned into a string, and
 * the result is applied through the main-thread helper.
 */
#include "game/ui/binding/string_binding.h"

#include "engine/base/formatter.h"

namespace Zarn {

void StringBinding::Bind() {
    _property = FillTextProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void StringBinding::Unbind() {
    Unsubscribe(_property);
}

engine::Value StringBinding::GetRawValue() const {
    const engine::Value value = GetTextValue(_property.Get());
    // None stays none, so OnChange can turn it into empty text.
    return value.IsNone() ? value : engine::Value(engine::Formatter::FormatValue(value, ""));
}

void StringBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    const engine::Value value = GetRawValue();
    std::string text = value.IsNone() ? std::string() : value.Get<std::string>();
    // The text moves into the closure, which therefore needs nothing from this call's stack.
    ApplyOnMainThread([this, text = std::move(text)] { ApplyNewValue(text); });
}

void StringBinding::SetValue(const std::string& text) {
    WriteBack([&] { SetTextValue(_property.Get(), text); });
}

} // namespace Zarn
