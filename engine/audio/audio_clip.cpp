/*
 * Makes sound clips from WAV bytes or ready samples and hands them to OpenAL when they are first
 * needed. Both factories let through one or two channels of 16-bit samples at a positive
 * frequency, and the constructor relies on those checks. DeviceBuffer uploads the samples once per
 * device generation and reuses that buffer afterwards. The clip keeps its samples, so it can
 * upload them again after the device has been reopened.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/base/errors.h"

#include <AL/al.h>
#include <fmt/format.h>

#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;

// Little-endian whatever the host: 44 AC 00 00 reads as 44100. Each byte is widened before its
// shift, as a top byte of 0x80 or more would not fit a signed int. The caller ensures that four
// bytes are there.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Compares exactly four bytes, so a shorter tag is padded with a blank ("fmt "). The caller checks
// the range.
bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
    const auto fail = [&name](std::string_view what) {
        return FormatError(fmt::format("Sound {} is not a 16-bit PCM WAV file: {}", name, what));
    };
    // The length test must come first, since Tag reads up to byte 12 without checking.
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        throw fail("no RIFF/WAVE header");
    }
    int channels = 0;
    int frequency = 0;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Walks the chunks in whatever order they come and skips unknown ones. A tail shorter than the
    // eight-byte chunk header is ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left rather than by adding to `at`, so a huge size cannot wrap
        // around. The loop condition ensures that the subtraction does not go below zero.
        if (size > bytes.size() - body) {
            throw fail("a chunk runs past the end");
        }
        if (Tag(bytes, at, "fmt ")) {
            // The last field read sits at offset 14 and is two bytes long, hence 16. A longer
            // chunk is accepted and its extra bytes are skipped.
            if (size < 16) {
                throw fail("short format chunk");
            }
            if (ReadU16(bytes, body) != kPcmFormat || ReadU16(bytes, body + 14) != kBitsPerSample) {
                throw fail("only 16-bit PCM is read");
            }
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
        } else if (Tag(bytes, at, "data")) {
            // A view into the caller's bytes; the samples are copied out of it before the function
            // returns.
            data = bytes.subspan(body, size);
            haveData = true;
        }
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    if (channels == 0 || !haveData) {
        throw fail("no format or no data chunk");
    }
    // A rate above the range of int has turned negative in the cast and is refused here too.
    if (channels > 2 || frequency <= 0) {
        throw fail(fmt::format("{} channels at {} Hz", channels, frequency));
    }
    // The division drops an odd last byte.
    std::vector<std::int16_t> samples(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
    }
    // Cuts an incomplete last frame: 11 data bytes in stereo give 5 samples, of which 4 are kept.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                  int frequency) {
    // Unlike FromWav, this refuses an incomplete frame instead of trimming it. The channel tests
    // stand before the modulo and so keep it from dividing by zero.
    if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentError(fmt::format("Sound {}: {} samples, {} channels at {} Hz do not make a clip", name,
                                        samples.size(), channels, frequency));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

AudioClip::~AudioClip() {
    // A buffer from an earlier generation is left alone, because its number may by now belong to
    // another buffer on the new device. A clip that was never uploaded does not touch the device
    // at all.
    if (_buffer != 0 && AudioDevice::Main().Generation() == _bufferGeneration) {
        alDeleteBuffers(1, &_buffer);
    }
}

// Answers 0 when the device is silent or no buffer could be made, so callers have to expect it.
std::uint32_t AudioClip::DeviceBuffer() {
    AudioDevice& device = AudioDevice::Main();
    if (device.IsSilent()) {
        return 0;
    }
    // A buffer of a device that was closed since is gone with it.
    if (_buffer != 0 && _bufferGeneration == device.Generation()) {
        return _buffer;
    }
    ALuint buffer = 0;
    // Clears an error left by earlier calls, which the check below would otherwise blame on
    // alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        // Nothing has been stored yet, so the next call tries again.
        return 0;
    }
    alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                 static_cast<ALsizei>(_samples.size() * sizeof(std::int16_t)), _frequency);
    // Buffer and generation are set together, as the destructor and the reuse test above read them
    // as a pair.
    _buffer = buffer;
    _bufferGeneration = device.Generation();
    return _buffer;
}

} // namespace engine
