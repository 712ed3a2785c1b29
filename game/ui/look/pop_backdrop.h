#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace Zarn {

/// The dimmed screen behind a pop-up, on the graphic of its object. The first pop-up dims the
/// page beneath it by the graphic's own colour; a pop-up opened over another one dims deeper, so
/// that the lower one's title and buttons do not read through it. Pop-ups are stacked in the order
/// they came up, which is the order they are drawn in.
class PopBackdrop : public engine::Component {
public:
    /// The share of the screen beneath that it covers while another pop-up lies under it.
    float stackedAlpha = 0.9f;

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

    /// The graphic's alpha as the template gave it; negative until first read.
    float _aloneAlpha = -1.0f;
};

} // namespace Zarn
