#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Transform;
} // namespace engine

namespace Zarn {

class MyBaseAudioSource;

/// Plays the battle's positioned sound effects from the audio bundle. Each clip path keeps up to
/// three reusable sources; a fourth request while all three play cuts one of them off in turn.
/// Every playback returns a play id to stop it or find its source by later. The manager's object
/// follows the current battle camera, and is where the other parts take the listener to be.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    static constexpr float MAX_DIS = 5000.0f;
    static constexpr int SameFightingClipMaxCnt = 3;
    static constexpr const char* kAudioBundle = "audio.ab";

    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& clipPath);
    MyBaseAudioSource* GetInterruptibleAudioSource(const std::string& clipPath);
    std::int32_t PlayClipInterruptible(const std::string& clipPath, const engine::Vector3& worldPosition, float volume);
    std::int32_t PlayClipInterruptible(const std::string& clipPath, engine::Transform& target, float volume);
    std::int32_t PlayClip(const std::string& clipPath, const engine::Vector3& worldPosition, float volume);
    std::int32_t PlayClip(const std::string& clipPath, engine::Transform& target, float volume);
    void StopClip(std::int32_t playID);
    std::vector<MyBaseAudioSource*> GetAudioSourceList(const std::vector<std::int32_t>& playIDs) const;
    std::int32_t PlayeGUIClip(const std::string& clipPath);
    MyBaseAudioSource* GetGUIAudioSource(const std::string& clipPath);
    void BindCamera(engine::Transform& cameraTransform);

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    MyBaseAudioSource& CreateSource(const std::string& objectName, const std::string& clipPath);

    // Ordered tables, so that a stop walks the clip paths in a fixed order.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _audioClipHt;
    std::map<std::string, std::vector<engine::Ref<MyBaseAudioSource>>> _interruptibleAudioSourcePool;
    std::map<std::string, int> _lastPlayIndexDic;
    std::map<std::string, engine::Ref<MyBaseAudioSource>> _guiAudioSourcePool;
};

} // namespace Zarn
