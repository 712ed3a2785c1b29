#pragma once

#include "game/ui/binding/model_view.h"
#include "game/ui/binding/single_binding.h"

namespace Zarn {

/// A binding to a property of exactly one value type (a typed property counts as its value
/// type), with the value it shows while unbound. The colour and vector bindings are this.
template <typename T>
class ValueTypeBinding : public SingleBinding {
public:
    void Bind() override {
        std::string path = Path;
        Zarn::ModelView* modelView = GetModelView(path);
        if (modelView == nullptr)
            return;
        _property = dynamic_cast<Property<T>*>(modelView->FindProperty(path, ProcessedPath));
        IsPropertyFound = _property.Get() != nullptr;
        if (_property.Get() != nullptr)
            _property->OnChange.Add(ChangeListener());
    }
    void Unbind() override {
        if (_property.Get() != nullptr)
            _property->OnChange.Remove(ChangeListener());
        _property = {};
    }
    void OnChange(bool forceChange) override {
        if (IgnoreChanges && !forceChange)
            return;
        ApplyOnMainThread([this, value = GetValue()] { ApplyNewValue(value); });
    }

    T GetValue() const { return _property.Get() != nullptr ? _property->Value : UnboundValue(); }
    /// Writes a value from the control into the model; the change does not come back.
    void SetValue(T value) {
        if (_property.Get() == nullptr)
            return;
        this->WriteBack([&] { _property->SetValue(value, false); });
    }

protected:
    virtual T UnboundValue() const { return T{}; }
    virtual void ApplyNewValue(T value) = 0;

private:
    BoundMember<Property<T>> _property;
};

} // namespace Zarn
