/*
 * Turns one property into display text. The first change localises the format; that change and
 * later ones put the property's value into it, apply the letter-case or custom modifier and hand
 * the result to ApplyNewValue through the main-thread helper. The localised format is kept, so the
 * text function has to be installed before the first change, or the keys stay as written.
 */
#include "game/ui/binding/text_binding.h"

#include "engine/base/formatter.h"
#include "engine/base/number_parse.h"
#include "game/core/text/number_text.h"

#include <array>
#include <cctype>

namespace Zarn {

// The language manager's lookup by key, installed at launch with the other global loaders.
TextFunction TextBinding::I18NModifier;

// Copies plain text up to a '$', then takes what lies before the next '$' as a key and goes on
// after it. With "ok" mapped to "Yes", "$ok$: {0} $$" becomes "Yes: {0} $".
std::string TextBinding::LocalizeFormat(std::string_view text, const TextFunction& function) {
    std::string result;
    std::size_t position = 0;
    while (true) {
        const std::size_t open = text.find('$', position);
        if (open == std::string_view::npos) {
            result.append(text.substr(position));
            return result;
        }
        result.append(text.substr(position, open - position));
        const std::size_t close = text.find('$', open + 1);
        if (close == std::string_view::npos)
            return result;
        if (close == open + 1) {
            result.push_back('$');
        } else {
            const std::string key(text.substr(open + 1, close - open - 1));
            result.append(function ? function(key) : key);
        }
        position = close + 1;
    }
}

std::string TextBinding::ModifierText(TextModifier modifier, std::string value, const TextFunction& custom) {
    switch (modifier) {
    case TextModifier::ToUppercase:
        // The standard toupper is undefined for negative values other than EOF, hence the cast
        // through unsigned char.
        for (char& c : value)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return value;
    case TextModifier::ToLowercase:
        for (char& c : value)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return value;
    case TextModifier::Custom:
        return custom ? custom(value) : value;
    default:
        return value;
    }
}

void TextBinding::Bind() {
    _property = FillTextProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void TextBinding::Unbind() {
    Unsubscribe(_property);
}

engine::Value TextBinding::GetRawValue() const {
    return GetTextValue(_property.Get());
}

void TextBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    // Localised once for the life of the component: a language change takes a new page.
    if (!_localizedFormat)
        _localizedFormat = LocalizeFormat(Format, I18NModifier);
    const std::array<engine::Value, 1> values{GetRawValue()};
    // The modifier runs on the composed text, so it also changes the words of the format: "Gold:
    // {0}" with 5 and ToUppercase gives "GOLD: 5".
    std::string text = ModifierText(Modifier, NumberText::Compose(*_localizedFormat, values), CustomModifier);
    ApplyOnMainThread([this, text = std::move(text)] { ApplyNewValue(text); });
}

void TextBinding::OnEdited() {
    // Unlike in the base class, an empty path is not reported, since a plain label has none.
    if (Path.empty())
        return;
    Path = std::string(engine::NumberParse::Trim(Path));
    if (ProcessedPath.empty() && Path.find('.') == std::string::npos)
        ProcessedPath = ProcessedName(Path);
}

void TextBinding::SetValue(const std::string& text) {
    WriteBack([&] { SetTextValue(_property.Get(), text); });
}

} // namespace Zarn
