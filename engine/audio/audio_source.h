#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"

namespace engine {

/// A sound source on a scene object: it sounds from its object's place, starts when enabled if
/// `playOnAwake` is set and stops when disabled.
class AudioSource : public Component, public SoundSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    bool playOnAwake = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
};

/// Where the scene is heard from: the listener follows this object. The last one enabled wins.
class AudioListener : public Component {
protected:
    void OnEnabled() override;
    void OnLateFrame() override;
};

} // namespace engine
