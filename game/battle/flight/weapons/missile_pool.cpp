#include "game/battle/flight/weapons/missile_pool.h"

#include "engine/assets/model_asset.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/missile_model_manager.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/pools/battle_effect_templates.h"
#include "game/core/scene/layer_mgr.h"
#include "game/startup/ab_manager.h"

namespace Zarn {

namespace {

constexpr const char* kMissileBundle = "plane/missiles.ab";

} // namespace

void MissilePool::Construct() {
    GetGameObject().SetName("MissilePool");
    for (int i = 0; i < kPrepared; ++i)
        _pool.emplace_back(Make());
}

void MissilePool::Release() {
    for (const engine::Ref<MissileTrace>& missile : _pool) {
        if (missile)
            engine::Object::Destroy(&missile->GetGameObject());
    }
    _pool.clear();
}

void MissilePool::OnFirstFrame() {
    GetTransform().SetPosition(kParking);
}

// PENDING(startup): make missiles from the missile template of the content bundles
MissileTrace& MissilePool::Make() {
    engine::GameObject& object = engine::GameObject::Create("Missile", &GetTransform());
    object.SetLayer(LayerMgr::Layer_Weapon());
    object.SetActive(false);
    for (const char* name : kModels) {
        if (!ABManager::IsAssetbundleLoaded(kMissileBundle))
            break;
        const auto model = ABManager::LoadAsset<engine::ModelAsset>(kMissileBundle, name, false);
        if (!model)
            continue;
        engine::GameObject& shown = model->Instantiate(&object.GetTransform());
        shown.SetName(name);
        shown.SetActive(false);
    }
    BattleEffectTemplates::AddExhaust(object);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    auto& models = object.AddComponent<MissileModelManager>();
    auto& missile = object.AddComponent<MissileTrace>();
    missile.MyCollider = box;
    missile.ModelManager = models;
    if (engine::Transform* flame = object.GetTransform().Find("FireParticle"))
        missile.FireParticle = flame->GetGameObject().GetComponent<engine::ParticleSystem>();
    missile.SetEnabled(false);
    return missile;
}

MissileTrace* MissilePool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    MissilePool* pool = Inst();
    if (pool == nullptr)
        return nullptr;
    MissileTrace* missile = nullptr;
    while (!pool->_pool.empty() && missile == nullptr) {
        missile = pool->_pool.back().Get();
        pool->_pool.pop_back();
    }
    if (missile == nullptr)
        missile = &pool->Make();
    engine::Transform& transform = missile->GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(engine::Vector3::One());
    missile->GetGameObject().SetActive(true);
    return missile;
}

void MissilePool::DestroyPooled(MissileTrace& missile) {
    MissilePool* pool = Exist() ? Inst() : nullptr;
    if (pool == nullptr) {
        engine::Object::Destroy(&missile.GetGameObject());
        return;
    }
    missile.GetGameObject().SetActive(false);
    missile.GetTransform().SetParent(&pool->GetTransform());
    pool->_pool.emplace_back(missile);
}

} // namespace Zarn
