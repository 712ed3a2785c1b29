/*
 * Binds a dropdown to the model in two parts: one binding carries the selected index both ways,
 * the other rebuilds the options from a list property. The model's number goes through
 * `ApplyNewValue` into the control, and the control's change event comes back through `ApplyVal`
 * to `SetValue`, with `_echo` telling the two directions apart. For the options, `Bind` subscribes
 * to the property and a change reaches `Apply` directly or through the main thread dispatcher.
 */
#include "game/ui/binding/view_dropdown_bindings.h"

#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/main_thread_dispatcher.h"
#include "game/ui/binding/view_image_binding.h"

#include <cmath>

namespace Zarn {

void ViewDropdownBinding::OnEdited() {
    NumericBinding::OnEdited();
    Utils::FindOnSelf(*this, Dropdown);
}

void ViewDropdownBinding::OnObjectCreated() {
    NumericBinding::OnObjectCreated();
    if (Dropdown)
        Dropdown->OnValueChanged().Add({this, &ViewDropdownBinding::ApplyVal});
}

void ViewDropdownBinding::OnObjectDestroyed() {
    NumericBinding::OnObjectDestroyed();
    if (Dropdown)
        Dropdown->OnValueChanged().Remove({this, &ViewDropdownBinding::ApplyVal});
}

void ViewDropdownBinding::ApplyNewValue(double value) {
    Val = value;
    if (!Dropdown)
        return;
    // The write can raise the change event, which lands in `ApplyVal`; without the flag a model
    // value of 2.7 would be written back as 2.
    _echo = true;
    // Converting NaN or infinity to int is undefined, so these select index 0; 2.7 gives 2 and
    // -0.5 gives 0.
    Dropdown->SetValue(std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0);
    _echo = false;
}

void ViewDropdownBinding::ApplyVal(int index) {
    if (!_echo)
        SetValue(index);
}

void ViewDropdownOptionBinding::Bind() {
    _property = FillProperty<Property<std::vector<OptionData>>>(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    if (_property.Get() != nullptr)
        _property->OnChange.Add(ChangeListener());
}

void ViewDropdownOptionBinding::Unbind() {
    if (_property.Get() != nullptr)
        _property->OnChange.Remove(ChangeListener());
    // A dispatched call still waiting then does nothing, as it tests `_property` before applying.
    _property = {};
}

void ViewDropdownOptionBinding::OnChange(bool forceChange) {
    if ((IgnoreChanges && !forceChange) || _property.Get() == nullptr)
        return;
    if (!NeedDispatchToMainThread) {
        Apply(_property->Value);
        return;
    }
    // The list of the moment the call runs, not of the change.
    const engine::Ref<BaseBinding> self(this);
    // `self` is tested before any member is touched, because the binding may be destroyed or
    // unbound before the call runs.
    MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate([this, self] {
                                                   if (self && _property.Get() != nullptr)
                                                       Apply(_property->Value);
                                               }),
                                               true);
}

void ViewDropdownOptionBinding::OnEdited() {
    SingleBinding::OnEdited();
    Utils::FindOnSelf(*this, Dropdown);
}

void ViewDropdownOptionBinding::Apply(const std::vector<OptionData>& options) {
    if (!Dropdown)
        return;
    std::vector<engine::Dropdown::OptionData> shown;
    shown.reserve(options.size());
    for (const OptionData& option : options) {
        std::shared_ptr<engine::Sprite> sprite;
        // Without a sprite name or an installed loader the entry is still added with its text, so
        // option indices keep matching the model's list.
        if (!option.Sprite.empty() && ViewImageBinding::SpriteLoader)
            sprite = ViewImageBinding::SpriteLoader(option.Sprite, AssetBundleName);
        shown.push_back({option.Text, std::move(sprite)});
    }
    Dropdown->options = std::move(shown);
    Dropdown->RefreshShownValue();
}

} // namespace Zarn
