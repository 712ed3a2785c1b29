/*
 * Shows a bound integer that rolls toward each new value instead of jumping. OnChange records the
 * target and decides whether to show it at once or to play the icon tween; OnFrame then moves
 * curValue toward targetValue by the step CalcStep picks. Enabling the object catches up with the
 * target immediately.
 */
#include "game/ui/widgets/text/view_roll_text_binding.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/text.h"
#include "game/data/tables/animation_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/binding/text_binding.h"

#include <cstdlib>

namespace Zarn {

void ViewRollTextBinding::OnValidate() {
    if (label.Get() == nullptr)
        label = GetComponent<engine::Text>();
    // A zero speed keeps the previous interval instead of dividing by zero.
    if (rollSpeed != 0)
        updateInterval = TXT_FRAME_INTERVAL / rollSpeed;
}

void ViewRollTextBinding::OnEdited() {
    SingleBinding::OnEdited();
    OnValidate();
}

void ViewRollTextBinding::Bind() {
    _property = FillTextProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void ViewRollTextBinding::Unbind() {
    Unsubscribe(_property);
    IsPropertyFound = false;
}

void ViewRollTextBinding::OnChange(bool forceChange) {
    if ((IgnoreChanges && !forceChange) || _property.Get() == nullptr)
        return;
    // The value is read while the lambda is built, so it is the one at the time of the change,
    // even if the lambda runs later.
    ApplyOnMainThread([this, value = GetTextValue(_property.Get())] { OnChange(value); });
}

double ViewRollTextBinding::NowTime() const {
    // Time stamps and comparisons both use this clock, so switching ignoreTimeScale while rolling
    // would mix two time bases.
    return ignoreTimeScale ? engine::Time::RealTimeSinceStartup() : engine::Time::GameTime();
}

void ViewRollTextBinding::OnChange(const engine::Value& value) {
    if (!value.IsInteger()) {
        engine::Log::Error("ViewRollTextBinding need bind int type!");
        return;
    }
    const int v = value.ToInt32();
    if (isForbidden) {
        // ShowAtOnce brings curValue to the value about to become the target, so OnFrame has
        // nothing to roll. In the tween branch curValue stays behind and the roll starts.
        ShowAtOnce(v);
    } else if (!defaultValueApplied) {
        defaultValueApplied = true;
        ShowAtOnce(v);
    } else if (!ignoreFirst || firstValidateValueApplied) {
        PlayImageTween();
    } else {
        firstValidateValueApplied = true;
        ShowAtOnce(v);
    }
    targetValue = v;
    lastSetNewValueTime = NowTime();
}

void ViewRollTextBinding::ShowAtOnce(int value) {
    ApplyNewIntValue(value);
}

void ViewRollTextBinding::OnEnabled() {
    if (targetValue != curValue)
        ApplyNewIntValue(targetValue);
    // Only needed after a first value was shown, while no later change has been accepted yet.
    if (defaultValueApplied && !firstValidateValueApplied)
        Invoke("SetFirstValidVaueApplied", 1.0f, [this] { SetFirstValidVaueApplied(); });
}

void ViewRollTextBinding::OnDisabled() {
    CancelInvoke();
    // With ignoreFirst set, the first change after the next enabling is again shown without a
    // roll.
    firstValidateValueApplied = false;
}

void ViewRollTextBinding::OnFrame() {
    if (isForbidden)
        return;
    const double now = NowTime();
    if (now - lastFrameTime <= updateInterval)
        return;
    lastFrameTime = now;
    if (targetValue != curValue)
        ApplyNewIntValue(curValue + CalcStep(curValue, targetValue));
}

// OnFrame calls this only when the values differ. For one second after a new value the step is 1;
// after that it is the largest of 1, 11, 111 and so on that fits the distance, so it cannot
// overshoot: 250 left gives 111, then 139 gives 111, then 28 gives 11.
int ViewRollTextBinding::CalcStep(int from, int to) const {
    const int direction = to > from ? 1 : -1;
    if (NowTime() - lastSetNewValueTime <= 1.0)
        return direction;
    // Widened first, because the distance between two ints can exceed int. The largest possible
    // step, 1111111111, still fits the cast back.
    const long long d = std::llabs(static_cast<long long>(to) - from);
    if (d == 0)
        return 0;
    long long step = 1;
    while (step * 10 + 1 <= d)
        step = step * 10 + 1;
    return static_cast<int>(step) * direction;
}

void ViewRollTextBinding::ApplyNewIntValue(int newValue) {
    if (label.Get() == nullptr)
        return;
    // Advances only when a label exists, so a roll does not progress unseen.
    curValue = newValue;
    ApplyNewValue(std::to_string(newValue));
}

void ViewRollTextBinding::ApplyNewValue(const std::string& newValue) {
    // The format is localized once and cached; later changes to Format are not picked up.
    if (!_formatLocalized) {
        _localizeFormate = TextBinding::LocalizeFormat(Format, TextBinding::I18NModifier);
        _formatLocalized = true;
    }
    const engine::Value args[] = {engine::Value(newValue)};
    label->SetText(engine::Formatter::Format(_localizeFormate, args));
}

void ViewRollTextBinding::PlayImageTween() {
    engine::Transform* icon = targetImg.Get();
    if (icon == nullptr)
        return;
    // An active tween is restarted rather than rebuilt, because its rest scale was read before
    // shrinking; reading it midway would make a reduced scale the new rest.
    if (ImgTweener && ImgTweener->IsActive()) {
        if (ImgTweener->IsPlaying())
            ImgTweener->Rewind();
        ImgTweener->Restart();
        return;
    }
    const engine::Vector3 rest = icon->GetLocalScale();
    engine::Ref<engine::Transform> target = icon;
    ImgTweener = engine::Tweens::Between(1.0f, 0.0f, deformDuration, [target, rest](float k) {
        // The factor runs from 1 to 0, so a rest scale of 1.2 is 0.6 at half; completion restores
        // the full scale. The reference is checked because the icon may be gone by then.
        if (engine::Transform* t = target.Get())
            t->SetLocalScale(rest * k);
    });
    ImgTweener->SetUnscaled(true).SetKept(true).SetTarget(*icon);
    if (const auto table = CfgDataCollection::GetScriptableCfg<AnimationCfgData>();
        table && table->RollEase().Length() > 0)
        ImgTweener->SetEase(table->RollEase());
    ImgTweener->OnComplete([target, rest] {
        if (engine::Transform* t = target.Get())
            t->SetLocalScale(rest);
    });
}

} // namespace Zarn
