#pragma once

#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

/// Sizes an object asks of the layout group above it, overriding what its graphics report:
/// each value below 0 leaves the say to the object's other elements. With `IgnoreLayout` the
/// group leaves the object where it is. Changing a value marks the layout for rebuilding.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(_ignoreLayout, value); }

    float MinWidth() const override { return _minWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int value) { Set(_layoutPriority, value); }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    /// Marks the layout this element belongs to for the next canvas update.
    void SetDirty();

    template <typename T>
    void Set(T& field, T value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
