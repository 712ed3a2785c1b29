#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/numeric_binding.h"
#include "game/ui/binding/progress_bar.h"

namespace Zarn {

/// Drives a progress bar from a number mapped into [`Min`, `Max`]; the bar clamps. A binding on an
/// object with no progress bar says so once, as an error: the bar it was meant to move stays full.
class ProgressBarBinding : public CustomBoundsNumericBinding {
public:
    engine::Ref<AbstractProgressBar> ProgressBar;

    void OnEdited() override;

protected:
    void ApplyNewCustomBoundsValue(double fraction) override;

private:
    bool _reportedNoBar = false;
};

} // namespace Zarn
