/*
 * Opens and closes the process's OpenAL device and context, and drives the registered sound
 * sources once a frame. Open settles which output to use, steers the library through environment
 * variables before opening a device, and leaves both pointers null on failure, which then counts
 * as silence. Close lets the sources give up their voices while the context is still there. Each
 * opening raises the generation number, by which sources tell whether their handles belong to the
 * current context.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::string_view kOutputVariable = "CW_AUDIO_OUTPUT";

constexpr std::string_view kWavePrefix = "wave:";

std::string_view OutputText() {
    const char* value = std::getenv(kOutputVariable.data());
    return value != nullptr ? value : "";
}

AudioOutput OutputFromEnvironment() {
    const std::string_view text = OutputText();
    // With "wave:/tmp/a.wav" this picks the wave writer, and Open later cuts off the five
    // characters of the prefix to get the path. An unset variable reads as empty text and ends at
    // Default, as does an unknown word.
    if (text.starts_with(kWavePrefix)) {
        return AudioOutput::WaveFile;
    }
    if (text == "null") {
        return AudioOutput::Null;
    }
    if (text == "silent") {
        return AudioOutput::Silent;
    }
    return AudioOutput::Default;
}

} // namespace

AudioDevice& AudioDevice::Main() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::OpenWaveFile(const std::string& path) {
    _waveFile = path;
    return Open(AudioOutput::WaveFile);
}

bool AudioDevice::Open(AudioOutput output) {
    Close();
    // Set before anything can fail, so a silent opening also counts as open and a later Close
    // still reaches the sources.
    _opened = true;
    ++_generation;
    // Only Default asks the environment; an output named by the caller wins.
    if (output == AudioOutput::Default) {
        output = OutputFromEnvironment();
        if (output == AudioOutput::WaveFile) {
            _waveFile = std::string(OutputText().substr(kWavePrefix.size()));
        }
    }
    std::filesystem::path settings;
    if (output == AudioOutput::WaveFile) {
        // The library takes the file's name from a settings file of its own.
        settings = std::filesystem::temp_directory_path() / fmt::format("cw_wave_output_{}.conf", ::getpid());
        std::ofstream(settings)
            << "[general]\nchannels = stereo\nfrequency = 44100\nsample-type = int16\n[wave]\nfile = " << _waveFile
            << "\n";
        setenv("ALSOFT_CONF", settings.string().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    if (output == AudioOutput::Silent) {
        return false;
    }
    if (output == AudioOutput::Null) {
        // The sound library reads its driver list when it first opens a device.
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!settings.empty()) {
        // The library has read its settings once it opens a device; the file would only be left behind.
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing.
        std::filesystem::remove(settings, ignored);
    }
    if (device == nullptr) {
        Log::Info("No sound device opened; the game plays silently");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Both failures end here. A context that was made but could not become current is destroyed
    // before its device is closed.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        Log::Warning("The sound device opened but gave no context; the game plays silently");
        return false;
    }
    _device = device;
    _context = context;
    alDopplerFactor(0.0f);
    // Roll-off is worked out here on the CPU; the library only pans.
    alDistanceModel(AL_NONE);
    return true;
}

void AudioDevice::Close() {
    // Makes a repeated Close harmless: Open calls it first each time, and the destructor calls it
    // again.
    if (!_opened) {
        return;
    }
    // Must come before the context is detached, because OpenAL source calls act on the current
    // context.
    for (SoundSource* source : _sources) {
        source->ReleaseVoices();
    }
    if (_context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device != nullptr) {
        alcCloseDevice(static_cast<ALCdevice*>(_device));
    }
    _context = nullptr;
    _device = nullptr;
    _opened = false;
}

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    _groupVolumes[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioDevice::Update(float deltaTime) {
    // A copy, as a source may come or go while another advances; its room is kept between frames.
    std::vector<SoundSource*> sources = std::move(_advancing);
    sources.assign(_sources.begin(), _sources.end());
    for (SoundSource* source : sources) {
        // A paused listener passes zero seconds instead of skipping the call, so time stands still
        // but positions and gains still reach the output.
        source->Advance(_listener.paused ? 0.0f : deltaTime);
    }
    _advancing = std::move(sources);
}

void AudioDevice::Register(SoundSource* source) {
    _sources.push_back(source);
}

void AudioDevice::Unregister(SoundSource* source) {
    std::erase(_sources, source);
}

} // namespace engine
