#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
struct SceneTemplate;
} // namespace engine

namespace Zarn {

/// Thunderstorms: every five to fourteen seconds a bolt strikes somewhere in the upper half of the
/// view, eight to twelve thousand units out, with a flash that rises over a few frames, holds and
/// falls, and a thunder clip at its peak. When the battle ends the thunder fades out over a second
/// and a half of real time, and no further bolt strikes.
class LightningManager : public engine::Component {
public:
    /// The flash of the strike in progress, for the sky to brighten by; 0 between strikes.
    float Intensity() const { return _intensity; }
    bool IsStriking() const { return _lightning; }
    int TickCount() const { return _count; }
    int NextLightningTick() const { return _nexLightningTime; }

    std::shared_ptr<engine::SceneTemplate> LightningBolt;
    /// The bolt's template in the effect bundle, loaded when the manager is made.
    std::string LightningBoltTemplate = "LightningBolt";
    float LightningFlashLength = 0.1f;
    float MinIntensity = 1.0f;
    float MaxIntensity = 1.5f;
    engine::Ref<engine::AudioSource> SoundComponent;
    std::vector<std::string> ThunderClips;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void RandomPosition();
    void LightningInvoke();
    void PlayThunderSound();
    void OnGameOver();
    engine::Routine Lightning();
    engine::Routine FadeOutSound();

    int _count = 0;
    float _intensity = 0.0f;
    bool _lightning = false;
    bool _gameOver = false;
    int _nexLightningTime = 5;
    float _lastRandomTime = 0.0f;
    float _lastLightningTime = 0.0f;
    engine::Vector3 _lightningPosition{0.0f, 2000.0f, 0.0f};
};

} // namespace Zarn
