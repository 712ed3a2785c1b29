/*
 * Turns sound ids into clip paths and volumes by way of two tables read from the audio
 * configuration, and plays them if the sound setting allows. LoadAudioConfigData must run first,
 * for with empty tables no id has a path. Positioned sounds go to AudioManager and return a play
 * id, or -1 when nothing was played. UI sounds go through ViewTools instead and return an engine
 * source, so StopClip cannot reach them by id.
 */
#include "game/audio/units_audio_helper.h"

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "game/audio/audio_manager.h"
#include "game/audio/garage_env_sound.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/local/local_settings.h"
#include "game/ui/widgets/tools/view_tools.h"

#include <array>
#include <charconv>

namespace Zarn {

std::unordered_map<std::string, std::string> UnitsAudioHelper::audioNameDic;
std::unordered_map<std::string, float> UnitsAudioHelper::audioVolumeDic;
std::shared_ptr<engine::AudioClip> UnitsAudioHelper::buttonClickAudioClip;

namespace {

// The whole text must be a number. std::from_chars skips no leading spaces and may stop early,
// hence the check of the end: "0.8" passes, while "0.8x", " 0.8" and an empty text throw.
float ParseVolume(std::string_view text, std::string_view clipId) {
    float volume = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volume);
    if (error != std::errc{} || end != text.data() + text.size())
        throw engine::FormatError("the volume of \"" + std::string(clipId) + "\" is no number: " + std::string(text));
    return volume;
}

} // namespace

std::string_view UnitsAudioHelper::SoundTypeName(SoundType type) {
    // Indexed by the enum's value, so the names must stay in the order of SoundType; at throws for
    // a value past the last name.
    static constexpr std::array<std::string_view, 6> kNames{"fire", "die", "expl", "bomb", "come", "build"};
    return kNames.at(static_cast<std::size_t>(type));
}

// Builds the key under which the configuration lists a unit's sound: code "u1" with the name "die"
// gives "u1_die".
std::string UnitsAudioHelper::UnitSoundId(const std::string& unitCode, SoundType type) {
    return unitCode + "_" + std::string(SoundTypeName(type));
}

void UnitsAudioHelper::LoadAudioConfigData() {
    // Emptied before the bundle check, so without a bundle no entry of an earlier load stays
    // behind.
    audioNameDic.clear();
    audioVolumeDic.clear();
    // Content run straight from the source folders has no bundles: every sound is then silent.
    if (!ABManager::IsAssetbundleLoaded(kAudioBundle)) {
        engine::Log::Info("UnitsAudioHelper : no audio bundle, so no sound plays");
        return;
    }
    const auto asset = ABManager::LoadAsset<engine::TextAsset>(kAudioBundle, kAudioConfig, true);
    // A configuration that fails to load becomes an empty text, which is no JSON object, so it
    // ends in the exception there and not in silence.
    LoadAudioConfigText(asset ? asset->Text() : std::string());
}

void UnitsAudioHelper::LoadAudioConfigText(std::string_view text) {
    audioNameDic.clear();
    audioVolumeDic.clear();
    const std::optional<engine::Value> parsed = engine::Json::TryParse(text);
    const auto members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        throw engine::Error("the audio configuration \"" + std::string(kAudioConfig) + "\" is no JSON object");
    for (const auto& entry : *members) {
        // An entry reads "path,volume", and anything after a second comma is ignored. For
        // "sfx/boom,0.8,x" the commas are at 8 and 12, so the path is "sfx/boom" and the volume
        // the 3 characters "0.8".
        const std::string value = entry.value.ToString();
        const std::size_t comma = value.find(',');
        audioNameDic[entry.key] = value.substr(0, comma);
        // Stands for an entry without a comma, whose whole value is the path.
        float volume = 1.0f;
        if (comma != std::string::npos) {
            const std::size_t next = value.find(',', comma + 1);
            volume = ParseVolume(
                std::string_view(value).substr(comma + 1, next == std::string::npos ? next : next - comma - 1),
                entry.key);
        }
        audioVolumeDic[entry.key] = volume;
    }
}

std::optional<std::string> UnitsAudioHelper::GetAudioPath(const std::string& clipId) {
    const auto found = audioNameDic.find(clipId);
    if (found == audioNameDic.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> UnitsAudioHelper::GetAudioPath(const std::string& unitCode, SoundType type) {
    return GetAudioPath(UnitSoundId(unitCode, type));
}

// An unknown id gets 1, the same as an entry that names no volume, so a volume alone does not show
// that the id exists.
float UnitsAudioHelper::GetAudioVolume(const std::string& clipId) {
    const auto found = audioVolumeDic.find(clipId);
    return found == audioVolumeDic.end() ? 1.0f : found->second;
}

float UnitsAudioHelper::GetAudioVolume(const std::string& unitCode, SoundType type) {
    return GetAudioVolume(UnitSoundId(unitCode, type));
}

// Loads through ABManager directly, not through the clip table of AudioManager. Null is an
// ordinary result here, for an unknown id.
std::shared_ptr<engine::AudioClip> UnitsAudioHelper::GetAudioClip(const std::string& clipId) {
    // An id the configuration lacks has no clip; the loader is not asked for a nameless asset.
    const std::optional<std::string> path = GetAudioPath(clipId);
    if (!path)
        return nullptr;
    return ABManager::LoadAsset<engine::AudioClip>(kAudioBundle, *path, true);
}

std::int32_t UnitsAudioHelper::PlayClip(const std::string& unitCode, const engine::Vector3& worldPosition,
                                        SoundType type) {
    if (!LocalSettings::SoundOn())
        return -1;
    const std::string clipId = UnitSoundId(unitCode, type);
    const std::optional<std::string> path = GetAudioPath(clipId);
    // An entry can mark a unit's sound as absent with kNoSound; checking it here keeps the manager
    // from making a source for that mark.
    if (!path || *path == kNoSound)
        return -1;
    return AudioManager::InstAC()->PlayClip(*path, worldPosition, GetAudioVolume(clipId));
}

std::int32_t UnitsAudioHelper::PlayClip(const std::string& clipId, const engine::Vector3& worldPosition) {
    if (!LocalSettings::SoundOn())
        return -1;
    // An unknown id becomes an empty path, for which the manager finds no source and returns -1.
    return AudioManager::InstAC()->PlayClip(GetAudioPath(clipId).value_or(std::string()), worldPosition,
                                            GetAudioVolume(clipId));
}

std::int32_t UnitsAudioHelper::PlayClip(const std::string& clipId, engine::Transform& target) {
    if (!LocalSettings::SoundOn())
        return -1;
    return AudioManager::InstAC()->PlayClip(GetAudioPath(clipId).value_or(std::string()), target,
                                            GetAudioVolume(clipId));
}

engine::AudioSource* UnitsAudioHelper::PlayeUIClip(const std::string& clipId) {
    if (!LocalSettings::SoundOn())
        return nullptr;
    return ViewTools::PlaySound(GetAudioClip(clipId), GetAudioVolume(clipId));
}

void UnitsAudioHelper::StopClip(std::int32_t playID) {
    // The Exist check keeps a stop request from needing a manager when none has been made, as then
    // nothing can be playing.
    if (!LocalSettings::SoundOn() || !AudioManager::Exist())
        return;
    AudioManager::Inst()->StopClip(playID);
}

std::vector<MyBaseAudioSource*> UnitsAudioHelper::GetAudioSourceList(const std::vector<std::int32_t>& playIDs) {
    if (!AudioManager::Exist())
        return {};
    return AudioManager::Inst()->GetAudioSourceList(playIDs);
}

std::shared_ptr<engine::AudioClip> UnitsAudioHelper::GetButtonAudioClip(const std::string& clipId) {
    // A lookup that fails leaves the field null, so the next call tries again.
    if (!buttonClickAudioClip)
        buttonClickAudioClip = GetAudioClip(clipId);
    return buttonClickAudioClip;
}

void UnitsAudioHelper::SetGarageEnvVolumeScale(float scale) {
    // Without a hangar the request is dropped, not kept for one created later.
    if (GarageEnvSound::Exist())
        GarageEnvSound::Inst()->SetEnvVolumeScale(scale);
}

void AudioUtils::TerritoryBattleStartTick() {
    UnitsAudioHelper::PlayeUIClip("EmpireStartTick");
}

} // namespace Zarn
