#pragma once

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/property.h"

#include <functional>
#include <string>

namespace Zarn {

class ModelView;

/// What an item model view and a page tell a binding when its context changed.
class IBinding {
public:
    virtual ~IBinding();
    virtual void OnContextChange() = 0;
};

/// The base of every binding: a component on a control that names members of the nearest model
/// view's context by path. It binds on its first frame (or when an item model view gives it a
/// context), stays subscribed while hidden or disabled, and unbinds when destroyed. A path with
/// a leading '/' resolves one model view further up for each mark.
class BaseBinding : public engine::Component, public IBinding {
public:
    bool Binded = false;
    /// Apply changes through the main-thread dispatcher, for properties set from other threads.
    bool NeedDispatchToMainThread = false;
    /// Set while the binding writes its own property, so that its own notice is not applied back.
    bool IgnoreChanges = false;
    bool IsModeViewFound = false;
    bool IsPropertyFound = false;
    /// The model view paths are resolved against; found on the first bind unless the template
    /// or an item model view set it.
    engine::Ref<Zarn::ModelView> ModelView;

    void OnContextChange() final;
    /// Unbind, bind and show the current value.
    void Rebind();

    virtual void Bind() = 0;
    virtual void Unbind() = 0;
    virtual void OnChange(bool forceChange);

    /// The property the path names when it is of class T (a typed property counts as its
    /// generic form); another class is reported and gives none.
    template <typename T>
    T* FillProperty(const std::string& path, const std::string& processedPath);

protected:
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;

    /// The model view for a path: `ModelView` (the nearest one, unless set), then one level up for
    /// each leading '/', which is taken off the path.
    Zarn::ModelView* GetModelView(std::string& path);

    /// A property whose value shows as text: a string or a number.
    PropertyBase* FillTextProperties(const std::string& path, const std::string& processedPath);
    /// A property holding a number.
    PropertyBase* FillNumericProperties(const std::string& path, const std::string& processedPath);

public:
    /// The value as a string or a number of its own type; none for other kinds and for null.
    static engine::Value GetTextValue(const PropertyBase* property);
    /// Parses the text into the property's own type; text that does not parse changes nothing.
    static void SetTextValue(PropertyBase* property, const std::string& val);
    static double GetNumericValue(const PropertyBase* property);
    /// Converts to the property's own type, truncating toward zero for integers.
    static void SetNumericValue(PropertyBase* property, double val);

    static bool IsTextLike(const PropertyBase* property);
    static bool IsNumeric(const PropertyBase* property);

protected:
    /// This binding's change listener; equal each time it is made, so it unsubscribes too.
    NotifyPropertyChanged ChangeListener() { return NotifyPropertyChanged(this, &BaseBinding::OnChange); }
    void Subscribe(PropertyBase* property);
    /// Unsubscribes and forgets the property.
    void Unsubscribe(BoundMember<PropertyBase>& property);
    /// Runs the control update at once, or through the main-thread dispatcher when
    /// `NeedDispatchToMainThread` is set; a queued update is dropped if the binding is gone by then.
    void ApplyOnMainThread(std::function<void()> apply);
    /// A write from the control into the model, with `IgnoreChanges` set around it so that its
    /// own notice does not come back to the control (also when the write fails).
    template <typename Write>
    void WriteBack(Write&& write) {
        IgnoreChanges = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{IgnoreChanges};
        write();
    }

private:
    PropertyBase* FindPropertyFor(const std::string& path, const std::string& processedPath);
    void ReportWrongClass(const std::string& message);
};

template <typename T>
T* BaseBinding::FillProperty(const std::string& path, const std::string& processedPath) {
    PropertyBase* found = FindPropertyFor(path, processedPath);
    if (found == nullptr)
        return nullptr;
    if (T* typed = dynamic_cast<T*>(found))
        return typed;
    ReportWrongClass("path : " + path + " , processedPath : " + processedPath + " " + found->ClassName() +
                     " Property Found But Not UIBinding Property " + property_detail::ValueTypeName(typeid(T)));
    return nullptr;
}

} // namespace Zarn
