#pragma once

#include "engine/audio/audio_device.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

enum class AudioRolloffMode : std::uint8_t {
    /// Full volume within the minimum distance, then falling as minDistance / distance.
    Logarithmic,
    /// Falling in a straight line from the minimum to the maximum distance.
    Linear,
    /// The roll-off curve over the distance divided by the maximum distance (0 to 1).
    Custom,
};

/// Plays clips, flat (spatial blend 0) or from a place in the world (spatial blend 1), in a
/// mixer group. It keeps its own play state and time, advanced by the device each frame, so
/// that playing, looping and stopping work the same without a sound device. Roll-off by
/// distance is worked out here; the device only pans.
class SoundSource {
public:
    explicit SoundSource(AudioDevice& device = AudioDevice::Main());
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    /// Speed of playback; 2 plays an octave higher in half the time.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// The custom roll-off: volume over distance / maxDistance. Falls from 1 to 0 unless set.
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    AudioGroup group = AudioGroup::Effects;
    /// Where the sound comes from, in the world.
    Vector3 position;

    /// Plays the clip from its start (a playing source restarts).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever this source plays, at a share of its volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    /// True while the clip or a one-shot plays, also while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    /// Seconds into the clip.
    float Time() const { return _main.time; }
    void SetTime(float seconds);

    /// The volume heard at the listener now: volume, group, listener, mute and roll-off.
    float HeardVolume() const;
    /// The roll-off factor at a distance, 0 to 1.
    float Attenuation(float distance) const;

    /// Called by the device each frame.
    void Advance(float deltaTime);
    /// Called by the device as it closes.
    void ReleaseVoices();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        bool playing = false;
        std::uint32_t handle = 0;
        int generation = 0;
    };

    AudioDevice& _device;
    Voice _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;

    void Start(Voice& voice);
    void Halt(Voice& voice);
    void Push(Voice& voice);
    bool StepVoice(Voice& voice, float deltaTime);
};

} // namespace engine
