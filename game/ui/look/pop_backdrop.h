#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Zarn {

/// The dimmed screen behind a pop-up, on the graphic of its object. A pop-up opened over another
/// takes its place: while one lies over it, the lower pop-up's panel (its sibling "Panel") and its
/// own dimming are hidden, so that only the upper one and the page beneath read, dimmed once. They
/// come back when the upper one goes. Pop-ups are stacked in the order they came up, which is the
/// order they are drawn in.
class PopBackdrop : public engine::Component {
public:
    /// Whether another pop-up's backdrop is shown beneath this one.
    bool Stacked() const;
    /// Whether another pop-up's backdrop is shown over this one.
    bool Covered() const;
    /// The backdrop of the topmost pop-up shown, or none.
    static const PopBackdrop* Top();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    static std::vector<engine::Ref<PopBackdrop>>& Shown();
    /// Hides or shows again the pop-up's panel beside this backdrop.
    void ShowPanel(bool shown);

    /// The graphic's alpha as the template gave it; negative until first read.
    float _aloneAlpha = -1.0f;
    bool _panelHidden = false;
};

} // namespace Zarn
