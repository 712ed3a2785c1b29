#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

#include <cstdint>

namespace Zarn {

enum class ProgressBarDirection : std::int32_t { Horizontal = 0, Vertival = 1 };

/// A bar that shows a fraction from 0 to 1. The base only keeps the value; each bar shows it.
class AbstractProgressBar : public engine::Component {
public:
    ProgressBarDirection Direction = ProgressBarDirection::Horizontal;

    float GetValue() const { return _value; }
    virtual void SetValue(float value);

protected:
    float _value = 0.0f;
};

/// Shows the fraction as the fill amount of a filled image; any other image is left alone.
class FillAmountProgressBar : public AbstractProgressBar {
public:
    engine::Ref<engine::UIImage> Image;

    void SetValue(float value) override;
    void OnEdited();

protected:
    void OnObjectCreated() override;
};

/// Shows the fraction by moving its rectangle's anchors: a horizontal bar grows from the
/// parent's left edge, a vertical one down from its upper edge, which stays where it was.
class AnchorProgressBar : public AbstractProgressBar {
public:
    engine::Ref<engine::RectTransform> RectTransform;

    void SetValue(float value) override;
    void OnEdited();

protected:
    void OnObjectCreated() override;

private:
    engine::Vector2 _anchorMax;
    engine::Vector2 _anchorMin;
};

} // namespace Zarn
