#pragma once

#include "engine/math/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

/// Clips everything below it to its rectangle, without a stencil and without breaking
/// batches of graphics that share it. Graphics wholly outside are not drawn and not hit.
/// Nested rectangle masks clip to their overlap.
class RectMask2D : public UIBehaviour {
public:
    /// Shrinks the clip rectangle inwards: left, bottom, right, top.
    Vector4 padding;

    /// The clip rectangle in local space.
    Rect GetClipRect() const;
};

} // namespace engine
