/*
 * Play compares the lives left with the icon's own index, then leaves the icon alone, shows its
 * wreck at once, or runs PlayTween. PlayTween resets both sprites and queues delayed scale and
 * fade tweens on them.
 */
#include "game/battle/hud/tween_plane_destroy_icon.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/graphic.h"

namespace Zarn {

namespace {

// Each step reads the colour again and changes only its alpha, so a tint set during the fade is
// kept.
void FadeTo(engine::Graphic& graphic, float alpha, float seconds, float delay) {
    engine::Graphic* target = &graphic;
    engine::Tweens::To<float>([target] { return target->GetColor().a; },
                              [target](float a) {
                                  engine::Color colour = target->GetColor();
                                  colour.a = a;
                                  target->SetColor(colour);
                              },
                              alpha, seconds)
        ->SetDelay(delay)
        .SetTarget(graphic);
}

} // namespace

void TweenPlaneDestroyIcon::Play(std::int32_t livesLeft) {
    // The life just lost is one above those left. With 1 left, n is 2: icon 3 turns to a wreck,
    // icon 2 plays the swap and icon 1 is untouched.
    const std::int32_t n = livesLeft + 1;
    if (n < LifeIndex) {
        if (SpriteLive)
            SpriteLive->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        if (SpriteCrash)
            SpriteCrash->SetColor({1.0f, 1.0f, 1.0f, kCrashAlpha});
    } else if (n == LifeIndex) {
        PlayTween();
    }
}

void TweenPlaneDestroyIcon::PlayTween() {
    if (SpriteLive) {
        engine::Transform& live = SpriteLive->GetTransform();
        live.SetLocalScale(engine::Vector3::One());
        SpriteLive->SetColor(engine::Color::White());
        engine::Tweens::Scale(live, {2.0f, 2.0f, 2.0f}, kLiveSeconds)->SetDelay(kLiveDelay);
        FadeTo(*SpriteLive, 0.0f, kLiveSeconds, kLiveDelay);
    }
    // The wreck waits unseen at triple size until 2.0 s, a quarter second after the live sprite
    // has faded out at 1.75 s.
    if (SpriteCrash) {
        engine::Transform& crash = SpriteCrash->GetTransform();
        crash.SetLocalScale({3.0f, 3.0f, 3.0f});
        SpriteCrash->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        engine::Tweens::Scale(crash, engine::Vector3::One(), kCrashSeconds)->SetDelay(kCrashDelay);
        FadeTo(*SpriteCrash, kCrashAlpha, kCrashSeconds, kCrashDelay);
    }
}

} // namespace Zarn
