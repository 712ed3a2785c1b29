#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/ui/binding/boolean_binding.h"
#include "game/ui/binding/text_binding.h"

#include <string>

namespace Zarn {

/// An input field both ways: the model's text is shown, and every edit of the player's is
/// parsed into the property's own type (text that does not parse is not stored).
class ViewInputBinding : public TextBinding {
public:
    engine::Ref<engine::InputField> Input;

    void OnEdited() override;
    void ApplyVal(const std::string& text);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void ApplyNewValue(std::string text) override;
    /// The field's event whose text the model takes.
    virtual engine::Event<const std::string&>& Source(engine::InputField& input) { return input.OnValueChanged(); }

private:
    bool _echo = false;
};

/// As `ViewInputBinding`, but the model takes the text only once the player ends the edit.
class ViewInputDelayBinding : public ViewInputBinding {
protected:
    engine::Event<const std::string&>& Source(engine::InputField& input) override { return input.OnEndEdit(); }
};

/// A toggle both ways; the player's switch is stored only by the `Boolean` check, turned round
/// by `Invert`.
class ViewToggleBinding : public BooleanBinding {
public:
    engine::Ref<engine::Toggle> Toggle;

    void OnEdited() override;
    void ApplyVal(bool isOn);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void ApplyNewValue(bool value) override;

private:
    bool _echo = false;
};

} // namespace Zarn
