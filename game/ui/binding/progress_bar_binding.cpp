#include "game/ui/binding/progress_bar_binding.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void ProgressBarBinding::OnEdited() {
    CustomBoundsNumericBinding::OnEdited();
    if (!ProgressBar)
        ProgressBar = GetGameObject().GetComponent<AbstractProgressBar>();
}

void ProgressBarBinding::ApplyNewCustomBoundsValue(double fraction) {
    if (ProgressBar)
        ProgressBar->SetValue(static_cast<float>(fraction));
}

} // namespace Zarn
