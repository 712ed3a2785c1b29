#include "game/battle/flight/weapons/bullet_pool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/bullet_move.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void BulletPool::Construct() {
    GetGameObject().SetName("BulletPool");
    for (int i = 0; i < kPrepared && Template() != nullptr; ++i)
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

BulletMove& BulletPool::Make() {
    BulletMove& bullet = engine::Object::Instantiate(*Template(), &GetTransform());
    bullet.GetGameObject().SetActive(false);
    return bullet;
}

BulletMove* BulletPool::Template() {
    // The template's prototype goes with the scene that made it; it is asked for again then.
    if (!_template)
        _template = Loader::BulletLoader();
    return _template.Get();
}

BulletMove* BulletPool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    BulletPool* pool = Inst();
    if (pool == nullptr || pool->Template() == nullptr)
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
