/*
 * Connects button clicks to bound commands behind a time gate. Each binding looks for its button
 * and subscribes to the click event on creation; the handler then drops a click when no command is
 * bound, when `Block` is set or when the timing does not fit. The gate rests on the real time kept
 * in `_lastClickTime`, which the double click binding uses the other way round, to demand a quick
 * second click.
 */
#include "game/ui/binding/view_click_bindings.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/ui/binding/binding_utils.h"

namespace Zarn {
namespace {

// Whether a click at `now` comes at least `interval` after the last accepted one, which it then
// becomes.
bool Accept(float& lastClickTime, float interval) {
    const float now = static_cast<float>(engine::Time::RealTimeSinceStartup());
    // A refused click leaves the stored time alone, so the interval runs from the last accepted
    // one: with 0.5, clicks at 10.0, 10.3 and 10.6 are taken, refused and taken.
    if (now - lastClickTime < interval)
        return false;
    lastClickTime = now;
    return true;
}

} // namespace

void ViewOnClickBinding::OnEdited() {
    ActionBinding::OnEdited();
    Utils::FindOnSelf(*this, Button);
}

void ViewOnClickBinding::OnObjectCreated() {
    OnEdited();
    if (Button)
        Button->OnClick().Add({this, &ViewOnClickBinding::Click});
}

void ViewOnClickBinding::Click() {
    // `Accept` stands last because it records the time: a click dropped for a missing command or
    // for `Block` does not use up the interval.
    if (!Action || Block || !Accept(_lastClickTime, ClickInterval))
        return;
    Action();
}

void ViewOnClickParamsBinding::OnEdited() {
    ParamsActionBinding::OnEdited();
    Utils::FindOnSelf(*this, Button);
}

void ViewOnClickParamsBinding::OnObjectCreated() {
    OnEdited();
    if (Button)
        Button->OnClick().Add({this, &ViewOnClickParamsBinding::OnClick});
}

void ViewOnClickParamsBinding::OnClick() {
    if (!Action || Block || !Accept(_lastClickTime, ClickInterval))
        return;
    try {
        Action(Args);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, Utils::GetDisplayHierarchy(&GetTransform()));
    }
}

void ViewDoubleClickBinding::OnEdited() {
    ActionBinding::OnEdited();
    Utils::FindOnSelf(*this, Button);
}

void ViewDoubleClickBinding::OnObjectCreated() {
    OnEdited();
    if (Button)
        Button->OnClick().Add({this, &ViewDoubleClickBinding::OnClick});
}

void ViewDoubleClickBinding::OnClick() {
    if (!Action || Block)
        return;
    const float now = static_cast<float>(engine::Time::RealTimeSinceStartup());
    const float sinceLast = now - _lastClickTime;
    _lastClickTime = now;
    // With clicks at 10.0, 10.3 and 10.5, the second calls the command and zeroes the time, so the
    // third measures 10.5 seconds and only opens a new pair.
    if (sinceLast < ClickDuration) {
        Action();
        _lastClickTime = 0.0f;
    }
}

} // namespace Zarn
