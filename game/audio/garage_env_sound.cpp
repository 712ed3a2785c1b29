/*
 * Plays the hangar's ambience loops and its occasional bird calls from engine sources that all sit
 * on one object. Construct starts the loops, and their loudness is the configured volume times a
 * shared scale, which a routine fades and RefreshVolume applies. OnLateFrame times the bird calls
 * by the page shown and plays them on a separate source, made at the first call. The scale does
 * not touch the birds, but TurnSound mutes both.
 */
#include "game/audio/garage_env_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/audio/units_audio_helper.h"
#include "game/data/local/local_settings.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

namespace {

// The size is passed as the upper bound, so this relies on Range leaving that bound out, and the
// choices must not be empty.
template <typename Choices>
float Pick(const Choices& choices) {
    return choices[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(choices.size())))];
}

} // namespace

void GarageEnvSound::Construct() {
    InitSoundClip();
}

void GarageEnvSound::InitSoundClip() {
    const bool soundOn = LocalSettings::SoundOn();
    for (const std::string& clipId : GetEnvSoundClipArr()) {
        auto& source = GetGameObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.clip = UnitsAudioHelper::GetAudioClip(clipId);
        source.loop = true;
        source.mute = !soundOn;
        source.Play();
        _audioDic[clipId] = &source;
    }
    // The scale starts at 0, so the loops run unheard until SetEnvVolumeScale raises it.
    RefreshVolume();
}

engine::AudioSource* GarageEnvSound::AmbienceSource(const std::string& clipId) const {
    const auto found = _audioDic.find(clipId);
    return found == _audioDic.end() ? nullptr : found->second.Get();
}

engine::AudioSource* GarageEnvSound::BirdSource() const {
    return _birdSource.Get();
}

void GarageEnvSound::RefreshVolume() {
    for (const auto& [clipId, source] : _audioDic)
        if (source)
            source->volume = UnitsAudioHelper::GetAudioVolume(clipId) * _uiVolumeScale;
}

void GarageEnvSound::SetEnvVolumeScale(float target) {
    // The last request wins, starting from the scale the previous fade had reached.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeVolumeScale(target));
}

engine::Routine GarageEnvSound::FadeVolumeScale(float target) {
    const double start = engine::Time::GameTime();
    const float from = _uiVolumeScale;
    for (double elapsed = 0.0; (elapsed = engine::Time::GameTime() - start) < soundFadeTime;) {
        // In a fade from 1 to 0.4, for example, the scale is 0.7 after 0.25 seconds.
        _uiVolumeScale = from + (target - from) * static_cast<float>(elapsed / soundFadeTime);
        RefreshVolume();
        co_await engine::NextFrame{};
    }
    _uiVolumeScale = target;
    RefreshVolume();
}

// Takes the mute flag, the opposite of the sound setting, so callers must negate that setting.
void GarageEnvSound::TurnSound(bool mute) {
    for (engine::AudioSource* source : GetGameObject().GetComponents<engine::AudioSource>())
        source->mute = mute;
}

bool GarageEnvSound::CanPlayBirdSound() const {
    return ZarnGUI::PageMgr::IsPageActive("MainPage") || ZarnGUI::PageMgr::IsPageActive("CloseUpPage");
}

bool GarageEnvSound::IsPlayingBirdSound() const {
    const engine::AudioSource* bird = _birdSource.Get();
    return bird != nullptr && bird->IsPlaying();
}

void GarageEnvSound::PlayBirdSound() {
    if (!LocalSettings::SoundOn())
        return;
    if (!_birdSource) {
        auto& bird = GetGameObject().AddComponent<engine::AudioSource>();
        bird.playOnAwake = false;
        bird.loop = false;
        bird.mute = false;
        _birdSource = &bird;
    }
    const std::string& clipId = birdSoundArr[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(birdSoundArr.size())))];
    _birdSource->clip = UnitsAudioHelper::GetAudioClip(clipId);
    _birdSource->volume = UnitsAudioHelper::GetAudioVolume(clipId) * Pick(birdSoundVolumeScaleRange);
    _birdSource->Play();
}

void GarageEnvSound::OnLateFrame() {
    if (!CanPlayBirdSound()) {
        _preCanplay = false;
        return;
    }
    const double now = engine::Time::GameTime();
    // The first frame on a page with birds starts a wait of 10 or 15 seconds: entering at 100 with
    // 10 drawn makes the call due once the time passes 110. Leaving clears the flag, so each
    // return waits anew.
    if (!_preCanplay) {
        _nextPlayTime = now + Pick(birdSoundBeginDelayRange);
        _preCanplay = true;
    }
    if (IsPlayingBirdSound())
        return;
    if (_nextPlayTime < now) {
        PlayBirdSound();
        // Moved on even when PlayBirdSound returned early because sound is off, so no overdue call
        // goes off the moment sound is switched on.
        _nextPlayTime = now + Pick(birdSoundIntervalRange);
    }
}

} // namespace Zarn
