#pragma once

#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>

namespace engine {

/// Sizes its own rectangle to what its content asks for (a text's preferred width, a
/// group's total), per axis: left alone, the minimum or the preferred size.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    using Axis = RectTransform::Axis;
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode GetHorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void HandleSelfFittingAlongAxis(Axis axis);
    void SetDirty();

    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override;
    void OnRectTransformDimensionsChange() override;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
