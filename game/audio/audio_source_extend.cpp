/*
 * Listens for the in-game audio event from the object's creation to its destruction and turns the
 * flag into the mute of the engine source beside it.
 */
#include "game/audio/audio_source_extend.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_settings.h"

namespace Zarn {

void AudioSourceExtend::OnObjectCreated() {
    Messenger<bool>::AddListener(kTurnInGameAudio, {this, &AudioSourceExtend::TurnAudio});
}

void AudioSourceExtend::OnObjectDestroyed() {
    Messenger<bool>::RemoveListener(kTurnInGameAudio, {this, &AudioSourceExtend::TurnAudio});
}

void AudioSourceExtend::TurnAudio(bool on) {
    if (!LocalSettings::SoundOn())
        return;
    // Looked up at each event, so a source added after this component is reached too.
    if (auto* source = GetGameObject().GetComponent<engine::AudioSource>())
        source->mute = !on;
}

} // namespace Zarn
