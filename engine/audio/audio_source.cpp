/*
 * Ties sound sources and the listener to scene objects by copying each object's place into them
 * when enabled and again in every late frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/transform.h"

namespace engine {

// The playing part starts afresh, since SoundSource cannot be copied: the copy registers on its
// own and is not playing. Only settings are carried over, by hand, so a new setting must be added
// here too.
AudioSource::AudioSource(const AudioSource& other) : Component(other), SoundSource() {
    clip = other.clip;
    volume = other.volume;
    pitch = other.pitch;
    loop = other.loop;
    mute = other.mute;
    spatialBlend = other.spatialBlend;
    minDistance = other.minDistance;
    maxDistance = other.maxDistance;
    rolloffMode = other.rolloffMode;
    rolloffCurve = other.rolloffCurve;
    group = other.group;
    playOnAwake = other.playOnAwake;
}

void AudioSource::OnEnabled() {
    // Set before Play, which hands the position to the output at once.
    position = GetTransform().GetPosition();
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnLateFrame() {
    position = GetTransform().GetPosition();
}

void AudioListener::OnEnabled() {
    OnLateFrame();
}

void AudioListener::OnLateFrame() {
    AudioListenerPose& pose = AudioDevice::Main().Listener();
    pose.position = GetTransform().GetPosition();
    pose.rotation = GetTransform().GetRotation();
}

} // namespace engine
