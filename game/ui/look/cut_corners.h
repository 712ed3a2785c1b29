#pragma once

#include "engine/math/vector.h"
#include "engine/ui/base_mesh_effect.h"

namespace Zarn {

/// The game's panel shape: a rectangle with its top-left and bottom-right corners cut at 45
/// degrees (either may be kept square, for a strip along a panel's edge), edged by a thin line. It reshapes the plain
/// rectangle of the graphic it sits on (an image without a sprite), so every panel, plate and button of a page draws
/// with the white texture and batches with its neighbours instead of needing a frame sprite per size.
class CutCorners : public engine::BaseMeshEffect {
public:
    /// The length the cut takes off each side of a corner, in canvas units.
    float cut = 16.0f;
    /// The edge line's width; 0 draws no line.
    float lineWidth = 2.0f;
    engine::Color lineColor{0.204f, 0.314f, 0.486f, 1.0f};
    bool cutTopLeft = true;
    bool cutBottomRight = true;
    /// Draws the edge line alone and leaves the inside clear: a frame laid over another element.
    /// The graphic's own colour then only fades the line, so it stays opaque for the line to show.
    bool hollow = false;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

} // namespace Zarn
