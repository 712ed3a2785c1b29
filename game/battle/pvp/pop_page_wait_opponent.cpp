/*
 * Holds game time paused from the page's arrival until its dismissal, and runs the WaitForEnd hook
 * at the end of the first frame. YieldTime measures real time, because a wait on game time could
 * not finish while the pause lasts.
 */
#include "game/battle/pvp/pop_page_wait_opponent.h"

#include "engine/scene/time.h"
#include "game/core/time/time_ex.h"

namespace ZarnGUI {

void PopPage_WaitOpponent::OnBringIn() {
    Zarn::TimeEx::PauseTime();
    StartRoutine(WaitOneFrame());
}

engine::Routine PopPage_WaitOpponent::WaitOneFrame() {
    co_await engine::WaitForEndOfFrame{};
    WaitForEnd();
}

engine::Routine PopPage_WaitOpponent::YieldTime(float seconds) {
    const double until = engine::Time::RealTimeSinceStartup() + seconds;
    co_await engine::WaitUntil{[until] { return engine::Time::RealTimeSinceStartup() >= until; }};
}

void PopPage_WaitOpponent::OnClickCancel() {
    StopAllRoutines();
}

void PopPage_WaitOpponent::OnDismiss(bool destroyed) {
    Zarn::TimeEx::ResumeTime();
    StopAllRoutines();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
