#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/polling_bindings.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"

#include <string>

namespace Zarn {

// Bindings that put a model value onto one property of a control: its anchored position, size,
// rotation, scale, fill, place along its parent, transparency, or a picture named by a format.

/// A 2D value as the rectangle's anchored position; the view reports it back when polled.
class ViewAnchorPosBinding : public PollingVector2Binding {
public:
    engine::Ref<engine::RectTransform> myRect;

protected:
    engine::Vector2 GetValue() override;
    void ApplyNewPollingValue(engine::Vector2 value) override;
};

/// A 2D value as the rectangle's size; before layout the size delta is reported.
class ViewRectSizeBinding : public PollingVector2Binding {
public:
    void OnEdited() override;

protected:
    engine::Vector2 GetValue() override;
    void ApplyNewPollingValue(engine::Vector2 value) override;

private:
    engine::Ref<engine::RectTransform> _rect;
};

/// A 3D value as the object's local Euler angles.
class ViewLocalEulerAnglesBinding : public PollingVector3Binding {
protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// A 3D value as the local scale; beside an image binding, unless `changeScale`, the image is
/// sized by x of the value instead, so that its picture stays sharp.
class ViewLocalScaleBinding : public Vector3Binding {
public:
    bool changeScale = false;

protected:
    void ApplyNewValue(engine::Vector3 value) override;
};

/// A number within [`Min`, `Max`] as an image's fill; the image becomes a filled one.
class ViewFillAmountBinding : public CustomBoundsNumericBinding {
public:
    void OnEdited() override;

protected:
    void ApplyNewCustomBoundsValue(double fraction) override;

private:
    engine::Ref<engine::UIImage> _img;
};

/// A rate from 0 to 1 as the place along the parent's vertical middle, from its left edge to its
/// right edge.
class ViewPositionRateBinding : public NumericBinding {
public:
    engine::Ref<engine::RectTransform> rect;

    void OnEdited() override;

protected:
    void ApplyNewValue(double value) override;
};

/// A float as the transparency of the canvas group and of the graphic, whichever are there.
class ViewSimpleAplhaBinding : public SingleBinding {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Graphic> graphic;

    void OnEdited() override;
    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;
    /// 1 while unbound.
    float GetValue() const { return _property.Get() != nullptr ? _property->Value : 1.0f; }

private:
    void Apply(float alpha);

    BoundMember<Property<float>> _property;
};

/// The sprite named by `Format` with the value as its argument.
class ViewFormatImageBinding : public ViewImageBinding {
public:
    std::string Format = "{0}";

protected:
    void ApplyNewValue(std::string text) override;
};

/// The texture named by `Format` with the value as its argument.
class ViewFormatRawImageBinding : public ViewRawImageBinding {
public:
    std::string Format = "{0}";

protected:
    void ApplyNewValue(std::string text) override;
};

} // namespace Zarn
