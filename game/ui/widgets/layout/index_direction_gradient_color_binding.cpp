/*
 * Turns a model's number into one of the listed gradients and hands it to the gradient effect on
 * the same object. An empty list or a missing effect leaves everything as it is.
 */
#include "game/ui/widgets/layout/index_direction_gradient_color_binding.h"

#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

DirectionGradientColor* IndexDirectionGradientColorBinding::GradientColor() {
    if (!_gradientColor)
        _gradientColor = GetGameObject().GetComponent<DirectionGradientColor>();
    return _gradientColor.Get();
}

void IndexDirectionGradientColorBinding::ApplyNewValue(double val) {
    if (ColorDatas.empty())
        return;
    DirectionGradientColor* gradient = GradientColor();
    if (gradient == nullptr)
        return;
    const int last = static_cast<int>(ColorDatas.size()) - 1;
    // With three gradients, 2.9 gives index 2, -4 gives 0 and 7 gives 2.
    const int index = std::clamp(static_cast<int>(std::trunc(val)), 0, last);
    // The same gradient object, so later edits to the list show too.
    gradient->ColorData = ColorDatas[static_cast<std::size_t>(index)];
    gradient->SetDirty();
}

} // namespace Zarn
