#include "game/battle/flight/weapons/bullet_pool.h"

#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/core/scene/layer_mgr.h"

namespace Zarn {

void BulletPool::Construct() {
    GetGameObject().SetName("BulletPool");
    for (int i = 0; i < kPrepared; ++i)
        _pool.emplace_back(Make());
}

void BulletPool::Release() {
    for (const engine::Ref<BulletMove>& bullet : _pool) {
        if (bullet)
            engine::Object::Destroy(&bullet->GetGameObject());
    }
    _pool.clear();
}

void BulletPool::OnFirstFrame() {
    GetTransform().SetPosition(kParking);
}

// PENDING(startup): make bullets from the "InstantBullet" template of the content bundles
BulletMove& BulletPool::Make() {
    engine::GameObject& object = engine::GameObject::Create("InstantBullet", &GetTransform());
    object.SetLayer(LayerMgr::Layer_Weapon());
    object.SetActive(false);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    auto& bullet = object.AddComponent<BulletMove>();
    bullet.MyCollider = box;
    return bullet;
}

BulletMove* BulletPool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    BulletPool* pool = Inst();
    if (pool == nullptr)
        return nullptr;
    BulletMove* bullet = nullptr;
    while (!pool->_pool.empty() && bullet == nullptr) {
        bullet = pool->_pool.back().Get();
        pool->_pool.pop_back();
    }
    if (bullet == nullptr)
        bullet = &pool->Make();
    engine::Transform& transform = bullet->GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(engine::Vector3::One());
    bullet->GetGameObject().SetActive(true);
    return bullet;
}

void BulletPool::DestroyPooled(BulletMove& bullet) {
    BulletPool* pool = Exist() ? Inst() : nullptr;
    if (pool == nullptr) {
        engine::Object::Destroy(&bullet.GetGameObject());
        return;
    }
    bullet.GetGameObject().SetActive(false);
    bullet.GetTransform().SetParent(&pool->GetTransform());
    pool->_pool.emplace_back(bullet);
}

} // namespace Zarn
