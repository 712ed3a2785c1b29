/*
 * Wraps one engine audio source, which Init must add and set up before the first playback. Both
 * PlayClip forms decide where the sound is heard, then share Start, which plays the clip and draws
 * the id that the caller gets back. While a target is set, OnLateFrame copies its position each
 * frame; otherwise the source stays where it was put.
 */
#include "game/audio/my_base_audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

namespace {

// Play ids are drawn from [1, 2147483646); -1 stands for nothing played.
constexpr int kFirstPlayID = 1;
constexpr int kPlayIDBound = 2147483646;

// Play ids come from a stream of their own, so that sound never shifts the battle's random draws.
engine::Random& PlayIDs() {
    // Built at the first draw and shared by all sources, with a fixed seed of its own.
    static engine::Random ids(0x5eed50u);
    return ids;
}

} // namespace

bool MyBaseAudioSource::IsActive() const {
    const engine::AudioSource* source = audioSource.Get();
    return source != nullptr && source->IsPlaying();
}

void MyBaseAudioSource::Init(const std::string& clipPath, std::shared_ptr<engine::AudioClip> audioClip) {
    (void)clipPath;
    clip = std::move(audioClip);
    engine::AudioSource& source = GetGameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.clip = clip;
    source.rolloffMode = engine::AudioRolloffMode::Custom;
    source.minDistance = 0.0f;
    source.maxDistance = kMaxDistance;
    // Heard from its place in the world, fading with the default roll-off curve.
    source.spatialBlend = 1.0f;
    audioSource = &source;
    RefreshPlayID();
}

std::int32_t MyBaseAudioSource::PlayClip(float volume, const engine::Vector3& worldPosition) {
    // Cleared first, or OnLateFrame would pull the source back to the transform it followed
    // before.
    target = nullptr;
    GetTransform().SetPosition(worldPosition);
    return Start(volume);
}

std::int32_t MyBaseAudioSource::PlayClip(float volume, engine::Transform& followed) {
    target = &followed;
    return Start(volume);
}

std::int32_t MyBaseAudioSource::Start(float volume) {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->volume = volume;
        source->playOnAwake = false;
        source->Play();
    }
    RefreshPlayID();
    return _playID;
}

void MyBaseAudioSource::Stop() {
    if (engine::AudioSource* source = audioSource.Get())
        source->Stop();
}

// Returns what follows the last slash: "a/b/shot" gives "shot", a path without a slash comes back
// whole, and one ending in a slash gives an empty name.
std::string MyBaseAudioSource::GetClipName(const std::string& clipPath) {
    const std::size_t slash = clipPath.rfind('/');
    return slash == std::string::npos ? clipPath : clipPath.substr(slash + 1);
}

void MyBaseAudioSource::OnLateFrame() {
    // When the followed transform is gone, the source stays at its last position.
    if (engine::Transform* followed = target.Get())
        GetTransform().SetPosition(followed->GetPosition());
}

void MyBaseAudioSource::RefreshPlayID() {
    _playID = PlayIDs().Range(kFirstPlayID, kPlayIDBound);
}

} // namespace Zarn
