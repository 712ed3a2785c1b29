/*
 * Multiplies the local scale by a factor chosen by screen aspect; the position adapter reads the
 * same factor through GetScale.
 */
#include "game/ui/widgets/tools/ui_offset_scale_adapter.h"

#include "engine/scene/transform.h"
#include "game/ui/widgets/layout/screen_aspect_adapter.h"
#include "game/ui/widgets/tools/aspect_bands.h"

namespace Zarn {

void UIOffsetScaleAdapter::Refresh() {
    GetTransform().SetLocalScale(GetTransform().GetLocalScale() * GetScale());
}

float UIOffsetScaleAdapter::GetScale() const {
    return GetScale(ScreenAspectAdapter::Aspect());
}

float UIOffsetScaleAdapter::GetScale(float aspect) const {
    // With threshold {1.6} and scales {0.8, 1}, an aspect of 1.33 gives 0.8.
    return AspectBands::Pick(splitAspects, scales, aspect, 1.0f);
}

} // namespace Zarn
