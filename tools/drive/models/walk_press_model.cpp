/*
 * Calls the function held in onPress, and does nothing without one.
 */
#include "tools/drive/models/walk_press_model.h"

#include "engine/reflect/function_value.h"

namespace walks {

void WalkPressModel::Press() {
    if (auto function = onPress.AsObject<engine::FunctionValue>())
        function->Call({});
}

} // namespace walks
