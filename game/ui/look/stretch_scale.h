#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}

namespace Zarn {

/// The parent's rect of a part stretched over the whole of it, or nullptr for a part anchored
/// any other way (only such parts are scaled to a screen by the page's fitting pieces).
const engine::RectTransform* StretchedParent(const engine::RectTransform* rect);

/// Scales a part stretched over a parent of size `room` by `scale`, and stretches it so that,
/// scaled, it still covers the parent.
void ScaleCovering(engine::RectTransform& rect, float scale, engine::Vector2 room);

} // namespace Zarn
