#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: 16-bit samples, mono or stereo, at its own sample rate. Clips are shared
/// by the sources that play them; the sound device's copy is made when one first plays.
class AudioClip {
public:
    /// From the bytes of a WAV file (16-bit PCM, one or two channels); throws FormatError.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    /// Interleaved samples; throws ArgumentError for a channel count other than 1 or 2, a
    /// non-positive rate or a sample count that does not divide into frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                  int frequency);

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    /// Sample frames (one sample per channel).
    int Frames() const { return static_cast<int>(_samples.size()) / _channels; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
    std::span<const std::int16_t> Samples() const { return _samples; }

    /// The sound device's buffer of this clip, made on first use; 0 when no device is open.
    std::uint32_t DeviceBuffer();

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels = 1;
    int _frequency = 44100;
    std::uint32_t _buffer = 0;
    int _bufferGeneration = 0;
};

} // namespace engine
