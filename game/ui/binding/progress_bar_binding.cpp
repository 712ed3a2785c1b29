/*
 * Moves a progress bar to the fraction handed down by the numeric base class, finding the bar on
 * the binding's own object when none was assigned.
 */
#include "game/ui/binding/progress_bar_binding.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void ProgressBarBinding::OnEdited() {
    CustomBoundsNumericBinding::OnEdited();
    if (!ProgressBar)
        ProgressBar = GetGameObject().GetComponent<AbstractProgressBar>();
}

void ProgressBarBinding::ApplyNewCustomBoundsValue(double fraction) {
    if (!ProgressBar)
        ProgressBar = GetGameObject().GetComponent<AbstractProgressBar>();
    if (ProgressBar) {
        ProgressBar->SetValue(static_cast<float>(fraction));
        return;
    }
    // Nothing resets the flag, so updates without a bar are logged only the first time.
    if (!_reportedNoBar) {
        _reportedNoBar = true;
        engine::Log::Error("ProgressBarBinding on " + GetGameObject().GetName() + " (" + Path +
                           ") has no progress bar to move");
    }
}

} // namespace Zarn
