/*
 * Fades an image in over 0.2 seconds and out over 3, in real time, so a game pause does not hold
 * it. Enable starts the routine, which drives alpha and visibility through the two setters;
 * disabling the component hides the image at once.
 */
#include "game/battle/effects/missile_damage_effect.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_image.h"

namespace Zarn {

namespace {

constexpr double kRiseSeconds = 0.2;
constexpr double kFallSeconds = 3.0;

double Now() {
    return engine::Time::RealTimeSinceStartup();
}

} // namespace

void MissileDamageEffect::OnFirstFrame() {
    SetSpriteEnabled(false);
    if (Image) {
        _spriteColor = Image->GetColor();
        // The image's own alpha becomes the ceiling of the flash: at 0.6, a half-way fade shows
        // 0.3.
        _peakAlpha = _spriteColor.a;
    }
}

void MissileDamageEffect::OnDisabled() {
    SetSpriteAlpha(0.0f);
    SetSpriteEnabled(false);
}

void MissileDamageEffect::SetSpriteEnabled(bool enabled) {
    if (Image)
        Image->SetEnabled(enabled);
}

void MissileDamageEffect::SetSpriteAlpha(float alpha) {
    if (!Image)
        return;
    _spriteColor.a = alpha * _peakAlpha;
    Image->SetColor(_spriteColor);
}

void MissileDamageEffect::Enable() {
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    // A new call during a flash restarts it from zero, and two routines do not write the alpha
    // together.
    StopAllRoutines();
    StartRoutine(Flash());
}

engine::Routine MissileDamageEffect::Flash() {
    double begin = Now();
    SetSpriteEnabled(true);
    SetSpriteAlpha(0.0f);
    co_await engine::NextFrame{};
    while (Now() - begin < kRiseSeconds) {
        SetSpriteAlpha(static_cast<float>((Now() - begin) / kRiseSeconds));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // The rise loop ends before it sets full strength, so the peak is set here.
    SetSpriteAlpha(1.0f);
    begin = Now();
    co_await engine::NextFrame{};
    while (Now() - begin < kFallSeconds) {
        SetSpriteAlpha(static_cast<float>(1.0 - (Now() - begin) / kFallSeconds));
        co_await engine::NextFrame{};
    }
    SetSpriteAlpha(0.0f);
    SetSpriteEnabled(false);
}

} // namespace Zarn
