#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace Zarn {

/// Plays one looping music track at a time: the main-menu track in the hangar, a battle track
/// by game mode, ducked while the campaign map is open, faded out over real time on scene
/// changes and at game over, and muted while the music setting is off.
class BGMController : public ComponentSingleton<BGMController> {
public:
    static constexpr float kFadeOutSeconds = 1.5f;
    static constexpr float kDuckedShare = 0.6f;

    engine::Ref<engine::AudioSource> audioSource;

    void OnSwitchMusic(bool on);
    void PlayMusic(const std::string& clipId);
    void PlayInGameMusic();
    void PlayMainMenuMusic();
    void DecreaseMainMenuVolume();
    void RecoverMainMenuVolume();
    void FadeOut();

    /// The battle track of a game mode.
    static std::string InGameTrack(int gameMode);

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    engine::AudioSource* Source();
    engine::Routine FadeOutRoutine();
};

} // namespace Zarn
