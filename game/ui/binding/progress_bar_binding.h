#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/progress_bar.h"

namespace Zarn {

/// Drives a progress bar from a number mapped into [`Min`, `Max`]; the bar clamps.
class ProgressBarBinding : public CustomBoundsNumericBinding {
public:
    engine::Ref<AbstractProgressBar> ProgressBar;

    void OnEdited() override;

protected:
    void ApplyNewCustomBoundsValue(double fraction) override;
};

} // namespace Zarn
