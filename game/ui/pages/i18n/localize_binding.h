#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/single_binding.h"
#include "game/ui/binding/text_binding.h"

#include <string>
#include <vector>

namespace Zarn {

/// A fixed text of a template in the current language: its keys between '$' signs are looked up
/// once, when the object is made. A change of language reloads the scene, which makes it again.
class LocalizeBinding : public engine::Component {
public:
    TextFunction CustomModifier;
    std::string Format;
    TextModifier Modifier = TextModifier::None;

    /// The format with its keys looked up and the modifier applied.
    std::string LocalizedText() const;

protected:
    void OnObjectCreated() override;
    virtual void ApplyNewValue(const std::string& text) = 0;
};

/// Writes the localised text into its label.
class ViewLocalizeBinding : public LocalizeBinding {
public:
    engine::Ref<engine::Text> Label;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(const std::string& text) override;
};

/// Writes the localised text with `Params` put in as written ("{0}" is the first).
class ViewLocalizeParamsBinding : public LocalizeBinding {
public:
    std::vector<std::string> Params;
    engine::Ref<engine::Text> Label;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(const std::string& text) override;
};

/// One of several fixed texts, picked by a bound number and localised at each change.
class ViewLocalizeIndexBinding : public SingleBinding {
public:
    engine::Ref<engine::Text> Label;
    std::vector<std::string> Formats;
    TextModifier Modifier = TextModifier::None;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;
    void OnEdited() override;
    void SetValue(const std::string& text);

protected:
    virtual void ApplyNewValue(const std::string& text);

private:
    BoundMember<PropertyBase> _property;
};

} // namespace Zarn
