#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
} // namespace engine

namespace Zarn {

/// One reusable slot of the audio manager: an engine audio source for a single clip, placed at a
/// world position or following a transform while it plays. Every playback draws a fresh play id,
/// so a caller's id stops only the playback it started.
class MyBaseAudioSource : public engine::Component {
public:
    static constexpr float kMaxDistance = 5000.0f;

    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::Transform> target;

    bool IsActive() const;
    std::int32_t PlayID() const { return _playID; }

    void Init(const std::string& clipPath, std::shared_ptr<engine::AudioClip> audioClip);
    std::int32_t PlayClip(float volume, const engine::Vector3& worldPosition);
    std::int32_t PlayClip(float volume, engine::Transform& followed);
    void Stop();

    static std::string GetClipName(const std::string& clipPath);

protected:
    void OnLateFrame() override;

private:
    void RefreshPlayID();
    std::int32_t Start(float volume);

    std::int32_t _playID = -1;
};

} // namespace Zarn
