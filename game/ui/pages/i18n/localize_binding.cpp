/*
 * Puts localized texts on labels. The simple bindings build their text once, when the object is
 * created: LocalizedText looks up Format and applies the modifiers, and ApplyNewValue of the
 * concrete class writes the result. The index binding follows a property instead, subscribing in
 * Bind, and on each change uses the property's value to pick one of several formats.
 */
#include "game/ui/pages/i18n/localize_binding.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/binding/binding_utils.h"

#include <cmath>

namespace Zarn {

std::string LocalizeBinding::LocalizedText() const {
    return TextBinding::ModifierText(Modifier, TextBinding::LocalizeFormat(Format, TextBinding::I18NModifier),
                                     CustomModifier);
}

void LocalizeBinding::OnObjectCreated() {
    ApplyNewValue(LocalizedText());
}

void ViewLocalizeBinding::OnObjectCreated() {
    // The label must be found before the base method runs, because that method already calls
    // ApplyNewValue, which drops the text when there is no label.
    Utils::FindOnSelf(*this, Label);
    LocalizeBinding::OnObjectCreated();
}

void ViewLocalizeBinding::ApplyNewValue(const std::string& text) {
    if (Label)
        Label->SetText(text);
}

void ViewLocalizeParamsBinding::OnObjectCreated() {
    Utils::FindOnSelf(*this, Label);
    LocalizeBinding::OnObjectCreated();
}

void ViewLocalizeParamsBinding::ApplyNewValue(const std::string& text) {
    if (!Label)
        return;
    // The parameters go in after localization, so the placeholders belong to the translated text:
    // "Level {0}" with a first parameter of 5 shows "Level 5".
    const std::vector<engine::Value> args(Params.begin(), Params.end());
    Label->SetText(engine::Formatter::Format(text, args));
}

void ViewLocalizeIndexBinding::OnEdited() {
    if (!Path.empty()) {
        Path = std::string(engine::NumberParse::Trim(Path));
        // Only a path without a dot gets a processed name; for a dotted one ProcessedPath is left
        // as it was.
        if (Path.find('.') == std::string::npos)
            ProcessedPath = ProcessedName(Path);
    }
    Utils::FindOnSelf(*this, Label);
}

void ViewLocalizeIndexBinding::Bind() {
    _property = FillTextProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void ViewLocalizeIndexBinding::Unbind() {
    Unsubscribe(_property);
}

void ViewLocalizeIndexBinding::OnChange(bool forceChange) {
    // A forced change goes through even while changes are being ignored.
    if (IgnoreChanges && !forceChange)
        return;
    const engine::Value value = GetTextValue(_property.Get());
    // A property without a value keeps this 0 and so shows the first format.
    std::int32_t index = 0;
    if (const auto text = value.TryGet<std::string>()) {
        const auto parsed = engine::NumberParse::TryParseInt32(*text);
        if (!parsed)
            throw engine::FormatError("'" + *text + "' is not an index");
        index = *parsed;
    } else if (!value.IsNone()) {
        // Fractions round to the nearest index, halves away from zero: 1.4 gives 1 and 1.5 gives
        // 2.
        index = static_cast<std::int32_t>(std::lround(value.ToDouble()));
    }
    // The check comes after rounding and covers parsed texts too. An index out of range is logged
    // with the object's place in the hierarchy, and the label keeps its former text.
    if (index < 0 || index >= static_cast<std::int32_t>(Formats.size())) {
        engine::Log::Error(
            engine::Formatter::Format("<color=#FF0000>index:{0} 超出了预设值长度 length:{1}</color>",
                                      std::vector<engine::Value>{index, static_cast<std::int32_t>(Formats.size())}) +
            " " + Utils::GetDisplayHierarchy(&GetTransform()));
        return;
    }
    ApplyNewValue(TextBinding::ModifierText(
        Modifier, TextBinding::LocalizeFormat(Formats[static_cast<std::size_t>(index)], TextBinding::I18NModifier),
        {}));
}

void ViewLocalizeIndexBinding::SetValue(const std::string& text) {
    WriteBack([&] { SetTextValue(_property.Get(), text); });
}

void ViewLocalizeIndexBinding::ApplyNewValue(const std::string& text) {
    if (Label)
        Label->SetText(text);
}

} // namespace Zarn
