#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/widgets/layout/direction_gradient_color.h"

#include <memory>
#include <vector>

namespace Zarn {

/// Picks one of several gradients by a model's index (a title coloured by rank or quality):
/// the integer part of the value, held to the list's ends.
class IndexDirectionGradientColorBinding : public NumericBinding {
public:
    /// The gradient effect on the same object, found on first use.
    DirectionGradientColor* GradientColor();

    std::vector<std::shared_ptr<DirectionGradientColorData>> ColorDatas;

protected:
    void ApplyNewValue(double val) override;

private:
    engine::Ref<DirectionGradientColor> _gradientColor;
};

} // namespace Zarn
