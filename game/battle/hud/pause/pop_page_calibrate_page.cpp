/*
 * Runs a countdown that ends by taking a new neutral vector and closing the page. Accepting early
 * and running out of time share one ending in OnFrame, while OnDismiss gives time and sound back
 * however the page closes.
 */
#include "game/battle/hud/pause/pop_page_calibrate_page.h"

#include "engine/scene/time.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/hud/pause/pause_state.h"
#include "game/battle/modes/battle_context.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"

#include <cmath>

namespace ZarnGUI {

void PopPage_CalibratePage::OnBringIn() {
    if (Zarn::BattleContext::IsOnlineGame())
        Zarn::TimeEx::ResumeTime();
    else
        Zarn::TimeEx::PauseTime();
    _timing = true;
    _leftTime = TotalTime;
    // Rounded to the nearest second: 4.6 shows 5, 4.4 shows 4.
    _privateCalibrateTimeProperty.SetValue(static_cast<std::int32_t>(std::lround(_leftTime)));
}

void PopPage_CalibratePage::OnTapAcceptNow() {
    // The next frame's subtraction takes this below zero, which triggers the ending.
    _leftTime = 0.0f;
}

void PopPage_CalibratePage::OnFrame() {
    AbstractPage::OnFrame();
    if (!_timing)
        return;
    // Offline the game clock is paused here, so scaled time would never finish the countdown.
    _leftTime -= engine::Time::UnscaledDeltaTime();
    if (_leftTime < 0.0f) {
        _timing = false;
        _leftTime = 0.0f;
        Zarn::TimeEx::ResumeTime();
        // The neutral is set before the broadcast, so listeners hear of it with the new one in
        // place.
        Zarn::FlightAcceleration::setNeutralVector();
        Zarn::Messenger<>::Broadcast("Recalibrate");
        Hide(false);
    }
    _privateCalibrateTimeProperty.SetValue(static_cast<std::int32_t>(std::lround(_leftTime)));
}

void PopPage_CalibratePage::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
    _timing = false;
    Zarn::TimeEx::ResumeTime();
    Zarn::Messenger<bool>::Broadcast("TurnInGameAudio", true);
}

} // namespace ZarnGUI
