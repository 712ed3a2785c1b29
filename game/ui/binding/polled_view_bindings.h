#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/ui/binding/polling_bindings.h"

namespace Zarn {

/// Its object's position, world or local; a write is the value times `Scale` plus `Offset`.
class PositionBinding : public PollingVector3Binding {
public:
    engine::Vector3 Offset;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    engine::Space Space = engine::Space::World;

protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// Its object's local position; a write is the value times `Scale` plus `Offset`.
class LocalPositionBinding : public PollingVector3Binding {
public:
    engine::Vector3 Offset;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// Its object's Euler angles, world or local.
class RotationBinding : public PollingVector3Binding {
public:
    engine::Space Space = engine::Space::World;

protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// Its object's local Euler angles.
class LocalRotationBinding : public PollingVector3Binding {
protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// Its object's local scale; a write is the value times `Scale`.
class ScaleBinding : public PollingVector3Binding {
public:
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

protected:
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;
};

/// Its own rectangle's size as (width, height, 0).
class RectTransformSizeBinding : public PollingVector3Binding {
protected:
    void OnObjectCreated() override;
    engine::Vector3 GetValue() override;
    void ApplyNewPollingValue(engine::Vector3 value) override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// A scroll view's normalised position along one axis.
class ViewScrollRectNormalizedPositionBinding : public PollingNumericBinding {
public:
    bool Horizontal = true;
    engine::Ref<engine::ScrollRect> ScrollRect;

    void OnEdited() override;

protected:
    double GetValue() override;
    void ApplyNewPollingValue(double value) override;
};

/// A slider's value as a fraction of [`Min`, `Max`].
class ViewSliderBinding : public PollingCustomBoundsNumericBinding {
public:
    engine::Ref<engine::Slider> Slider;

    void OnEdited() override;

protected:
    double GetValue() override;
    void ApplyNewPollingCustomBoundsValue(double fraction) override;
};

} // namespace Zarn
