#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace Zarn {

/// Scales a UI background to the smallest size at which it covers the whole canvas (or a
/// fixed area), keeping its proportions: on a wide phone the picture is cropped top and bottom
/// rather than leaving bars.
class ViewBackgroundSizeAdapter : public engine::Component {
public:
    void AdapteSize();
    /// The smallest scale at which `itemOriginalSize` covers `screenActiveSize`.
    static float CalcAdaptScale(engine::Vector2 screenActiveSize, engine::Vector2 itemOriginalSize);

    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 originalSize{1.0f, 1.0f};
    bool useFixedSize = false;
    engine::Vector2 fixedSize{1.0f, 1.0f};

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

} // namespace Zarn
