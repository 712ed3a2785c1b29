/*
 * Gives out pooled audio sources by clip path, and starts, finds and stops playbacks on them. A
 * play request picks a source in GetInterruptibleAudioSource, which makes new ones through
 * CreateSource with a clip from the cache; MyBaseAudioSource then places it, starts it and returns
 * the play id. StopClip and GetAudioSourceList go the other way, from an id back to the source
 * that now holds it. GUI sources sit in a table of their own, which neither of these two searches.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/my_base_audio_source.h"
#include "game/battle/camera/camera_manager.h"
#include "game/data/assets/ab_manager.h"

#include <algorithm>

namespace Zarn {

void AudioManager::Construct() {
    GetGameObject().SetName("AudioManager");
}

void AudioManager::Release() {
    // The sources stay as children of the manager's object; only the tables go.
    _audioClipHt.clear();
    _interruptibleAudioSourcePool.clear();
    _lastPlayIndexDic.clear();
    _guiAudioSourcePool.clear();
}

void AudioManager::OnFrame() {
    if (!CameraManager::Exist())
        return;
    if (engine::Camera* camera = CameraManager::Inst()->CurrentCamera())
        GetTransform().SetPosition(camera->GetTransform().GetPosition());
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(const std::string& clipPath) {
    // A failed load is cached too, so that a missing clip is asked for once.
    if (const auto found = _audioClipHt.find(clipPath); found != _audioClipHt.end())
        return found->second;
    auto clip = ABManager::LoadAsset<engine::AudioClip>(kAudioBundle, clipPath, true);
    _audioClipHt.emplace(clipPath, clip);
    return clip;
}

// The object name has no part in the clip lookup, so the pool can add its suffix to the name and
// still load by the plain path.
MyBaseAudioSource& AudioManager::CreateSource(const std::string& objectName, const std::string& clipPath) {
    engine::GameObject& object = engine::GameObject::Create(objectName, &GetTransform());
    auto& source = object.AddComponent<MyBaseAudioSource>();
    source.Init(clipPath, GetAudioClip(clipPath));
    return source;
}

// Picks in a fixed order: an idle source first, then a new one while the path has fewer than
// SameFightingClipMaxCnt, and only then one that is still playing. An empty path gives null, which
// the play methods turn into -1.
MyBaseAudioSource* AudioManager::GetInterruptibleAudioSource(const std::string& clipPath) {
    if (clipPath.empty())
        return nullptr;
    auto& list = _interruptibleAudioSourcePool[clipPath];
    for (const auto& source : list)
        if (source && !source->IsActive())
            return source.Get();
    if (static_cast<int>(list.size()) < SameFightingClipMaxCnt) {
        MyBaseAudioSource& created = CreateSource(clipPath + "_breakable", clipPath);
        list.emplace_back(&created);
        return &created;
    }
    // All three busy: the next one in turn is cut off.
    int& index = _lastPlayIndexDic[clipPath];
    // The counter starts at 0 and moves before it is used: with three sources the first one cut
    // off is index 1, then 2, then 0.
    index = (index + 1) % static_cast<int>(list.size());
    return list[static_cast<std::size_t>(index)].Get();
}

std::int32_t AudioManager::PlayClipInterruptible(const std::string& clipPath, const engine::Vector3& worldPosition,
                                                 float volume) {
    MyBaseAudioSource* source = GetInterruptibleAudioSource(clipPath);
    return source != nullptr ? source->PlayClip(volume, worldPosition) : -1;
}

std::int32_t AudioManager::PlayClipInterruptible(const std::string& clipPath, engine::Transform& target, float volume) {
    MyBaseAudioSource* source = GetInterruptibleAudioSource(clipPath);
    return source != nullptr ? source->PlayClip(volume, target) : -1;
}

std::int32_t AudioManager::PlayClip(const std::string& clipPath, const engine::Vector3& worldPosition, float volume) {
    return PlayClipInterruptible(clipPath, worldPosition, volume);
}

std::int32_t AudioManager::PlayClip(const std::string& clipPath, engine::Transform& target, float volume) {
    return PlayClipInterruptible(clipPath, target, volume);
}

// A source keeps its id until it is played again, so the id of a finished sound still finds its
// source but stops nothing. The -1 of a failed play matches none, since Init already gives each
// source an id.
void AudioManager::StopClip(std::int32_t playID) {
    for (const auto& [path, list] : _interruptibleAudioSourcePool)
        for (const auto& source : list)
            if (source && source->PlayID() == playID) {
                if (source->IsActive())
                    source->Stop();
                return;
            }
}

// Ids whose source has been reused since are left out, so the result can be shorter than the
// request, and it follows the order of the pool, not that of the ids.
std::vector<MyBaseAudioSource*> AudioManager::GetAudioSourceList(const std::vector<std::int32_t>& playIDs) const {
    std::vector<MyBaseAudioSource*> found;
    for (const auto& [path, list] : _interruptibleAudioSourcePool)
        for (const auto& source : list)
            if (source && std::ranges::find(playIDs, source->PlayID()) != playIDs.end())
                found.push_back(source.Get());
    return found;
}

std::int32_t AudioManager::PlayeGUIClip(const std::string& clipPath) {
    engine::Vector3 at;
    if (engine::Camera* camera = engine::Object::FindObjectOfType<engine::Camera>())
        at = camera->GetTransform().GetPosition();
    return PlayClipInterruptible(clipPath, at, 1.0f);
}

MyBaseAudioSource* AudioManager::GetGUIAudioSource(const std::string& clipPath) {
    if (clipPath.empty())
        return nullptr;
    // One source per path, made on first demand and made again if the reference has become empty.
    auto& slot = _guiAudioSourcePool[clipPath];
    if (!slot)
        slot = &CreateSource(clipPath, clipPath);
    return slot.Get();
}

void AudioManager::BindCamera(engine::Transform& cameraTransform) {
    GetTransform().SetParent(&cameraTransform);
}

} // namespace Zarn
