/*
 * Shows a reward text by running two tweens on the alpha of one canvas group, a fade-in and a
 * delayed fade-out. Both are kept in allTweens so that the next reward can stop them before it
 * starts its own.
 */
#include "game/battle/hud/in_game_reward_gold_item.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Zarn {

void InGameRewardGoldItem::OnEnabled() {
    SetAlpha(0.0f);
}

void InGameRewardGoldItem::SetAlpha(float alpha) {
    if (rootGroup)
        rootGroup->SetAlpha(alpha);
}

void InGameRewardGoldItem::ShowRewardGold(std::string msg) {
    if (text)
        text->SetText(std::move(msg));
    if (tweenObj)
        tweenObj->SetLocalPosition(slotPos);
    SetAlpha(0.0f);
    // A fade-out left over from the last reward would otherwise pull the new text's alpha down.
    for (const std::shared_ptr<engine::Tween>& tween : allTweens) {
        if (tween && tween->IsActive() && tween->IsPlaying())
            tween->Kill(false);
    }
    if (!rootGroup || !tweenObj)
        return;
    engine::CanvasGroup* group = rootGroup.Get();
    const auto fade = [group](float to, float seconds) {
        auto tween = engine::Tweens::To<float>([group] { return group->GetAlpha(); },
                                               [group](float a) { group->SetAlpha(a); }, to, seconds);
        tween->SetUnscaled().SetTarget(*group);
        return tween;
    };
    allTweens[0] = fade(1.0f, kFadeInSeconds);
    auto out = fade(0.0f, kFadeOutSeconds);
    // The delay covers fade-in and hold: 0.15 + 2.2 = 2.35 seconds, so the text is gone after 2.6.
    out->SetDelay(kFadeInSeconds + kHoldSeconds);
    allTweens[1] = out;
}

} // namespace Zarn
