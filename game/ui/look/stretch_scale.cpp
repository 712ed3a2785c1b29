/*
 * Helpers that pick out fully stretched parts and scale them without uncovering their parent.
 */
#include "game/ui/look/stretch_scale.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Zarn {

const engine::RectTransform* StretchedParent(const engine::RectTransform* rect) {
    if (rect == nullptr || rect->GetAnchorMin() != engine::Vector2{0.0f, 0.0f} ||
        rect->GetAnchorMax() != engine::Vector2{1.0f, 1.0f})
        return nullptr;
    return rect->GetParentRect();
}

void ScaleCovering(engine::RectTransform& rect, float scale, engine::Vector2 room) {
    rect.GetTransform().SetLocalScale({scale, scale, 1.0f});
    // The size delta adds to the parent's size: room 1440 at scale 0.75 gives 480, and 1920 × 0.75
    // is 1440 again. The scale must not be 0.
    rect.SetSizeDelta({room.x / scale - room.x, room.y / scale - room.y});
}

} // namespace Zarn
