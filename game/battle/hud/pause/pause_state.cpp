#include "game/battle/hud/pause/pause_state.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/tutorial/battle/tutorial_controller.h"

namespace ZarnGUI {

bool PauseState::InFlightTutorial() {
    return Zarn::TutorialController::CurFTState() != Zarn::FightTutorialState::a00_Init;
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
