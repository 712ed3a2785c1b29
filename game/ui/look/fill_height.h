#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Zarn {

/// Lets a part laid out for a fixed height grow into a taller place. A page keeps its layout's
/// width on a squarer screen and gains height there; a part stretched over its parent is scaled
/// up as a whole until its layout's `height` fills the parent's, by no more than `maxScale`, and
/// is stretched to cover the parent still, so it shows less of a long strip but nothing smaller.
/// In a place no taller than `height` it stays at its own size.
class FillHeight : public engine::UIBehaviour {
public:
    /// The height the part is laid out for, in canvas units.
    float height = 0.0f;
    /// The most it is scaled up.
    float maxScale = 1.35f;

    /// The scale for a parent this high.
    float ScaleFor(float room) const;
    /// Scales the part for its parent's height now.
    void Fit();

protected:
    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    bool _fitting = false;
};

} // namespace Zarn
