/*
 * Turns the chosen input source into one control vector per frame. Refresh compares frame numbers
 * and lets Step run once, and Step writes Output, so a reader calls Refresh before reading it.
 */
#include "game/battle/flight/control_input_mgr.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/flight/touch_joy_stick.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"

namespace Zarn {

void ControlInputMgr::Refresh() {
    if (_frame == engine::Time::FrameCount())
        return;
    _frame = engine::Time::FrameCount();
    Step();
}

void ControlInputMgr::Step() {
    // The early return leaves Output at zero without consulting an input source.
    if (EnterAnimMgr::IsPlayingNow()) {
        Output = {};
        return;
    }
    const std::shared_ptr<LocalUserProfile> settings = ProfileMgr::LocalUserProfile();
    const bool pad = settings && settings->IsControlPad();
    // Without a profile this is false, so the tilt is used, and the y axis is not inverted.
    if (pad) {
        // The search is repeated while the reference is empty, so a stick that appears later is
        // still found.
        if (!JoyStick)
            JoyStick = engine::Object::FindObjectOfType<TouchJoyStick>();
        if (JoyStick)
            Output = JoyStick->Output;
    } else {
        FlightAcceleration::OnUpdate();
        const engine::Vector3 tilt = FlightAcceleration::currentAcceleration();
        Output = {tilt.x, tilt.y};
    }
    if (settings && settings->IsRevertY())
        Output.y = -Output.y;
}

} // namespace Zarn
