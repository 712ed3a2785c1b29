#pragma once

#include "engine/ui/layout_element_interfaces.h"
#include "engine/ui/ui_behaviour.h"

#include <cstdint>

namespace engine {

/// Keeps its own rectangle at `aspectRatio` (width over height): one side follows the
/// other, or the rectangle fits inside or envelops its parent, centred.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode : std::uint8_t {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);
    float GetAspectRatio() const { return _aspectRatio; }
    /// Kept above a thousandth.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void UpdateRect();
    void SetDirty();

    void OnEnabled() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetDirty(); }

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
};

} // namespace engine
