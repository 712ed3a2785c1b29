#include "game/battle/flight/weapons/missile_pool.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void MissilePool::Construct() {
    GetGameObject().SetName("MissilePool");
    for (int i = 0; i < kPrepared && Template() != nullptr; ++i)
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

MissileTrace& MissilePool::Make() {
    MissileTrace& missile = engine::Object::Instantiate(*Template(), &GetTransform());
    missile.GetGameObject().SetActive(false);
    if (engine::Transform* flame = missile.GetTransform().Find("FireParticle"))
        missile.FireParticle = flame->GetGameObject().GetComponent<engine::ParticleSystem>();
    // A missile steers only once a launcher has set it up.
    missile.SetEnabled(false);
    return missile;
}

MissileTrace* MissilePool::Template() {
    // The template's prototype goes with the scene that made it; it is asked for again then.
    if (!_template)
        _template = Loader::MissileTraceLoader();
    return _template.Get();
}

MissileTrace* MissilePool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    MissilePool* pool = Inst();
    if (pool == nullptr || pool->Template() == nullptr)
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
