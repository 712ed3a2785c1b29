#pragma once

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/ui/binding/binding_direction.h"
#include "game/ui/binding/binding_utils.h"
#include "game/ui/binding/main_thread_dispatcher.h"
#include "game/ui/binding/single_binding.h"

namespace Zarn {

template <typename T, typename V = void>
class GenericBinding;

/// A binding to one property of value type T: each change is read at once and handed to
/// `ApplyNewValue`, directly or through the main-thread dispatcher. `SetValue` writes an edited
/// control back without the change coming back to the control, unless a listener forces it.
template <typename T>
class GenericBinding<T, void> : public SingleBinding {
public:
    void Bind() override {
        _property = FillProperty<Property<T>>(Path, ProcessedPath);
        IsPropertyFound = _property.Get() != nullptr;
        if (_property.Get() != nullptr)
            _property->OnChange.Add(this->ChangeListener());
    }
    void Unbind() override {
        if (_property.Get() == nullptr)
            return;
        _property->OnChange.Remove(this->ChangeListener());
        _property = {};
    }

    T GetValue() const { return _property.Get() != nullptr ? _property->Value : property_detail::Zero<T>(); }

    void SetValue(T val) {
        if (_property.Get() == nullptr)
            return;
        this->WriteBack([&] { _property->SetValue(std::move(val), false); });
    }

    void OnChange(bool forceChange) override {
        if (IgnoreChanges && !forceChange)
            return;
        // The value of the moment of the change, even when the update is queued.
        this->ApplyOnMainThread([this, value = GetValue()] { ApplyNewValue(value); });
    }

protected:
    virtual void ApplyNewValue(T val) = 0;

private:
    BoundMember<Property<T>> _property;
};

/// A binding to two properties, T at `Path1` and V at `Path2`. Changes of either always reach
/// `ApplyNewValue` through the main-thread dispatcher; a path that did not resolve gives its
/// type's zero and leaves `IsPropertyFound` false.
template <typename T, typename V>
class GenericBinding : public BaseBinding {
public:
    std::string Path1;
    std::string ProcessedPath1;
    std::string Path2;
    std::string ProcessedPath2;

    void Bind() override {
        IsPropertyFound = true;
        _property1 = FillProperty<Property<T>>(Path1, ProcessedPath1);
        if (_property1.Get() != nullptr)
            _property1->OnChange.Add(this->ChangeListener());
        else
            IsPropertyFound = false;
        _property2 = FillProperty<Property<V>>(Path2, ProcessedPath2);
        if (_property2.Get() != nullptr)
            _property2->OnChange.Add(this->ChangeListener());
        else
            IsPropertyFound = false;
    }
    void Unbind() override {
        if (_property1.Get() != nullptr)
            _property1->OnChange.Remove(this->ChangeListener());
        if (_property2.Get() != nullptr)
            _property2->OnChange.Remove(this->ChangeListener());
        _property1 = {};
        _property2 = {};
    }

    void OnChange(bool forceChange) override {
        if (IgnoreChanges && !forceChange)
            return;
        T first = _property1.Get() != nullptr ? _property1->Value : property_detail::Zero<T>();
        V second = _property2.Get() != nullptr ? _property2->Value : property_detail::Zero<V>();
        const engine::Ref<BaseBinding> self(this);
        MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate([this, self, first, second] {
                                                       if (self)
                                                           ApplyNewValue(first, second);
                                                   }),
                                                   true);
    }

    virtual void OnEdited() {
        Path1 = std::string(engine::NumberParse::Trim(Path1));
        Path2 = std::string(engine::NumberParse::Trim(Path2));
        if (Path1.empty())
            engine::Log::Error("Path1 Is Null \n" + Utils::GetDisplayHierarchy(&GetTransform()));
        else if (ProcessedPath1.empty() && Path1.find('.') == std::string::npos)
            ProcessedPath1 = "_private" + Path1 + "Property";
        if (Path2.empty())
            engine::Log::Error("Path2 Is Null \n" + Utils::GetDisplayHierarchy(&GetTransform()));
        else if (ProcessedPath2.empty() && Path2.find('.') == std::string::npos)
            ProcessedPath2 = "_private" + Path2 + "Property";
    }

protected:
    void OnObjectCreated() override { OnEdited(); }
    virtual void ApplyNewValue(T val1, V val2) = 0;

private:
    BoundMember<Property<T>> _property1;
    BoundMember<Property<V>> _property2;
};

} // namespace Zarn
