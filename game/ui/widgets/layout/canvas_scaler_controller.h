#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Tells the UI canvas's size in its own units, which backgrounds and paddings are laid out in.
/// The canvas keeps 1080 units of height on screens from 4:3 to the widest, so its width follows
/// the screen's shape there; on a squarer screen it keeps 1440 units of width and grows taller.
class CanvasScalerController : public engine::Component {
public:
    static constexpr int ReferenceWidth = 1920;
    static constexpr int ReferenceHeight = 1080;
    /// The canvas's narrowest width: a 4:3 screen's at the reference height.
    static constexpr int NarrowestWidth = 1440;

    /// Whether the canvas keeps its width rather than its height (a screen squarer than 4:3).
    static bool IsMatchWidth();
    static int ActiveWidth();
    static int ActiveHeight();

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
