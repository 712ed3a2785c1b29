/*
 * Plays a label as one routine that steps through entry, hold and exit, writing the alpha to the
 * bound context and the scale to the transform each frame of a fade. ShowText, DismissText and
 * Clear first stop whatever is running, so two routines never write at once. _phase tells outside
 * callers how far the routine has come, and _holdStart lets them prolong the hold.
 */
#include "game/battle/hud/in_game_label_item.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/root_model_view.h"

namespace Zarn {

namespace {

// Stays a double so that times are subtracted at full precision and only the short difference is
// narrowed to float.
double Now() {
    return engine::Time::RealTimeSinceStartup();
}

} // namespace

InGameLabelItemContextView::InGameLabelItemContextView()
    : _privateHintProperty(std::string()), _privateBossTalkProperty(std::string()),
      _privateSubHintProperty(std::string()) {}

// Creates the context, so it must run before a text is shown, tested or cleared. The view gets a
// plain pointer; this component keeps the ownership.
void InGameLabelItem::OnObjectCreated() {
    _context = std::make_unique<InGameLabelItemContextView>();
    if (!RootModelView)
        RootModelView = GetGameObject().GetComponent<Zarn::RootModelView>();
    if (RootModelView)
        RootModelView->SetContext(_context.get(), false);
}

void InGameLabelItem::ShowText(float fadeInTime, float fadeOutTime, float showTime, std::string hint,
                               std::string subHint) {
    StopAllRoutines();
    // Show tests passTime before it first sets it, so a value left from the last run would cut the
    // entry short.
    passTime = 0.0f;
    _context->SetVisableHint(true);
    _context->SetAlpha(0.0f);
    _context->SetHint(std::move(hint));
    _context->SetSubHint(std::move(subHint));
    SetBossTalk();
    SetScale(SCALE_FADEIN);
    StartRoutine(Show(fadeInTime, fadeOutTime, showTime));
}

void InGameLabelItem::DismissText() {
    StopAllRoutines();
    StartRoutine(Dismiss(kDismissSeconds));
}

bool InGameLabelItem::Holds(const std::string& hint) const {
    return (_phase == Phase::Entry || _phase == Phase::Hold) && _context->GetVisableHint() &&
           _context->GetHint() == hint;
}

// Does nothing during the entry, where the full hold is still to come.
void InGameLabelItem::KeepHolding() {
    if (_phase == Phase::Hold)
        _holdStart = Now();
}

void InGameLabelItem::Clear() {
    StopAllRoutines();
    // A stopped routine never reaches its own last lines, so the phase has to be reset here.
    _phase = Phase::Hidden;
    _context->SetVisableHint(false);
    _context->SetAlpha(0.0f);
    SetScale(1.0f);
}

void InGameLabelItem::SetBossTalk() {
    _context->SetBossTalk(std::string());
}

void InGameLabelItem::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, scale});
}

engine::Routine InGameLabelItem::Show(float fadeInTime, float fadeOutTime, float showTime) {
    _phase = Phase::Entry;
    double start = Now();
    // With <= the body runs at least once, even for a zero fade-in, where t is set to 1 instead of
    // dividing by zero. Halfway through a linear entry the alpha is 0.5 and the scale 2.
    while (passTime <= fadeInTime) {
        const float t = engine::Mathf::Clamp01(fadeInTime > 0.0f ? passTime / fadeInTime : 1.0f);
        _context->SetAlpha(EasingCurvesUtil::Easing(0.0f, 1.0f, t, easeTypeFadein));
        SetScale(EasingCurvesUtil::Easing(SCALE_FADEIN, 1.0f, t, easeTypeFadein));
        co_await engine::NextFrame{};
        passTime = static_cast<float>(Now() - start);
    }
    // The loop can end without having drawn t = 1, so the final values are set outright.
    _context->SetAlpha(1.0f);
    SetScale(1.0f);
    _phase = Phase::Hold;
    _holdStart = Now();
    // Reads _holdStart afresh each frame; that is how KeepHolding extends a running hold.
    while (Now() - _holdStart < showTime)
        co_await engine::NextFrame{};
    _phase = Phase::Exit;
    passTime = 0.0f;
    start = Now();
    while (passTime < fadeOutTime) {
        _context->SetAlpha(EasingCurvesUtil::Easing(1.0f, 0.0f, passTime / fadeOutTime, easeTypeFadeout));
        SetScale(SCALE_FADEOUT);
        co_await engine::NextFrame{};
        passTime = static_cast<float>(Now() - start);
    }
    _context->SetVisableHint(false);
    _phase = Phase::Hidden;
}

engine::Routine InGameLabelItem::Dismiss(float duration) {
    _phase = Phase::Exit;
    passTime = 0.0f;
    // Fades from the current alpha, so a label dismissed during its entry does not flash to full:
    // from 0.6, a linear fade is at 0.3 after half the time.
    const float from = _context->GetAlpha();
    const double start = Now();
    while (passTime < duration) {
        _context->SetAlpha(EasingCurvesUtil::Easing(from, 0.0f, passTime / duration, easeTypeFadeout));
        SetScale(SCALE_FADEOUT);
        co_await engine::NextFrame{};
        passTime = static_cast<float>(Now() - start);
    }
    _context->SetAlpha(0.0f);
    _phase = Phase::Hidden;
}

} // namespace Zarn
