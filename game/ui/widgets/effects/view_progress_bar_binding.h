#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/widgets/effects/progress_bar.h"

namespace Zarn {

/// Shows a number of the model, mapped between its bounds into 0 ... 1, on a `ProgressBar`.
class ViewProgressBarBinding : public CustomBoundsNumericBinding {
public:
    engine::Ref<ProgressBar> ProgressBar;

protected:
    void OnObjectCreated() override;
    void ApplyNewCustomBoundsValue(double fraction) override;
};

} // namespace Zarn
