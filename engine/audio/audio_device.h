#pragma once

#include "engine/math/vector.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SoundSource;

/// How sound leaves the process. The sound library picks its driver once per process, at the
/// first opening.
enum class AudioOutput : std::uint8_t {
    /// The system's sound device; silence when none opens. CW_AUDIO_OUTPUT=null or =silent in
    /// the environment picks one of the two below, for tests and walks.
    Default,
    /// The sound library's null output: everything is mixed and nothing is heard.
    Null,
    /// The sound library's wave-file writer: everything heard goes, in real time, into the file
    /// given to `OpenWaveFile` (CW_AUDIO_OUTPUT=wave:PATH asks for it).
    WaveFile,
    /// No sound library at all; sources still keep time, loop and stop.
    Silent,
};

/// Mixer groups, each with its own volume, which the settings pages set.
enum class AudioGroup : std::uint8_t { Music, Effects, UI };

/// Where the sound is heard from. Sources are heard relative to this pose.
struct AudioListenerPose {
    Vector3 position;
    Quaternion rotation;
    /// Scales everything heard.
    float volume = 1.0f;
    bool paused = false;
};

/// The process's sound output and mixer. Without a sound device it plays silently: sources
/// keep their play state, time and roll-off all the same, so the game behaves alike with and
/// without sound. Doppler shift is off.
class AudioDevice {
public:
    static constexpr int kGroupCount = 3;

    static AudioDevice& Main();

    /// Opens the output (closing any open one first); true when real output (or the null output)
    /// opened, false when it fell back to silence.
    bool Open(AudioOutput output = AudioOutput::Default);
    /// Opens the wave-file writer into a file; true when it opened.
    bool OpenWaveFile(const std::string& path);
    void Close();
    bool IsOpen() const { return _opened; }
    /// True when nothing reaches a sound library.
    bool IsSilent() const { return _device == nullptr; }
    /// Counts openings, so that device objects of an earlier opening are known to be gone.
    int Generation() const { return _generation; }

    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const { return _groupVolumes[static_cast<std::size_t>(group)]; }

    AudioListenerPose& Listener() { return _listener; }
    const AudioListenerPose& Listener() const { return _listener; }

    /// One frame: advances every source by the frame's (unscaled) seconds and hands positions
    /// and gains to the output.
    void Update(float deltaTime);

    /// Sources register themselves while they live.
    void Register(SoundSource* source);
    void Unregister(SoundSource* source);

private:
    AudioDevice() = default;
    ~AudioDevice();

    void* _device = nullptr;
    void* _context = nullptr;
    bool _opened = false;
    std::string _waveFile;
    int _generation = 0;
    std::array<float, kGroupCount> _groupVolumes{1.0f, 1.0f, 1.0f};
    AudioListenerPose _listener;
    std::vector<SoundSource*> _sources;
    std::vector<SoundSource*> _advancing;
};

} // namespace engine
