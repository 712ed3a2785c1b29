/*
 * Keeps the weapon models of the hangar's shown plane in step with the player's choice. Two
 * messages and ShowOn lead into SetMissile and SetPod, which read the plane from Keeper and do
 * nothing while it is empty. Each finds or makes its model in a cache keyed by template name,
 * hides the whole cache, then hands the chosen model to the keeper. The cached models are held by
 * weak-checked references, so one that has gone is made again.
 */
#include "game/hangar/decorations/plane_pendant_mgr.h"

#include "engine/assets/model_asset.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/ui/lookups/ui_data_utils.h"

namespace Zarn {

namespace {

constexpr const char* kMissileBundle = "plane/missiles.ab";

} // namespace

// Every listener added here has its exact counterpart in Release; a new message needs a line in
// both.
void PlanePendantMgr::Construct() {
    Messenger<std::string>::AddListener("SwitchMissileInMenu", {this, &PlanePendantMgr::OnSwitchMissile});
    Messenger<std::string>::AddListener("SwitchPodInMenu", {this, &PlanePendantMgr::OnSwitchPod});
}

void PlanePendantMgr::Release() {
    Messenger<std::string>::RemoveListener("SwitchMissileInMenu", {this, &PlanePendantMgr::OnSwitchMissile});
    Messenger<std::string>::RemoveListener("SwitchPodInMenu", {this, &PlanePendantMgr::OnSwitchPod});
}

// The code stays in Missile, so planes shown later get this missile too until another code
// replaces it. An empty code goes back to the active missile.
void PlanePendantMgr::OnSwitchMissile(std::string code) {
    Missile = std::move(code);
    SetMissile();
}

// A crane change on a plane that is not on show is ignored. SetPod reads the installed crane from
// the profile, not from the message.
void PlanePendantMgr::OnSwitchPod(std::string planeCode) {
    if (PlayerPlaneTemplateHierarchyKeeper* keeper = Keeper.Get(); keeper != nullptr && keeper->PlaneCode == planeCode)
        SetPod();
}

void PlanePendantMgr::ShowOn(PlayerPlaneTemplateHierarchyKeeper* keeper) {
    // Showing the same keeper again skips the detach and just hangs its weapons anew.
    if (PlayerPlaneTemplateHierarchyKeeper* shown = Keeper.Get(); shown != nullptr && shown != keeper)
        shown->DetachWeapon();
    // Must precede the two calls below, which take the plane from Keeper.
    Keeper = keeper;
    SetMissile();
    SetPod();
}

const std::array<engine::Ref<engine::GameObject>, 2>* PlanePendantMgr::MissilePair(const std::string& templateName) {
    auto found = _missiles.find(templateName);
    // If either side of a cached pair is gone, both are made anew and replace the entry.
    if (found != _missiles.end() && found->second[0] && found->second[1])
        return &found->second;
    if (!ABManager::IsAssetbundleLoaded(kMissileBundle))
        return nullptr;
    const auto model = ABManager::LoadAsset<engine::ModelAsset>(kMissileBundle, templateName, false);
    if (!model)
        return nullptr;
    std::array<engine::Ref<engine::GameObject>, 2> pair;
    for (auto& side : pair) {
        engine::GameObject& made = model->Instantiate(&GetTransform());
        made.SetName(templateName);
        side = &made;
    }
    return &_missiles.insert_or_assign(templateName, pair).first->second;
}

void PlanePendantMgr::SetMissile() {
    PlayerPlaneTemplateHierarchyKeeper* keeper = Keeper.Get();
    if (keeper == nullptr)
        return;
    const std::string code = Missile.empty() ? ProfileMgr::WeaponProfile()->ActiveMissile() : Missile;
    const std::string name =
        CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetMissileTemplateNameWithPlaneCode(keeper->PlaneCode, code);
    // Fetched before the hiding loop, so a freshly made pair is hidden along with the rest. The
    // pointer stays good because the loop adds nothing to the map. With no pair, the old missiles
    // are hidden all the same.
    const auto* pair = MissilePair(name);
    for (auto& [unused, models] : _missiles) {
        for (auto& model : models) {
            if (engine::GameObject* object = model.Get())
                object->SetActive(false);
        }
    }
    if (pair != nullptr)
        keeper->SetMissile(code, (*pair)[0].Get(), (*pair)[1].Get());
}

void PlanePendantMgr::SetPod() {
    PlayerPlaneTemplateHierarchyKeeper* keeper = Keeper.Get();
    if (keeper == nullptr)
        return;
    const std::string crane = ProfileMgr::EquipProfile()->GetActiveEquipment(keeper->PlaneCode, EquipmentType::crane);
    engine::GameObject* pod = nullptr;
    std::string name;
    if (!crane.empty()) {
        const auto detail = EquipmentRecordIndexDetail::DissectToDetail(crane);
        if (detail.isValid) {
            name = UIDataUtils::GetCraneTemplateName(detail.level, detail.effectIdx);
            auto found = _pods.find(name);
            // A pod that could not be loaded is stored as an empty reference, and this test then
            // tries the load again on the next call.
            if (found == _pods.end() || found->second.Get() == nullptr) {
                engine::Ref<engine::GameObject> made;
                if (auto source = Loader::PodTemplateLoader(name)) {
                    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(*source, &GetTransform());
                    object.SetName(name);
                    made = engine::Ref<engine::GameObject>(&object);
                }
                found = _pods.insert_or_assign(name, made).first;
            }
            pod = found->second.Get();
        }
    }
    for (auto& [unused, model] : _pods)
        if (engine::GameObject* object = model.Get())
            object->SetActive(false);
    // A crane that does not parse, or whose pod is missing from the bundle, shows no pod.
    if (pod != nullptr)
        keeper->SetPod(name, pod);
}

} // namespace Zarn
