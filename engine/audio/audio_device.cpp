#include "engine/audio/audio_device.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kOutputVariable = "CW_AUDIO_OUTPUT";

AudioOutput OutputFromEnvironment() {
    const char* value = std::getenv(kOutputVariable.data());
    const std::string_view text = value != nullptr ? value : "";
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

bool AudioDevice::Open(AudioOutput output) {
    Close();
    _opened = true;
    ++_generation;
    if (output == AudioOutput::Default) {
        output = OutputFromEnvironment();
    }
    if (output == AudioOutput::Silent) {
        return false;
    }
    if (output == AudioOutput::Null) {
        // The sound library reads its driver list when it first opens a device.
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        Log::Info("No sound device opened; the game plays silently");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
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
    if (!_opened) {
        return;
    }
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
    const std::vector<SoundSource*> sources = _sources;
    for (SoundSource* source : sources) {
        source->Advance(_listener.paused ? 0.0f : deltaTime);
    }
}

void AudioDevice::Register(SoundSource* source) {
    _sources.push_back(source);
}

void AudioDevice::Unregister(SoundSource* source) {
    std::erase(_sources, source);
}

} // namespace engine
