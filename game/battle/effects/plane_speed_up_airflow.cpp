/*
 * Fades the alpha of a material up when a speed-up starts and down when it stops. Start shows the
 * object and replaces whatever routine is running with Fadein; stop replaces it with Fadeout,
 * which hides the object at its end. Both take the alpha from the game time since they began, so
 * the frame rate does not change how long a fade lasts.
 */
#include "game/battle/effects/plane_speed_up_airflow.h"

#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Zarn {

namespace {

constexpr float kFadeInPerSecond = 0.5f;
constexpr float kFadeOutSeconds = 1.0f;

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}

} // namespace

void PlaneSpeedUpAirflow::OnFirstFrame() {
    SetAlpha(0.0f);
    SetActive(false);
}

void PlaneSpeedUpAirflow::SetAlpha(float value) {
    alpha = value;
    if (render && render->SharedMaterial())
        render->SharedMaterial()->SetFloat("_Alpha", value);
}

void PlaneSpeedUpAirflow::SetActive(bool active) {
    isSpeeding = active;
    GetGameObject().SetActive(active);
}

void PlaneSpeedUpAirflow::StartSpeedUpEffect() {
    SetActive(true);
    SetAlpha(0.0f);
    StopAllRoutines();
    StartRoutine(Fadein());
}

void PlaneSpeedUpAirflow::StopSpeedUpEffect() {
    isSpeeding = false;
    // Routines do not run on an inactive object, so a hidden effect starts nothing.
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    StopAllRoutines();
    StartRoutine(Fadeout());
}

engine::Routine PlaneSpeedUpAirflow::Fadein() {
    const float start = Now();
    // Two seconds to full, whatever the full alpha is.
    for (float a = alpha; a < maxAlpha;) {
        co_await engine::WaitForEndOfFrame{};
        // With a full alpha of 0.8, one second gives 0.8 * 1 * 0.5 = 0.4 and two seconds 0.8. The
        // last step can overshoot, which the SetAlpha after the loop puts right.
        a = maxAlpha * (Now() - start) * kFadeInPerSecond;
        SetAlpha(a);
    }
    SetAlpha(maxAlpha);
    co_await engine::WaitForEndOfFrame{};
}

engine::Routine PlaneSpeedUpAirflow::Fadeout() {
    const float start = Now();
    const float from = alpha;
    while (alpha > 0.0f) {
        co_await engine::WaitForEndOfFrame{};
        // Scales the alpha found at the start, so a fade cut short at 0.4 also takes a full second
        // to go: after a quarter of it, 0.75 * 0.4 = 0.3 is left.
        SetAlpha(engine::Mathf::Clamp(start - Now() + kFadeOutSeconds, 0.0f, 1.0f) * from);
    }
    co_await engine::WaitForEndOfFrame{};
    SetActive(false);
}

} // namespace Zarn
