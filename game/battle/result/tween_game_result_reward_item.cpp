/*
 * Shows one reward by driving its scale and alpha from a single progress value between 0 and 1,
 * either over time or at once.
 */
#include "game/battle/result/tween_game_result_reward_item.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace Zarn {

void TweenGameResultRewardItem::OnEnabled() {
    // A reward waits hidden for its turn in the reveal.
    if (!_revealed)
        Apply(0.0f);
}

void TweenGameResultRewardItem::Apply(float progress) {
    // The scale follows the easing while the alpha follows plain progress. At an eased value of
    // 0.5 the scale is 2 + (1 - 2) * 0.5 = 1.5.
    const float scale =
        kStartScale + (1.0f - kStartScale) * engine::Easing::Evaluate(engine::Easing::kDefault, progress);
    GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
    if (engine::CanvasGroup* group = FadeGroup.Get())
        group->SetAlpha(progress);
}

engine::Routine TweenGameResultRewardItem::Tween() {
    const double start = engine::Time::RealTimeSinceStartup();
    while (true) {
        // The clamp makes a late frame land on exactly 1, which ends the loop in the final state.
        const float progress =
            std::clamp(static_cast<float>(engine::Time::RealTimeSinceStartup() - start) / _duration, 0.0f, 1.0f);
        Apply(progress);
        if (progress >= 1.0f)
            break;
        co_await engine::NextFrame{};
    }
    // Once this is set, enabling the object again no longer hides the reward.
    _revealed = true;
}

void TweenGameResultRewardItem::Complete() {
    Apply(1.0f);
    _revealed = true;
}

} // namespace Zarn
