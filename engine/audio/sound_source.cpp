/*
 * Keeps the play state of one main voice and a list of one-shots, and mirrors it onto OpenAL
 * sources when a device is open. Advance counts time in software, drops finished one-shots, then
 * pushes position, gain and pitch; the library's own play position is never read back. A voice's
 * handle is used only while its generation equals the device's, as handles die with the context
 * they came from.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_clip.h"

#include <AL/al.h>

namespace engine {

namespace {

// The sound library refuses a pitch of 0 or below.
constexpr float kMinPitch = 0.01f;

} // namespace

// The device holds a bare pointer to this object until the destructor takes it out, and this
// object holds a reference to the device, so the device must outlive it.
SoundSource::SoundSource(AudioDevice& device) : _device(device) {
    _device.Register(this);
}

SoundSource::~SoundSource() {
    ReleaseVoices();
    _device.Unregister(this);
}

void SoundSource::Play() {
    // Comes before the clip test, so Play without a clip still stops what was playing.
    Halt(_main);
    if (!clip) {
        return;
    }
    // The voice holds its own share of the clip, so assigning another to `clip` changes nothing
    // until the next Play.
    _main.clip = clip;
    _main.time = 0.0f;
    _main.volumeScale = 1.0f;
    _paused = false;
    Start(_main);
}

void SoundSource::Stop() {
    Halt(_main);
    for (Voice& voice : _oneShots) {
        Halt(voice);
    }
    _oneShots.clear();
    _paused = false;
}

void SoundSource::Pause() {
    if (!IsPlaying() || _paused) {
        return;
    }
    _paused = true;
    for (Voice* voice : {&_main}) {
        if (voice->handle != 0 && voice->generation == _device.Generation()) {
            alSourcePause(voice->handle);
        }
    }
    for (Voice& voice : _oneShots) {
        if (voice.handle != 0 && voice.generation == _device.Generation()) {
            alSourcePause(voice.handle);
        }
    }
}

void SoundSource::UnPause() {
    if (!_paused) {
        return;
    }
    _paused = false;
    const auto resume = [this](Voice& voice) {
        // The playing test matters when only a one-shot was sounding: the main voice may still
        // have a handle, and alSourcePlay would start it over.
        if (voice.playing && voice.handle != 0 && voice.generation == _device.Generation()) {
            alSourcePlay(voice.handle);
        }
    };
    resume(_main);
    for (Voice& voice : _oneShots) {
        resume(voice);
    }
}

void SoundSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    Voice voice;
    voice.clip = std::move(oneShot);
    voice.volumeScale = volumeScale;
    _oneShots.push_back(std::move(voice));
    // Start gets the element in the list, not the local, because it stores the handle and
    // generation that later steps need.
    Start(_oneShots.back());
}

bool SoundSource::IsPlaying() const {
    return _main.playing ||
           std::any_of(_oneShots.begin(), _oneShots.end(), [](const Voice& voice) { return voice.playing; });
}

void SoundSource::SetTime(float seconds) {
    if (!_main.clip) {
        return;
    }
    // The time is kept even without a device. After a seek to the very end, the next step finishes
    // a playing voice or wraps it if it loops.
    _main.time = std::clamp(seconds, 0.0f, _main.clip->Length());
    if (_main.handle != 0 && _main.generation == _device.Generation()) {
        alSourcef(_main.handle, AL_SEC_OFFSET, _main.time);
    }
}

float SoundSource::Attenuation(float distance) const {
    // Keeps the far limit from falling below the near one, so the linear divisor below cannot be
    // negative.
    const float farthest = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, 0.0f, farthest);
    switch (rolloffMode) {
    case AudioRolloffMode::Logarithmic:
        // With a minimum of 2, a distance of 8 gives 0.25. As d stops at the far limit, the volume
        // levels off there instead of reaching zero.
        return d <= minDistance || d <= 0.0f ? 1.0f : minDistance / d;
    case AudioRolloffMode::Linear:
        // From 1 to 5, a distance of 3 gives (5 - 3) / (5 - 1) = 0.5. When both limits are equal
        // there is no slope to divide by, and the sound cuts off at the limit.
        return farthest > minDistance ? std::clamp((farthest - d) / (farthest - minDistance), 0.0f, 1.0f)
                                      : (d < farthest ? 1.0f : 0.0f);
    case AudioRolloffMode::Custom:
        return std::clamp(rolloffCurve.Evaluate(farthest > 0.0f ? d / farthest : 0.0f), 0.0f, 1.0f);
    }
    return 1.0f;
}

float SoundSource::HeardVolume() const {
    if (mute) {
        return 0.0f;
    }
    const AudioListenerPose& listener = _device.Listener();
    const float distance = Vector3::Distance(position, listener.position);
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    // Blends between no roll-off and the full one: a factor of 0.25 at blend 0.5 gives 1 - 0.75 *
    // 0.5 = 0.625.
    const float spatial = 1.0f + (Attenuation(distance) - 1.0f) * blend;
    return std::clamp(volume, 0.0f, 1.0f) * _device.GroupVolume(group) * listener.volume * spatial;
}

void SoundSource::Advance(float deltaTime) {
    if (!_paused) {
        StepVoice(_main, deltaTime);
        for (Voice& voice : _oneShots) {
            StepVoice(voice, deltaTime);
        }
        std::erase_if(_oneShots, [this](Voice& voice) {
            if (voice.playing) {
                return false;
            }
            Halt(voice);
            return true;
        });
    }
    // Done while paused too, so changes of place or volume reach a paused voice.
    Push(_main);
    for (Voice& voice : _oneShots) {
        Push(voice);
    }
}

bool SoundSource::StepVoice(Voice& voice, float deltaTime) {
    if (!voice.playing) {
        return false;
    }
    const float length = voice.clip->Length();
    // A negative pitch counts as 0, so time never runs backwards.
    voice.time += deltaTime * std::max(pitch, 0.0f);
    if (voice.time < length) {
        return true;
    }
    // Only the main voice loops. The length test keeps fmod from dividing by zero, which would
    // give NaN. The overshoot is kept: at 4.5 seconds into a 2-second clip, time becomes 0.5.
    if (&voice == &_main && loop && length > 0.0f) {
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    voice.time = length;
    voice.playing = false;
    return false;
}

void SoundSource::Start(Voice& voice) {
    // Set before the buffer is asked for, so a voice without a device still keeps time and ends.
    voice.playing = true;
    const std::uint32_t buffer = voice.clip->DeviceBuffer();
    if (buffer == 0) {
        return;
    }
    if (voice.handle == 0 || voice.generation != _device.Generation()) {
        ALuint handle = 0;
        // Clears an error left by an earlier call, so that the check below speaks only of
        // alGenSources.
        alGetError();
        alGenSources(1, &handle);
        if (alGetError() != AL_NO_ERROR) {
            return; // out of voices: this one is silent
        }
        voice.handle = handle;
        voice.generation = _device.Generation();
        alSourcei(handle, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // OpenAL refuses a new buffer on a source that is playing or paused, so it is stopped first.
    // Push comes before the start so that the first samples already have the right gain and place.
    alSourceStop(voice.handle);
    alSourcei(voice.handle, AL_BUFFER, static_cast<ALint>(buffer));
    Push(voice);
    alSourcePlay(voice.handle);
}

void SoundSource::Halt(Voice& voice) {
    voice.playing = false;
    if (voice.handle != 0 && voice.generation == _device.Generation()) {
        alSourceStop(voice.handle);
    }
}

void SoundSource::Push(Voice& voice) {
    if (voice.handle == 0 || voice.generation != _device.Generation()) {
        return;
    }
    const AudioListenerPose& listener = _device.Listener();
    // Relative to the listener; the library's space is right-handed, so z turns around.
    const Quaternion inverse{-listener.rotation.x, -listener.rotation.y, -listener.rotation.z, listener.rotation.w};
    // At blend 0 the offset shrinks to nothing and the sound sits on the listener, with no side to
    // it.
    const Vector3 relative = (inverse * (position - listener.position)) * std::clamp(spatialBlend, 0.0f, 1.0f);
    alSource3f(voice.handle, AL_POSITION, relative.x, relative.y, -relative.z);
    alSourcef(voice.handle, AL_GAIN, HeardVolume() * voice.volumeScale);
    alSourcef(voice.handle, AL_PITCH, std::max(pitch, kMinPitch));
    // Follows the same rule as StepVoice, so the library and the software count agree on what
    // loops.
    alSourcei(voice.handle, AL_LOOPING, &voice == &_main && loop ? AL_TRUE : AL_FALSE);
}

void SoundSource::ReleaseVoices() {
    const auto release = [this](Voice& voice) {
        if (voice.handle != 0 && voice.generation == _device.Generation() && !_device.IsSilent()) {
            alSourceStop(voice.handle);
            alSourcei(voice.handle, AL_BUFFER, 0);
            alDeleteSources(1, &voice.handle);
        }
        // Only the handle is dropped; `playing` and the time stay, so a voice caught by a closing
        // device goes on silently.
        voice.handle = 0;
    };
    release(_main);
    for (Voice& voice : _oneShots) {
        release(voice);
    }
}

} // namespace engine
