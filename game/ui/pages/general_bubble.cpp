/*
 * Fills bubbles from their parameters or the language table and, for the general one, runs two
 * timers in real seconds. Bring-in arms the timers, `OnFrame` compares them with the clock, and
 * dismissal disarms them. A polled text that comes back empty also closes the bubble.
 */
#include "game/ui/pages/general_bubble.h"

#include "engine/reflect/function_value.h"
#include "engine/scene/time.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

namespace {

constexpr double kPollInterval = 1.0;

} // namespace

void GeneralBubble::OnBringIn() {
    _nextPoll = -1.0;
    _closeAt = -1.0;
    _privateTitleProperty.SetValue(Param.TryPopGet<std::string>("title"));
    _privateMsgProperty.SetValue(Param.TryPopGet<std::string>("msg"));
    _getMsgFunc = nullptr;
    engine::Value function;
    // Anything but a callable leaves `_getMsgFunc` null, and the bubble then keeps its fixed "msg"
    // text.
    if (Param.TryGetValue("getMsgFunc", function)) {
        Param.Remove("getMsgFunc");
        if (auto callable = function.AsObject<engine::FunctionValue>()) {
            _getMsgFunc = [callable] {
                const engine::Value text = callable->Call({});
                // A result that is not a string turns into the empty text, which `RefreshPerSec`
                // takes as the signal to close.
                return text.TryGet<std::string>().value_or(std::string());
            };
        }
    }
    if (_getMsgFunc) {
        _nextPoll = engine::Time::RealTimeSinceStartup();
        // The first poll runs at once, so the caller's text replaces "msg" without a second's
        // wait.
        RefreshPerSec();
    }
    _direction = static_cast<BubbleDirection>(
        Param.TryPopGet<std::int32_t>("direction", static_cast<std::int32_t>(BubbleDirection::Bottom)));
    // Without this key there is no timed close at all. Shown at 100.0 with a duration of 5, the
    // bubble hides on the first frame at or after 105.0.
    if (Param.ContainsKey("duration")) {
        _duration = Param.TryPopGet<float>("duration", _duration);
        _closeAt = engine::Time::RealTimeSinceStartup() + _duration;
    }
}

void GeneralBubble::RefreshPerSec() {
    if (!_getMsgFunc)
        return;
    // Counted from now, not from the missed due time: a poll due at 10.0 but run at 10.4 is next
    // due at 11.4, so a long stall causes one poll and not a burst.
    _nextPoll = engine::Time::RealTimeSinceStartup() + kPollInterval;
    const std::string text = _getMsgFunc();
    if (text.empty()) {
        OnTapClose();
        return;
    }
    _privateMsgProperty.SetValue(text);
}

void GeneralBubble::OnFrame() {
    const double now = engine::Time::RealTimeSinceStartup();
    if (_nextPoll >= 0.0 && now >= _nextPoll)
        RefreshPerSec();
    if (_closeAt >= 0.0 && now >= _closeAt) {
        // Disarmed before hiding, so later frames do not hide it again.
        _closeAt = -1.0;
        Hide(false);
    }
}

void GeneralBubble::OnDismiss(bool destroyed) {
    AbstractBubble::OnDismiss(destroyed);
    _nextPoll = -1.0;
    _closeAt = -1.0;
    // Dropping the function also releases the caller's callable that it holds.
    _getMsgFunc = nullptr;
}

void MaintainBubble::OnBringIn() {
    _privateMsgProperty.SetValue(Zarn::LanguageManager::GetValue("MaintenanceNotice"));
    _direction = static_cast<BubbleDirection>(
        Param.TryPopGet<std::int32_t>("direction", static_cast<std::int32_t>(BubbleDirection::Top)));
}

void PrototypeBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    _privateTitleProperty.SetValue(Param.TryPopGet<std::string>("title"));
    _privateMsgProperty.SetValue(Param.TryPopGet<std::string>("msg"));
}

} // namespace ZarnGUI
