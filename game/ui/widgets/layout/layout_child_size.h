#pragma once

#include "engine/ui/rect_transform.h"

namespace Zarn {

/// A child's size relative to its anchors times its local scale on one axis: what a child that
/// a group does not size takes up.
float ScaledSizeOnAxis(const engine::RectTransform& child, engine::RectTransform::Axis axis);
/// A rectangle's size relative to its anchors on one axis.
float SizeDeltaOnAxis(const engine::RectTransform& rect, engine::RectTransform::Axis axis);

} // namespace Zarn
