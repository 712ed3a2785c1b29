#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Zarn {

/// The hangar's looping ambience, whose loudness the hangar pages set through a volume scale
/// that fades over half a second of game time, and bird calls every 10 to 20 seconds while the
/// main hangar page or the close-up page is shown.
class GarageEnvSound : public ComponentSingleton<GarageEnvSound> {
public:
    static constexpr float soundFadeTime = 0.5f;
    static constexpr std::array<float, 3> birdSoundIntervalRange{10.0f, 15.0f, 20.0f};
    static constexpr std::array<float, 2> birdSoundBeginDelayRange{10.0f, 15.0f};
    static constexpr std::array<float, 2> birdSoundVolumeScaleRange{1.0f, 0.5f};

    std::vector<std::string> envSoundArr{"GarageEnv"};
    std::vector<std::string> birdSoundArr{"BirdSound1", "BirdSound3", "BirdSound4"};

    virtual std::vector<std::string> GetEnvSoundClipArr() const { return envSoundArr; }
    void InitSoundClip();
    void RefreshVolume();
    void SetEnvVolumeScale(float target);
    void TurnSound(bool mute);
    virtual bool CanPlayBirdSound() const;
    bool IsPlayingBirdSound() const;
    void PlayBirdSound();

    float UIVolumeScale() const { return _uiVolumeScale; }
    double NextPlayTime() const { return _nextPlayTime; }
    engine::AudioSource* AmbienceSource(const std::string& clipId) const;
    engine::AudioSource* BirdSource() const;

protected:
    void Construct() override;
    void Release() override {}
    void OnLateFrame() override;

private:
    engine::Routine FadeVolumeScale(float target);

    std::map<std::string, engine::Ref<engine::AudioSource>> _audioDic;
    float _uiVolumeScale = 0.0f;
    double _nextPlayTime = 0.0;
    bool _preCanplay = false;
    engine::Ref<engine::AudioSource> _birdSource;
    engine::RoutineHandle _fade;
};

} // namespace Zarn
