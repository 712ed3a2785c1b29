/*
 * Drives the alpha of a cover image through routines that advance once per frame. Starting a fade
 * first stops the running routines, so two fades do not write the alpha at once. Progress is
 * measured from a start time on the chosen clock rather than by counting frames, so the length
 * does not depend on the frame rate.
 */
#include "game/battle/world/fade_control.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

#include <utility>

namespace Zarn {

namespace {

// Real time runs on while game time is slowed or stopped, so a fade that ignores the time scale
// still finishes during a pause.
double Now(bool ignoreTimeScale) {
    return ignoreTimeScale ? engine::Time::RealTimeSinceStartup() : engine::Time::GameTime();
}

constexpr double kHalfFlash = 0.5;

} // namespace

void FadeControl::Construct() {
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    SetToBlack();
}

void FadeControl::Fade(float time, bool toBlack, bool keepShown, bool ignoreTimeScale,
                       engine::Delegate<void()> callback) {
    CallBackOnFinish = std::move(callback);
    StopFades();
    _routine = StartRoutine(FadeRoutine(time, toBlack, keepShown, ignoreTimeScale));
}

void FadeControl::ToBlack(engine::Delegate<void()> callback) {
    Fade(NeedTime, true, false, true, std::move(callback));
}

void FadeControl::ToTransparent() {
    Fade(NeedTime, false, false, true, {});
}

void FadeControl::FadeOutThenFadeIn(bool ignoreTimeScale) {
    StopFades();
    // This routine does not run CallBackOnFinish; a callback left there by a cancelled fade is
    // replaced by the next call to Fade.
    _routine = StartRoutine(FadeOutThenFadeInRoutine(ignoreTimeScale));
}

void FadeControl::SetToBlack() {
    ShowCover(true);
    SetAlpha(1.0f);
}

void FadeControl::SetToTransparent() {
    ShowCover(false);
    SetAlpha(0.0f);
}

void FadeControl::StopFades() {
    StopAllRoutines();
}

void FadeControl::ShowCover(bool shown) {
    if (Image)
        Image->SetEnabled(shown);
}

void FadeControl::SetAlpha(float alpha) {
    if (!Image)
        return;
    engine::Color colour = Image->GetColor();
    colour.a = alpha;
    Image->SetColor(colour);
}

engine::Routine FadeControl::FadeRoutine(float time, bool toBlack, bool keepShown, bool ignoreTimeScale) {
    const double start = Now(ignoreTimeScale);
    ShowCover(true);
    // A time of zero skips the loop, so nothing is divided by zero and the end state is set at
    // once. With a time of 1, a fade to clear has alpha 0.75 after 0.25 seconds.
    for (double elapsed = 0.0; elapsed < time; elapsed = Now(ignoreTimeScale) - start) {
        const float share = static_cast<float>(elapsed / time);
        SetAlpha(toBlack ? share : 1.0f - share);
        co_await engine::NextFrame{};
    }
    // The last frame in the loop falls short of the full time, so the exact end value is set here.
    SetAlpha(toBlack ? 1.0f : 0.0f);
    // This also applies to a fade to black: unless keepShown is set, the cover is already hidden
    // when the callback runs.
    if (!keepShown)
        ShowCover(false);
    // The callback may start the next fade, which stops this routine: take it first.
    const engine::Delegate<void()> callback = std::exchange(CallBackOnFinish, {});
    if (callback)
        callback();
}

engine::Routine FadeControl::FadeOutThenFadeInRoutine(bool ignoreTimeScale) {
    engine::Log::Info("----->FadeOutThenFadeInCoroutine");
    double start = Now(ignoreTimeScale);
    ShowCover(true);
    // The flash starts from clear, whatever alpha a cancelled fade left behind.
    SetAlpha(0.0f);
    co_await engine::NextFrame{};
    for (double elapsed = Now(ignoreTimeScale) - start; elapsed < kHalfFlash; elapsed = Now(ignoreTimeScale) - start) {
        // The factor 2 fits the whole range into half a second: 0.2 seconds in, alpha is 0.4, and
        // on the way back it is 0.6.
        SetAlpha(static_cast<float>(2.0 * elapsed));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    SetAlpha(1.0f);
    // The way back is timed from its own start, so frames spent at black do not shorten it.
    start = Now(ignoreTimeScale);
    co_await engine::NextFrame{};
    for (double elapsed = Now(ignoreTimeScale) - start; elapsed < kHalfFlash; elapsed = Now(ignoreTimeScale) - start) {
        SetAlpha(static_cast<float>(1.0 - 2.0 * elapsed));
        co_await engine::NextFrame{};
    }
    SetAlpha(0.0f);
    ShowCover(false);
}

} // namespace Zarn
