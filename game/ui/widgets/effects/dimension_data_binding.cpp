/*
 * Hands each new bound float array to the chart, which it looks up on its own object when no
 * reference is set.
 */
#include "game/ui/widgets/effects/dimension_data_binding.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void DimensionDataBinding::OnObjectCreated() {
    GenericBinding<std::vector<float>>::OnObjectCreated();
    if (!image)
        image = GetComponent<DimensionImage>();
}

void DimensionDataBinding::ApplyNewValue(std::vector<float> val) {
    if (DimensionImage* chart = image.Get())
        chart->SetPercents(val);
}

} // namespace Zarn
