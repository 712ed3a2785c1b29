#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
} // namespace engine

namespace Zarn {

class MyBaseAudioSource;

/// The kinds of unit sound; a unit's clip id is its code, "_" and the kind's name.
enum class SoundType : std::int32_t { fire = 0, die = 1, expl = 2, bomb = 3, come = 4, build = 5 };

/// Every sound of the game is named by a clip id. This facade maps clip ids to clip paths of the
/// audio bundle and volumes from the audio configuration, and plays them: positioned effects
/// through the audio manager, interface sounds as one-shots on the listener. It is the one gate
/// of the sound-effects setting: with sound off its plays and stops do nothing, while clip and
/// volume lookups still answer (the music needs them).
class UnitsAudioHelper {
public:
    static constexpr const char* kAudioBundle = "audio.ab";
    static constexpr const char* kAudioConfig = "AudioConfig";
    /// The clip path of a unit sound that plays nothing.
    static constexpr std::string_view kNoSound = "none";

    static std::string_view SoundTypeName(SoundType type);
    static std::string UnitSoundId(const std::string& unitCode, SoundType type);

    /// Loads the configuration from the audio bundle. Throws an asset error when its text is no
    /// JSON object and a format error at a volume that is no number (members before it stay).
    static void LoadAudioConfigData();
    /// The same from a configuration text, for what reads it from elsewhere.
    static void LoadAudioConfigText(std::string_view text);

    static std::optional<std::string> GetAudioPath(const std::string& clipId);
    static std::optional<std::string> GetAudioName(const std::string& clipId) { return GetAudioPath(clipId); }
    static std::optional<std::string> GetAudioPath(const std::string& unitCode, SoundType type);
    static std::optional<std::string> GetAudioName(const std::string& unitCode, SoundType type) {
        return GetAudioPath(unitCode, type);
    }
    static float GetAudioVolume(const std::string& clipId);
    static float GetAudioVolume(const std::string& unitCode, SoundType type);

    /// The clip of a clip id, for callers that play it on their own source (music, engine loop).
    static std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& clipId);

    static std::int32_t PlayClip(const std::string& unitCode, const engine::Vector3& worldPosition, SoundType type);
    static std::int32_t PlayClip(const std::string& clipId, const engine::Vector3& worldPosition);
    static std::int32_t PlayClip(const std::string& clipId, engine::Transform& target);
    static engine::AudioSource* PlayeUIClip(const std::string& clipId);
    static void StopClip(std::int32_t playID);
    static std::vector<MyBaseAudioSource*> GetAudioSourceList(const std::vector<std::int32_t>& playIDs);
    /// The first call's clip is kept and returned by every later call, whatever id it names.
    static std::shared_ptr<engine::AudioClip> GetButtonAudioClip(const std::string& clipId);
    /// Starts the hangar ambience's fade to a volume scale, while the ambience exists.
    static void SetGarageEnvVolumeScale(float scale);

private:
    static std::unordered_map<std::string, std::string> audioNameDic;
    static std::unordered_map<std::string, float> audioVolumeDic;
    static std::shared_ptr<engine::AudioClip> buttonClickAudioClip;
};

/// Shortcuts for single interface sounds.
class AudioUtils {
public:
    /// The territory battle count-down's tick.
    static void TerritoryBattleStartTick();
};

} // namespace Zarn
