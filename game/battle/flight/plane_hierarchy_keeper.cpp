/*
 * Runs a plane's engine sound through birth and death and hangs missile models on its mounts.
 * AssemblyMissile picks the template for the plane and has CreatMissileMode build one model per
 * side from the missile bundle. The object's name links the two: it records which missile a mount
 * carries, so a repeated call can leave a matching model in place.
 */
#include "game/battle/flight/plane_hierarchy_keeper.h"

#include "engine/assets/model_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/battle/units/unit_layer.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/local/local_settings.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"

namespace Zarn {

namespace {

constexpr const char* kMissileBundle = "plane/missiles.ab";

} // namespace

engine::Vector3 PlaneHierarchyKeeper::GetMissileScale(const std::string&) const {
    return engine::Vector3::One();
}

void PlaneHierarchyKeeper::FillMissingReferences() {
    UnitHierarchyKeeper::FillMissingReferences();
    // References that are already set win; only empty ones are searched for.
    if (!FlyAudioSource)
        FlyAudioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (!PlaneMaterialLoader)
        PlaneMaterialLoader = GetGameObject().GetComponentInChildren<Zarn::PlaneMaterialLoader>(true);
}

void PlaneHierarchyKeeper::Born(bool) {
    // The sound setting is read just here, at birth, so switching it later does not reach this
    // source through the keeper.
    if (FlyAudioSource && LocalSettings::SoundOn())
        FlyAudioSource->Play();
}

void PlaneHierarchyKeeper::Die() {
    if (FlyAudioSource)
        FlyAudioSource->Stop();
    DestroyOrHideSceneObject();
}

engine::GameObject* PlaneHierarchyKeeper::CreatMissileMode(const std::string& missileName,
                                                           const std::string& templateName, engine::Transform& parent,
                                                           engine::Vector3 scale) {
    // Gives null when the bundle is not loaded or lacks the template; the bundle is not loaded
    // from here.
    if (!ABManager::IsAssetbundleLoaded(kMissileBundle))
        return nullptr;
    const auto model = ABManager::LoadAsset<engine::ModelAsset>(kMissileBundle, templateName);
    if (!model)
        return nullptr;
    engine::GameObject& object = model->Instantiate(&parent);
    JoinUnitLayer(object, parent.GetGameObject().GetLayer());
    // Named after the missile, not the template, because AssemblyMissile compares this name with
    // the missile asked for.
    object.SetName(missileName);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalScale(scale);
    transform.SetLocalEulerAngles({});
    transform.SetLocalPosition({});
    return &object;
}

void PlaneHierarchyKeeper::AssemblyMissile(const std::string& missileName) {
    // Both first mounts are required: with one missing, neither side is fitted and MissileName
    // keeps its old value.
    if (!LeftMissiles[0] || !RightMissiles[0])
        return;
    MissileName = missileName;
    // Some plane models carry a missile of their own look ("M3_Phoenix" for "M3").
    const std::string templateName =
        CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetMissileTemplateNameWithPlaneCode(PlaneCode, missileName);
    const engine::Vector3 scale = GetMissileScale(missileName);
    const auto fit = [&](engine::Ref<engine::GameObject>& current, engine::Transform& mount) {
        // After "M3" is built from "M3_Phoenix" the object is called "M3", so a second request for
        // "M3" keeps it.
        if (current && current->GetName() == missileName)
            return;
        if (current)
            engine::Object::Destroy(current.Get());
        // A failed creation leaves the mount empty, so the next call tries again even for the same
        // missile.
        current = CreatMissileMode(missileName, templateName, mount, scale);
    };
    fit(LeftMissileModes[0], *LeftMissiles[0]);
    fit(RightMissileModes[0], *RightMissiles[0]);
}

} // namespace Zarn
