/*
 * Gathers the parts of a computer plane and runs its engine sound. FillMissingReferences resolves
 * the model, control and missile mounts when the object is created; SetUp then applies the names,
 * model scale, weapons and material and prepares a silent, looping audio source. From then on
 * OnLateFrame sets volume and pitch from the distance to the audio manager, using the BaseVolume
 * that SetUp stored. Die adds an explosion to the base behaviour.
 */
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_source_extend.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/data/local/local_settings.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/planes/appearance/plane_material_loader.h"
#include <cmath>

namespace Zarn {

namespace {

constexpr const char* kFlySound = "PlaneFlySound";

} // namespace

void AIPlaneHierarchyKeeper::OnObjectCreated() {
    FillMissingReferences();
}

void AIPlaneHierarchyKeeper::FillMissingReferences() {
    engine::Transform& root = GetGameObject().GetTransform();
    // The model is settled before the base class fills its own references, and the mount lookups
    // below also start from it. References that are already set are kept.
    if (!Model) {
        if (engine::Transform* fighter = root.Find("Fighter"))
            Model = fighter;
    }
    PlaneHierarchyKeeper::FillMissingReferences();
    if (!Control)
        Control = GetGameObject().GetComponent<AIControl>();
    // Without a model there is nowhere to look for the mounts, so they and the missile slots stay
    // as they are.
    engine::Transform* model = Model.Get();
    if (model == nullptr)
        return;
    if (!TL)
        TL = model->Find("TL");
    if (!TR)
        TR = model->Find("TR");
    if (!ML)
        ML = model->Find("ML");
    if (!MR)
        MR = model->Find("MR");
    // A mount is meant to be a bare attachment point, so one that carries a mesh is reported. A
    // missing mount passes silently.
    const auto warn = [](const engine::Transform* mount, const char* side) {
        if (mount == nullptr)
            return;
        if (mount->GetGameObject().GetComponent<engine::MeshRenderer>() != nullptr)
            engine::Log::Warning(std::string("MeshRenderer In ") + side);
    };
    warn(ML.Get(), "ML");
    warn(MR.Get(), "MR");
    // Only the first slot on each side is filled from the mount, and only when it is empty.
    if (!LeftMissiles[0])
        LeftMissiles[0] = ML;
    if (!RightMissiles[0])
        RightMissiles[0] = MR;
}

void AIPlaneHierarchyKeeper::SetUp(const std::string& planeCode, const std::string& planeName,
                                   const std::string& templateName, Zarn::SpecificType specificType,
                                   const std::string& cannon, const std::string& missile) {
    PlaneCode = planeCode;
    PlaneName = planeName;
    TemplateName = templateName;
    // Trails need both wing-tip points, so a model with just one of them gets none.
    if (TL && TR)
        AppearanceControl::EquipTrail(*this);
    // A computer plane is shown larger than its code's display scale and hit through the box of the
    // computer planes; a robot looks and is hit like a player's plane.
    engine::Transform& root = RootObj() != nullptr ? RootObj()->GetTransform() : GetTransform();
    // Any other type, such as a boss plane, passes both tests and keeps the scale and hit box of
    // its template.
    if (specificType == SpecificType::Planes)
        AppearanceControl::SetAiPlaneModelParam(root, planeCode);
    else if (specificType == SpecificType::RobotPlanes)
        AppearanceControl::SetRobotPlaneModelParam(root, planeCode);
    CannonName = cannon;
    AssemblyMissile(missile);
    if (PlaneMaterialLoader)
        PlaneMaterialLoader->Load(planeName, false);
    engine::AudioSource* source = FlyAudioSource.Get();
    // The source is created on the first call and reused if SetUp runs again, so the object does
    // not collect several.
    if (source == nullptr) {
        source = &GetGameObject().AddComponent<engine::AudioSource>();
        FlyAudioSource = source;
        GetGameObject().AddComponent<AudioSourceExtend>();
    }
    source->maxDistance = 1000.0f;
    source->minDistance = 300.0f;
    source->clip = UnitsAudioHelper::GetAudioClip(kFlySound);
    BaseVolume = UnitsAudioHelper::GetAudioVolume(kFlySound);
    // Starts silent; the first late frame that passes its checks sets the real volume and starts
    // playback.
    source->volume = 0.0f;
    source->playOnAwake = false;
    source->loop = true;
    source->rolloffMode = engine::AudioRolloffMode::Custom;
    source->spatialBlend = 1.0f;
    source->mute = !LocalSettings::SoundOn();
}

void AIPlaneHierarchyKeeper::Die() {
    // Position and heading are taken before the base class handles the death, so the explosion
    // does not depend on what that does to the model.
    const engine::Transform& model = Model ? *Model : GetTransform();
    const engine::Vector3 at = model.GetPosition();
    const engine::Vector3 along = model.Forward();
    PlaneHierarchyKeeper::Die();
    ExplosionManager::BigExplosion(at, along);
}

engine::Vector3 AIPlaneHierarchyKeeper::GetMissileScale(const std::string&) const {
    return engine::Vector3::One();
}

void AIPlaneHierarchyKeeper::OnLateFrame() {
    engine::AudioSource* source = FlyAudioSource.Get();
    // A base volume near zero means there is nothing to hear, so the distance work is skipped.
    if (source == nullptr || EnterAnimMgr::IsPlayingNow() || !LocalSettings::SoundOn() ||
        std::abs(BaseVolume) < 0.001f || !AudioManager::Exist())
        return;
    const engine::Vector3 listener = AudioManager::Inst()->GetTransform().GetPosition();
    const float sqrDistance = (GetTransform().GetPosition() - listener).SqrMagnitude();
    source->volume = EngineVolume(BaseVolume, sqrDistance);
    // Pitch follows loudness: at volume 0.6 it is 1.1, and it sinks to 0.5 when the sound has
    // faded out.
    source->pitch = source->volume + 0.5f;
    if (!source->IsPlaying())
        source->Play();
}

// Fades linearly in the squared distance, which avoids a square root. The limit 640000 is 800
// squared: with base volume 0.8 a listener 400 away gives 0.8 * (640000 - 160000) / 640000 = 0.6,
// and from 800 on the clamp holds it at 0.
float AIPlaneHierarchyKeeper::EngineVolume(float baseVolume, float sqrDistance) {
    return engine::Mathf::Clamp(baseVolume * (VolumeDistanceLimit - sqrDistance) / VolumeDistanceLimit, 0.0f,
                                baseVolume);
}

} // namespace Zarn
