/*
 * Counts each click before running its handler.
 */
#include "tools/drive/walk_button.h"

#include "engine/reflect/function_value.h"

namespace walks {

void WalkButton::OnPointerClick(engine::PointerEventData&) {
    ++clicks;
    // Without a function here, the click still counts.
    if (const auto function = onClick.AsObject<engine::FunctionValue>())
        function->Call({});
}

} // namespace walks
