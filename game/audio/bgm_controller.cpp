/*
 * Drives a single engine audio source: PlayMusic gives it a clip and volume looked up by id, and
 * the other methods change its volume or mute. Mute follows the music setting and the
 * "SwitchMusic" event, while ducking and fading work on the volume, so neither disturbs the other.
 * Each method fetches the source through Source and does nothing when there is none.
 */
#include "game/audio/bgm_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/base/messenger.h"
#include "game/data/local/local_settings.h"

namespace Zarn {

namespace {

constexpr const char* kMainMenuMusic = "MainMenuMusic";

} // namespace

void BGMController::Construct() {
    Messenger<bool>::AddListener("SwitchMusic", {this, &BGMController::OnSwitchMusic});
}

void BGMController::Release() {
    Messenger<bool>::RemoveListener("SwitchMusic", {this, &BGMController::OnSwitchMusic});
}

void BGMController::OnFirstFrame() {
    if (!audioSource)
        audioSource = GetGameObject().GetComponent<engine::AudioSource>();
}

engine::AudioSource* BGMController::Source() {
    // A play before the first frame finds the source as that frame would.
    if (!audioSource)
        audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    return audioSource.Get();
}

void BGMController::OnSwitchMusic(bool on) {
    if (engine::AudioSource* source = Source())
        source->mute = !on;
}

void BGMController::PlayMusic(const std::string& clipId) {
    OnSwitchMusic(LocalSettings::MusicOn());
    // A fade still running would go on lowering the volume of the new track, so it is stopped
    // before the source is set up.
    StopAllRoutines();
    engine::AudioSource* source = Source();
    if (source == nullptr)
        return;
    source->clip = UnitsAudioHelper::GetAudioClip(clipId);
    source->volume = UnitsAudioHelper::GetAudioVolume(clipId);
    source->group = engine::AudioGroup::Music;
    source->loop = true;
    source->Play();
}

// Modes 2 and 3 share a track, and a mode without a case, such as 4, gets the general
// "InGameMusic".
std::string BGMController::InGameTrack(int gameMode) {
    switch (gameMode) {
    case 1:
        return "InGameMusic_1v1";
    case 2:
    case 3:
        return "InGameMusic_2v2";
    case 51:
        return "InGameMusic_Territory";
    case 309:
        return "InGameMusic_boss";
    default:
        return "InGameMusic";
    }
}

void BGMController::PlayInGameMusic() {
    PlayMusic(InGameTrack(static_cast<int>(GameRoomMgr::Inst()->GetGameMode())));
}

void BGMController::PlayMainMenuMusic() {
    PlayMusic(kMainMenuMusic);
}

void BGMController::DecreaseMainMenuVolume() {
    // Worked out from the configured volume, not the present one, so repeated calls do not add up:
    // a configured 0.5 gives 0.3 each time.
    if (engine::AudioSource* source = Source())
        source->volume = kDuckedShare * UnitsAudioHelper::GetAudioVolume(kMainMenuMusic);
}

void BGMController::RecoverMainMenuVolume() {
    if (engine::AudioSource* source = Source())
        source->volume = UnitsAudioHelper::GetAudioVolume(kMainMenuMusic);
}

void BGMController::FadeOut() {
    StopAllRoutines();
    StartRoutine(FadeOutRoutine());
}

engine::Routine BGMController::FadeOutRoutine() {
    engine::AudioSource* source = Source();
    if (source == nullptr)
        co_return;
    // Real time: the fade runs on while the game's time scale is 0.
    const double start = engine::Time::RealTimeSinceStartup();
    const float from = source->volume;
    for (double elapsed = 0.0; (elapsed = engine::Time::RealTimeSinceStartup() - start) < kFadeOutSeconds;) {
        if ((source = Source()) == nullptr)
            co_return;
        // Linear from the volume at the start: a fade from 0.8 stands at 0.4 after 0.75 seconds.
        source->volume = from * static_cast<float>(1.0 - elapsed / kFadeOutSeconds);
        co_await engine::NextFrame{};
    }
    // The loop ends without having set zero, so that is done here. The source itself is not
    // stopped, only silent.
    if ((source = Source()) != nullptr)
        source->volume = 0.0f;
}

} // namespace Zarn
