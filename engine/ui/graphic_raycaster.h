#pragma once

#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

class Canvas;

/// Finds the graphics of its canvas under a screen point: raycast targets whose rectangle
/// holds the point, inside their clip rectangles, accepted by their raycast filters and not
/// let through by a canvas group. Results come front first (last drawn first), so a button
/// under a panel is found only after the panel.
class GraphicRaycaster : public UIBehaviour {
public:
    /// Hits that face away from the camera do not count.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    Canvas* GetCanvas() const;

    /// Every active raycaster.
    static const std::vector<GraphicRaycaster*>& All();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
