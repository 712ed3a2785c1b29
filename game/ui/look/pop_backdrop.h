#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Zarn {

/// The dimmed screen behind a pop-up, on the graphic of its object. The first pop-up dims the
/// page beneath it by the graphic's own colour; a pop-up opened over another one dims deeper, so
/// that the lower one's title and buttons do not read through it. Pop-ups are stacked in the order
/// they came up, which is the order they are drawn in.
///
/// A pop-up's panel, the one sibling of its backdrop, sits below the top bar that pages keep across
/// the screen's head (the player's name, gold and diamonds) when there is room for it there: a
/// tall panel centred on the screen would otherwise lay its title over the bar.
class PopBackdrop : public engine::Component {
public:
    /// The share of the screen beneath that it covers while another pop-up lies under it.
    float stackedAlpha = 0.9f;

    /// The top bar's height, and the room a panel keeps free below it and at the screen's foot.
    static constexpr float kTopBarClearance = 136.0f;
    static constexpr float kFootMargin = 16.0f;

    /// How far a panel of `panelHeight`, centred in a frame of `frameHeight`, is moved down so
    /// that its top clears the top bar; 0 where it clears it already or would then leave the
    /// screen's foot.
    static float PanelDrop(float frameHeight, float panelHeight);

    /// Whether another pop-up's backdrop is shown beneath this one.
    bool Stacked() const;
    /// The backdrop of the topmost pop-up shown, or none.
    static const PopBackdrop* Top();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    static std::vector<engine::Ref<PopBackdrop>>& Shown();

    void PlacePanel();

    /// The graphic's alpha as the template gave it; negative until first read.
    float _aloneAlpha = -1.0f;
    /// Where the page placed its panel, and where it was last put down to clear the top bar.
    float _panelBaseY = 0.0f;
    float _panelPlacedY = 0.0f;
    bool _panelRead = false;
};

} // namespace Zarn
