#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Zarn {

/// Keeps a page whole on a screen narrower than its layout. The canvas keeps its 1080 units of
/// height down to 4:3, so that type keeps its size on a squarer screen too; a page whose layout
/// needs more width than the canvas has is shrunk as a whole, by just as much as it needs, and
/// stretched to cover the screen still. A pop-up needs its panel's width and a margin on either
/// side, more where it holds pieces at the screen's edges beside the panel; any other page the
/// full width it was laid out for, unless `width` names less. A page inside another page is fitted
/// with it.
class PageFit : public engine::UIBehaviour {
public:
    /// The width pages are laid out for.
    static constexpr float kLayoutWidth = 1920.0f;
    /// The room a pop-up keeps free on either side of its panel.
    static constexpr float kPopUpMargin = 40.0f;

    /// The width this page needs, in canvas units; 0 works it out as above.
    float width = 0.0f;

    /// The width the page needs.
    float NeededWidth() const;
    /// Scales the page for its parent's width now.
    void Fit();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    bool InsideAnotherPage() const;

    bool _fitting = false;
};

} // namespace Zarn
