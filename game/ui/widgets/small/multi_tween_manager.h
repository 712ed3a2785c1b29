#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

#include <functional>
#include <memory>

namespace Zarn {

/// Plays the tweens written on its object and below as one sequence: all at once, or one after
/// another with `inQueue`. With `autoDestroy` the object goes when the sequence ends.
class MultiTweenManager : public engine::Component {
public:
    bool autoDestroy = false;
    bool inQueue = false;
    /// Runs once, when the sequence ends.
    std::function<void()> OnComplete;

    void Init();
    void Play();
    void Pause();
    void Kill(bool complete);
    const std::shared_ptr<engine::Sequence>& GetSequence() const { return _sequence; }

protected:
    void OnObjectCreated() override { Init(); }
    void OnObjectDestroyed() override;

private:
    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace Zarn
