/*
 * Runs a storm from two timers in OnFrame: one keeps choosing a place for the next bolt, the other
 * counts ticks and starts a strike when the count reaches the scheduled one. The strike is a
 * routine that places the bolt, raises the flash, plays thunder, holds and fades, with _lightning
 * set throughout so that strikes do not overlap. The GameOver message stops the routines and
 * leaves just the sound fade.
 */
#include "game/battle/effects/lightning_manager.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/field/battle_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/local/local_settings.h"

namespace Zarn {

namespace {

// These steps are applied once per frame and are not scaled by time. With a peak of 1.0 the flash
// climbs in five frames to 1.10, then takes eight to fall.
constexpr float kRise = 0.22f;
constexpr float kFall = 0.14f;
constexpr float kDrawEvery = 2.0f;
constexpr float kTickEvery = 1.0f;
constexpr float kBoltHeight = 2000.0f;
constexpr int kNearest = 8000;
constexpr int kFarthest = 12000;
constexpr int kSoonestTicks = 5;
constexpr int kLatestTicks = 15;
constexpr double kFadeSeconds = 1.5;
constexpr const char* kAudioBundle = "audio.ab";

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}

} // namespace

void LightningManager::OnObjectCreated() {
    Messenger<>::AddListener("GameOver", {this, &LightningManager::OnGameOver});
    if (!LightningBolt && !LightningBoltTemplate.empty())
        LightningBolt = Loader::GameEctTemplateLoader(LightningBoltTemplate);
}

void LightningManager::OnObjectDestroyed() {
    Messenger<>::RemoveListener("GameOver", {this, &LightningManager::OnGameOver});
}

void LightningManager::OnFrame() {
    if (_gameOver || BattleManager::IsGameOver())
        return;
    const float now = Now();
    if (now - _lastRandomTime > kDrawEvery) {
        RandomPosition();
        _lastRandomTime = now;
    }
    if (now - _lastLightningTime > kTickEvery) {
        LightningInvoke();
        _lastLightningTime = now;
    }
}

void LightningManager::RandomPosition() {
    // Without a camera manager the last position stays in use.
    if (!CameraManager::Exist())
        return;
    engine::Random& random = engine::Random::Shared();
    const engine::Camera& camera = *CameraManager::Inst()->CurrentCamera();
    const engine::Vector3 viewport{random.Range(0.0f, 1.0f), random.Range(0.5f, 1.0f),
                                   static_cast<float>(random.Range(kNearest, kFarthest))};
    const engine::Vector3 world = camera.ViewportToWorldPoint(viewport);
    // Only the horizontal place comes from the view; the bolt's height is fixed.
    _lightningPosition = {world.x, kBoltHeight, world.z};
}

void LightningManager::LightningInvoke() {
    ++_count;
    if (_count != _nexLightningTime)
        return;
    // Scheduled before the overlap check, so a dropped strike still sets the next one. The gap is
    // at least 5, which keeps the target ahead of the count and the equality test reachable.
    _nexLightningTime = _count + engine::Random::Shared().Range(kSoonestTicks, kLatestTicks);
    // A strike that falls due during another one is dropped.
    if (!_lightning)
        StartRoutine(Lightning());
}

void LightningManager::PlayThunderSound() {
    if (!LocalSettings::SoundOn() || !SoundComponent || ThunderClips.empty())
        return;
    // The integer range leaves out its upper end, so the size itself is not drawn as an index.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(ThunderClips.size()));
    if (auto clip = ABManager::LoadAsset<engine::AudioClip>(kAudioBundle, ThunderClips[static_cast<std::size_t>(pick)]))
        SoundComponent->PlayOneShot(clip);
}

engine::Routine LightningManager::Lightning() {
    _lightning = true;
    if (LightningBolt) {
        engine::GameObject& bolt = engine::TemplateInstantiator::Instantiate(*LightningBolt);
        bolt.GetTransform().SetPosition(_lightningPosition);
        bolt.GetTransform().SetRotation(engine::Quaternion::Identity());
    }
    const float peak = engine::Random::Shared().Range(MinIntensity, MaxIntensity);
    _intensity = 0.0f;
    while (_intensity < peak) {
        _intensity += kRise;
        co_await engine::NextFrame{};
    }
    PlayThunderSound();
    for (float t = 0.0f; t < LightningFlashLength; t += engine::Time::DeltaTime())
        co_await engine::NextFrame{};
    while (_intensity > 0.0f) {
        _intensity -= kFall;
        co_await engine::NextFrame{};
    }
    _intensity = 0.0f;
    _lightning = false;
}

void LightningManager::OnGameOver() {
    _gameOver = true;
    // The running strike must stop first: after StartRoutine this call would end the sound fade
    // too.
    StopAllRoutines();
    StartRoutine(FadeOutSound());
}

engine::Routine LightningManager::FadeOutSound() {
    if (!SoundComponent)
        co_return;
    const double start = engine::Time::RealTimeSinceStartup();
    const float from = SoundComponent->volume;
    // Real time keeps the fade going when game time stands still. After 0.75 seconds the volume is
    // half of what it was at the start.
    for (double e = 0.0; (e = engine::Time::RealTimeSinceStartup() - start) < kFadeSeconds;) {
        SoundComponent->volume = from * static_cast<float>(1.0 - e / kFadeSeconds);
        co_await engine::NextFrame{};
        // The source may be destroyed during the wait, so it is tested again before use.
        if (!SoundComponent)
            co_return;
    }
    SoundComponent->volume = 0.0f;
}

} // namespace Zarn
