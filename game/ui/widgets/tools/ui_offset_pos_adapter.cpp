/*
 * Picks an offset by screen aspect, multiplies it by the neighbouring scale adapter's factor and
 * adds it to the anchored position.
 */
#include "game/ui/widgets/tools/ui_offset_pos_adapter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/layout/screen_aspect_adapter.h"
#include "game/ui/widgets/tools/aspect_bands.h"
#include "game/ui/widgets/tools/ui_offset_scale_adapter.h"

namespace Zarn {

void UIOffsetPosAdapter::OnFirstFrame() {
    // Both references must be fetched before Refresh uses them.
    rect = GetComponent<engine::RectTransform>();
    _offsetScaleAdapter = GetComponent<UIOffsetScaleAdapter>();
    Refresh();
}

void UIOffsetPosAdapter::Refresh() {
    if (engine::RectTransform* own = rect.Get())
        own->SetAnchoredPosition(own->GetAnchoredPosition() + GetOffset() * GetScale());
}

engine::Vector2 UIOffsetPosAdapter::GetOffset() const {
    return GetOffset(ScreenAspectAdapter::Aspect());
}

engine::Vector2 UIOffsetPosAdapter::GetOffset(float aspect) const {
    // With thresholds {1.5, 2.0}, an aspect of 1.5 takes the second of three offsets.
    return AspectBands::Pick(splitAspects, offsets, aspect, engine::Vector2{0, 0});
}

float UIOffsetPosAdapter::GetScale() const {
    const UIOffsetScaleAdapter* scale = _offsetScaleAdapter.Get();
    // Reads the band factor, not the transform's scale, so it doesn't matter which adapter runs
    // first.
    return scale ? scale->GetScale() : 1.0f;
}

} // namespace Zarn
