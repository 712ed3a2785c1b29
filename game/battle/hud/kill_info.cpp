/*
 * Plays the panel's line as one tween sequence: slide and fade in together, hold, fade out. Show
 * and Hide share the sequence and the canvas group, and both stop a running sequence before they
 * set the alpha, so an old tween can't write over the new state. The rest position is kept apart
 * from the transform, because Show itself moves the panel.
 */
#include "game/battle/hud/kill_info.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Zarn {

void KillInfo::OnObjectCreated() {
    Hide();
}

bool KillInfo::IsPlaying() const {
    return Animation && Animation->IsPlaying();
}

void KillInfo::Show(std::string text) {
    if (Info)
        Info->SetText(std::move(text));
    if (IsPlaying())
        Animation->Kill(false);
    if (!CanvasGroup)
        CanvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (!CanvasGroup)
        return;
    engine::CanvasGroup* group = CanvasGroup.Get();
    engine::Transform& panel = GetTransform();
    // The panel's place is known once the canvas has laid it out, so it is taken at the first line.
    if (!_restTaken) {
        // Read again on a later call, this could be a place in mid-slide, and the panel would
        // creep outwards with each interrupted line.
        _restPosition = panel.GetLocalPosition();
        _restTaken = true;
    }
    const engine::Vector3 rest = _restPosition;
    // The slide starts further out on the side where the panel rests: a rest x of -300 starts at
    // -360, one of 300 at 360.
    const float side = rest.x < 0.0f ? -1.0f : 1.0f;
    group->SetAlpha(0.0f);
    panel.SetLocalPosition(rest + engine::Vector3{side * kSlideUnits, 0.0f, 0.0f});
    const auto alpha = [group](float to, float seconds) {
        return engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                                         [group](float a) { group->SetAlpha(a); }, to, seconds);
    };
    Animation = engine::Tweens::NewSequence();
    Animation->Join(alpha(1.0f, kFadeInSeconds));
    Animation->Join(engine::Tweens::LocalMove(panel, rest, kFadeInSeconds));
    Animation->AppendInterval(kHoldSeconds);
    Animation->Append(alpha(0.0f, kFadeOutSeconds));
    Animation->SetUnscaled();
    Animation->SetTarget(GetGameObject());
}

void KillInfo::Hide() {
    if (!CanvasGroup)
        CanvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (Animation)
        Animation->Kill(false);
    if (CanvasGroup)
        CanvasGroup->SetAlpha(0.0f);
}

} // namespace Zarn
