#pragma once

#include "game/ui/binding/single_binding.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// How a text binding changes the text it made.
enum class TextModifier : std::int32_t { None = 0, ToUppercase = 1, ToLowercase = 2, Custom = 255 };

using TextFunction = std::function<std::string(const std::string&)>;

/// Shows one property through a display format: "{0}" and the composite format's items take the
/// value, and a word between two '$' is a language key, looked up once, on the first change, by
/// the text function that start-up installs. With no path it is a localised label.
class TextBinding : public SingleBinding {
public:
    /// Applied to every key; keys show as written while none is installed.
    static TextFunction I18NModifier;

    /// Set by code; used when `Modifier` is `Custom`.
    TextFunction CustomModifier;
    std::string Format = "{0}";
    TextModifier Modifier = TextModifier::None;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;
    void OnEdited() override;

    /// Parses the text into the property's own type; the change does not come back.
    void SetValue(const std::string& text);
    /// The string, or the number as its own type; none while unbound.
    engine::Value GetRawValue() const;

    /// Keys between '$' replaced by `function` (or left as written without one); "$$" is one
    /// '$', and an unmatched '$' drops the rest of the text.
    static std::string LocalizeFormat(std::string_view text, const TextFunction& function);
    static std::string ModifierText(TextModifier modifier, std::string value, const TextFunction& custom);

protected:
    virtual void ApplyNewValue(std::string text) = 0;

private:
    std::optional<std::string> _localizedFormat;
    BoundMember<PropertyBase> _property;
};

} // namespace Zarn
