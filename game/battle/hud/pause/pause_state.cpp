/*
 * Stateless helpers for the battle's pop-up pages, which read the tutorial's state afresh on each
 * call.
 */
#include "game/battle/hud/pause/pause_state.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/tutorial/battle/tutorial_controller.h"
#include "game/tutorial/tutorial_mgr.h"

namespace ZarnGUI {

bool PauseState::InFlightTutorial() {
    return Zarn::TutorialController::CurFTState() != Zarn::FightTutorialState::a00_Init;
}

bool PauseState::TutorialForbidsSettings() {
    // All three conditions must hold to refuse the settings; a tutorial that is not at work leaves
    // them open whatever its state.
    return Zarn::TutorialMgr::IsWork() && Zarn::TutorialController::Exist() &&
           Zarn::TutorialController::CurFTState() != Zarn::FightTutorialState::c02_Calibrate;
}

void PauseState::StopPause() {
    Zarn::TimeEx::ResumeTime();
    Zarn::Messenger<bool>::Broadcast("TurnInGameAudio", true);
}

} // namespace ZarnGUI
