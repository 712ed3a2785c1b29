/*
 * Runs a flash as a small state machine: Twinkle moves None to Darking, OnFrame goes on through
 * Lighting and back to None, and Apply writes the alpha to the group.
 */
#include "game/ui/widgets/effects/twinkle_canvas_group.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace Zarn {

void TwinkleCanvasGroup::OnObjectCreated() {
    target = GetComponent<engine::CanvasGroup>();
    a = 0.0f;
    curState = State::None;
    Apply();
}

void TwinkleCanvasGroup::Twinkle() {
    Twinkle(0.0f);
}

void TwinkleCanvasGroup::Twinkle(float sustain) {
    // A flash under way isn't restarted, but it takes the new speed and resting alpha, which
    // cancels an earlier AudoHide.
    if (curState == State::None)
        curState = State::Darking;
    speed = sustain > 0.0f ? 2.0f / sustain : defaultSpeed;
    noneStateAlpha = NONE_STATE_ALPHA;
}

// During a flash only the resting alpha changes, so the flash finishes before the group vanishes.
void TwinkleCanvasGroup::AudoHide() {
    if (curState == State::None)
        Hide();
    else
        noneStateAlpha = 0.0f;
}

void TwinkleCanvasGroup::Hide() {
    a = 0.0f;
    curState = State::None;
    Apply();
}

void TwinkleCanvasGroup::OnFrame() {
    const float step = engine::Time::DeltaTime() * speed;
    if (curState == State::Darking) {
        if (a > 0.2f)
            a -= step;
        // From hidden, alpha 0 is raised straight to 0.2 and brightening starts on the next frame.
        if (a <= 0.2f) {
            a = 0.2f;
            curState = State::Lighting;
        }
    } else if (curState == State::Lighting) {
        if (a < 0.8f)
            a += step;
        if (a >= 0.8f) {
            a = noneStateAlpha;
            curState = State::None;
        }
    } else {
        return;
    }
    Apply();
}

void TwinkleCanvasGroup::Apply() {
    if (engine::CanvasGroup* group = target.Get())
        group->SetAlpha(a);
}

} // namespace Zarn
