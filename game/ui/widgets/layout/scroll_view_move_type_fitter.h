#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/scroll_rect.h"

namespace Zarn {

/// A content size fitter on a scroll view's content that lets the view bounce only when there
/// is something to scroll: content larger than the viewport makes the view elastic, content
/// that fits makes it clamped.
class ScrollViewMoveTypeFitter : public engine::ContentSizeFitter {
protected:
    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override;

private:
    void CheckMovementType();

    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace Zarn
