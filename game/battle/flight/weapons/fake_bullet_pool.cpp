#include "game/battle/flight/weapons/fake_bullet_pool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/fake_bullet.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void FakeBulletPool::Construct() {
    GetGameObject().SetName("FakeBulletPool");
}

void FakeBulletPool::Release() {
    for (const engine::Ref<FakeBullet>& tracer : _pool) {
        if (tracer)
            engine::Object::Destroy(&tracer->GetGameObject());
    }
    _pool.clear();
}

void FakeBulletPool::OnFirstFrame() {
    GetTransform().SetPosition(kParking);
}

int FakeBulletPool::ActiveCount() {
    return Exist() ? Inst()->_active : 0;
}

FakeBullet* FakeBulletPool::Template() {
    // The template's prototype goes with the scene that made it; it is asked for again then.
    if (!_template)
        _template = Loader::FakeBulletLoader();
    return _template.Get();
}

FakeBullet* FakeBulletPool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    FakeBulletPool* pool = Inst();
    if (pool == nullptr || pool->Template() == nullptr)
        return nullptr;
    FakeBullet* tracer = nullptr;
    while (!pool->_pool.empty() && tracer == nullptr) {
        tracer = pool->_pool.back().Get();
        pool->_pool.pop_back();
    }
    if (tracer == nullptr)
        tracer = &engine::Object::Instantiate(*pool->Template(), &pool->GetTransform());
    engine::Transform& transform = tracer->GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    tracer->GetGameObject().SetActive(true);
    ++pool->_active;
    return tracer;
}

void FakeBulletPool::DestroyPooled(FakeBullet& tracer) {
    FakeBulletPool* pool = Exist() ? Inst() : nullptr;
    if (pool == nullptr) {
        engine::Object::Destroy(&tracer.GetGameObject());
        return;
    }
    tracer.GetGameObject().SetActive(false);
    tracer.GetTransform().SetParent(&pool->GetTransform());
    pool->_pool.emplace_back(tracer);
    --pool->_active;
}

} // namespace Zarn
