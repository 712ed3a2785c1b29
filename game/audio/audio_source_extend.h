#pragma once

#include "engine/scene/component.h"

namespace Zarn {

/// Silences the engine audio source of its object while battle sound is switched off (pause,
/// game over) through the messenger event "TurnInGameAudio", without ever unmuting a source that
/// the sound setting keeps muted.
class AudioSourceExtend : public engine::Component {
public:
    static constexpr const char* kTurnInGameAudio = "TurnInGameAudio";

    void TurnAudio(bool on);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
};

} // namespace Zarn
