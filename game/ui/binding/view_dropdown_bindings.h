#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/dropdown.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/single_binding.h"

#include <string>
#include <vector>

namespace Zarn {

/// One entry of a dropdown model: a text and the name of its sprite, which may be empty.
class OptionData {
public:
    std::string Sprite;
    std::string Text;

    OptionData() = default;
    explicit OptionData(std::string text) : Text(std::move(text)) {}

    friend bool operator==(const OptionData&, const OptionData&) = default;
};

/// A dropdown's selection both ways: a number in the model is the selected index, truncated.
class ViewDropdownBinding : public NumericBinding {
public:
    engine::Ref<engine::Dropdown> Dropdown;
    /// The last model value shown.
    double Val = 0.0;

    void OnEdited() override;
    void ApplyVal(int index);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void ApplyNewValue(double value) override;

private:
    bool _echo = false;
};

/// Fills a dropdown's options from a property holding a list of `OptionData`; each change
/// replaces them all.
class ViewDropdownOptionBinding : public SingleBinding {
public:
    engine::Ref<engine::Dropdown> Dropdown;
    std::string AssetBundleName;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;
    void OnEdited() override;

private:
    void Apply(const std::vector<OptionData>& options);

    BoundMember<Property<std::vector<OptionData>>> _property;
};

} // namespace Zarn
