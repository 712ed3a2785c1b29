/*
 * Holds the tweens that run on their own and advances them once a frame. Add stores a tween and
 * hooks Step into the current engine's frame loop; Step prunes the list, then works on a copy of
 * it. When the engine quits, the list is emptied and a later Add can join another engine.
 */
#include "engine/tween/tween_manager.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace engine {

// Created with new and not deleted, so it is still there for calls made while static objects are
// destroyed at exit.
TweenManager& TweenManager::Get() {
    static auto* manager = new TweenManager();
    return *manager;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    JoinFrameLoop();
    _tweens.push_back(std::move(tween));
}

void TweenManager::JoinFrameLoop() {
    Engine* current = Engine::Current();
    // With no engine current the tween is still stored, and a later Add does the joining.
    if (current == nullptr || current == _engine)
        return;
    _engine = current;
    _stage = current->AddFrameStage("Tweens", FrameStage::BeforeLateFrame,
                                    [this] { Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    current->Quitting().Add([this] {
        Clear();
        _engine = nullptr;
    });
}

void TweenManager::Step(float scaled, float unscaled) {
    // Tweens made by callbacks during this step run from the next frame. The copy's room is
    // kept from step to step.
    std::vector<std::shared_ptr<Tween>> tweens = std::move(_stepping);
    const std::vector<std::shared_ptr<Tween>>& running = Running();
    tweens.assign(running.begin(), running.end());
    for (const auto& tween : tweens) {
        if (tween->_inSequence)
            continue;
        try {
            tween->Advance(tween->IsUnscaled() ? unscaled : scaled);
        } catch (...) {
            // A setter that throws would throw every frame: the tween ends here.
            Log::CurrentException("Tween step");
            tween->KillQuietly();
        }
    }
    tweens.clear();
    _stepping = std::move(tweens);
}

// Returns the live list, which Add changes, so callers that run tween code copy it first.
const std::vector<std::shared_ptr<Tween>>& TweenManager::Running() {
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->_inSequence; });
    return _tweens;
}

void TweenManager::Clear() {
    std::vector<std::shared_ptr<Tween>> tweens;
    tweens.swap(_tweens);
    for (const auto& tween : tweens)
        tween->KillQuietly();
}

} // namespace engine
