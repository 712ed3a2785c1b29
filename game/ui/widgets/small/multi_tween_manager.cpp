#include "game/ui/widgets/small/multi_tween_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"

namespace Zarn {

void MultiTweenManager::Init() {
    _sequence = engine::Tweens::NewSequence();
    _sequence->Pause();
    // The children come to life after this object's components, so they are taken by their own
    // flags: those switched off in the template stay out.
    for (engine::TweenPlayer* player : GetGameObject().GetComponentsInChildren<engine::TweenPlayer>(true)) {
        bool active = player->IsEnabled();
        for (const engine::Transform* node = &player->GetTransform(); active && node != &GetTransform();
             node = node->GetParent())
            active = node->GetGameObject().IsActiveSelf();
        if (!active)
            continue;
        player->autoPlay = false;
        const std::shared_ptr<engine::Tween> tween = player->GetTween();
        if (!tween)
            continue;
        if (inQueue)
            _sequence->Append(tween);
        else
            _sequence->Join(tween);
    }
}

void MultiTweenManager::Play() {
    if (!_sequence)
        return;
    _sequence->Play();
    const engine::Ref<MultiTweenManager> self(this);
    _sequence->OnComplete([self] {
        MultiTweenManager* manager = self.Get();
        if (manager == nullptr)
            return;
        if (auto complete = std::exchange(manager->OnComplete, nullptr))
            complete();
        if (manager->autoDestroy) {
            if (manager->_sequence)
                manager->_sequence->Kill(false);
            // At the end of this frame: the tween update that called this is still running.
            engine::Object::Destroy(&manager->GetGameObject());
        }
    });
}

void MultiTweenManager::Pause() {
    if (_sequence)
        _sequence->Pause();
}

void MultiTweenManager::Kill(bool complete) {
    if (_sequence)
        _sequence->Kill(complete);
}

void MultiTweenManager::OnObjectDestroyed() {
    _sequence = nullptr;
}

} // namespace Zarn
