#include "game/ui/widgets/layout/custom_button.h"

#include "game/audio/units_audio_helper.h"

// The click sound of the game's buttons.
namespace Zarn::CustomUI {

void CustomButton::PlaySound() {
    if (m_sound != CustomButtonClickSound::Default)
        return;
    Zarn::UnitsAudioHelper::PlayeUIClip(kClickClip);
}

} // namespace Zarn::CustomUI
