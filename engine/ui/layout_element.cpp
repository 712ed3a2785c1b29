/*
 * Queues a layout rebuild for the element's rectangle, unless the element is inactive.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace engine
