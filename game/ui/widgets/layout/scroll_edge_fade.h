#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ScrollRect;
class UIImage;
} // namespace engine

namespace Zarn {

/// The soft edges of a list that scrolls up and down. A strip at the top of the view shows as
/// rows are scrolled up under it, and one at its foot while more rows lie below, each the fuller
/// the further the list runs past that edge; so a row an edge cuts through reads as the list
/// running on, and a list that fits its view, or one at rest at its top, shows none.
class ScrollEdgeFade : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::UIImage> top;
    engine::Ref<engine::UIImage> bottom;
    /// How far, in the view's units, the list must run past an edge for its strip to show whole.
    float reach = 48.0f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    static void Show(engine::UIImage* strip, float share);
};

} // namespace Zarn
