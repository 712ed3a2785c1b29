/*
 * Compares each incoming text with the cached one and restarts the tweens on a difference.
 */
#include "game/ui/widgets/small/view_value_change_anim_binding.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace Zarn {

void ViewValueChangeAnimBinding::OnFirstFrame() {
    TextBinding::OnFirstFrame();
    // Players listed beforehand take precedence; the object's own are collected only for an empty
    // list.
    if (anims.empty()) {
        for (engine::TweenPlayer* player : GetGameObject().GetComponents<engine::TweenPlayer>())
            anims.emplace_back(player);
    }
}

void ViewValueChangeAnimBinding::ApplyNewValue(std::string text) {
    // `_inited` is needed because the empty cache differs from any text, so the first value would
    // otherwise animate.
    if (_inited && _cacheValue != text) {
        for (const engine::Ref<engine::TweenPlayer>& ref : anims) {
            engine::TweenPlayer* player = ref.Get();
            if (player == nullptr)
                continue;
            const std::shared_ptr<engine::Tween> tween = player->GetTween();
            if (!tween)
                continue;
            // A running tween is completed first, so a quick second change does not cut it off
            // halfway.
            if (tween->IsPlaying())
                tween->Complete();
            tween->Restart(true);
        }
    } else {
        _inited = true;
    }
    _cacheValue = std::move(text);
}

} // namespace Zarn
