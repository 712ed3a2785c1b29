/*
 * Hands each fraction it receives to a progress bar, taken from the same object when none is
 * assigned; without a bar the value is dropped.
 */
#include "game/ui/widgets/effects/view_progress_bar_binding.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void ViewProgressBarBinding::OnObjectCreated() {
    CustomBoundsNumericBinding::OnObjectCreated();
    if (!ProgressBar)
        ProgressBar = GetComponent<Zarn::ProgressBar>();
}

void ViewProgressBarBinding::ApplyNewCustomBoundsValue(double fraction) {
    if (Zarn::ProgressBar* bar = ProgressBar.Get())
        bar->SetValue(static_cast<float>(fraction));
}

} // namespace Zarn
