#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/generic_binding.h"
#include "game/ui/widgets/effects/dimension_image.h"

#include <vector>

namespace Zarn {

/// Feeds a float-array property of the model into the radar chart on its object.
class DimensionDataBinding : public GenericBinding<std::vector<float>> {
public:
    engine::Ref<DimensionImage> image;

protected:
    void OnObjectCreated() override;
    void ApplyNewValue(std::vector<float> val) override;
};

} // namespace Zarn
