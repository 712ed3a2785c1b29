#include "game/tutorial/battle/pop_page_skip_tutorial.h"

#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/tutorial/hangar/hangar_guider.h"

namespace ZarnGUI {

void PopPage_SkipTutorial::OnBringIn() {
    // Pausing game time also holds the lesson's delays, so it goes on where it was.
    Zarn::TimeEx::PauseTime();
}

void PopPage_SkipTutorial::StopPause() {
    Zarn::TimeEx::ResumeTime();
    Zarn::Messenger<bool>::Broadcast("TurnInGameAudio", true, Zarn::MessengerMode::DontRequireListener);
}

void PopPage_SkipTutorial::OnTapCancel() {
    StopPause();
    Hide(false);
}

void PopPage_SkipTutorial::OnTapSkip() {
    StopPause();
    Hide(false);
    // Under the stage the hangar guide last started; the first battle while it has started none.
    const Zarn::TutorialStage stage =
        Zarn::HangarGuider::Exist() ? Zarn::HangarGuider::Inst()->Stage() : Zarn::TutorialStage::LearnFight;
    Zarn::GameAnalysis::GA_TutorialStep(stage, kSkipLabel);
    Zarn::Messenger<>::Broadcast("Surrender", Zarn::MessengerMode::DontRequireListener);
}

void PopPage_SkipTutorial::OnTapClose() {
    if (!IsFinishedBringIn())
        return;
    StopPause();
    Hide(true);
}

} // namespace ZarnGUI
