#include "game/battle/hud/pause/pause_state.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"

namespace ZarnGUI {

bool PauseState::InFlightTutorial() {
    // PENDING(tutorial): FightTutorialController exists and its state is not FightTutorialState.a00_Init
    return false;
}

bool PauseState::TutorialForbidsSettings() {
    // PENDING(tutorial): TutorialMgr.IsWork with a flight-tutorial controller not at c02_Calibrate
    return false;
}

void PauseState::StopPause() {
    Zarn::TimeEx::ResumeTime();
    Zarn::Messenger<bool>::Broadcast("TurnInGameAudio", true);
}

} // namespace ZarnGUI
