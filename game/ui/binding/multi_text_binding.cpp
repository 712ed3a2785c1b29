/*
 * Subscribes to one property per path and rebuilds the whole text from all of them on a change.
 * `Bind` fills the list that `GetRawValue` reads in the same order, and `OnChange` formats the
 * values and hands the text to `ApplyNewValue`.
 */
#include "game/ui/binding/multi_text_binding.h"

#include "engine/base/formatter.h"
#include "game/core/text/number_text.h"

namespace Zarn {

void MultiTextBinding::Bind() {
    IsPropertyFound = true;
    _properties.reserve(Paths.size());
    for (const std::string& path : Paths) {
        PropertyBase* property = FillTextProperties(path, {});
        if (property == nullptr) {
            // One missing path marks the whole binding as not found, yet the paths that do resolve
            // stay subscribed.
            IsPropertyFound = false;
            continue;
        }
        Subscribe(property);
        _properties.push_back(property);
    }
}

void MultiTextBinding::Unbind() {
    for (BoundMember<PropertyBase>& property : _properties)
        Unsubscribe(property);
    _properties.clear();
}

std::vector<engine::Value> MultiTextBinding::GetRawValue() const {
    std::vector<engine::Value> values;
    values.reserve(_properties.size());
    for (const BoundMember<PropertyBase>& property : _properties)
        values.push_back(GetTextValue(property.Get()));
    return values;
}

void MultiTextBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    if (!_localizedFormat)
        _localizedFormat = TextBinding::LocalizeFormat(Format, TextBinding::I18NModifier);
    std::string text =
        TextBinding::ModifierText(Modifier, NumberText::Compose(*_localizedFormat, GetRawValue()), CustomModifier);
    // The closure carries the finished string, so the properties are not read again when it runs.
    ApplyOnMainThread([this, text = std::move(text)] { ApplyNewValue(text); });
}

} // namespace Zarn
