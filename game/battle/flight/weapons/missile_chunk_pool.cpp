#include "game/battle/flight/weapons/missile_chunk_pool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/missile_chunk.h"
#include "game/data/assets/loader.h"

namespace Zarn {

void MissileChunkPool::Construct() {
    GetGameObject().SetName("MissileChunkPool");
    for (int i = 0; i < kPrepared && Template() != nullptr; ++i)
        _pool.emplace_back(Make());
}

void MissileChunkPool::Release() {
    for (const engine::Ref<MissileChunk>& chunk : _pool) {
        if (chunk)
            engine::Object::Destroy(&chunk->GetGameObject());
    }
    _pool.clear();
}

void MissileChunkPool::OnFirstFrame() {
    GetTransform().SetPosition(kParking);
}

MissileChunk& MissileChunkPool::Make() {
    MissileChunk& chunk = engine::Object::Instantiate(*Template(), &GetTransform());
    chunk.GetGameObject().SetActive(false);
    return chunk;
}

MissileChunk* MissileChunkPool::Template() {
    // The template's prototype goes with the scene that made it; it is asked for again then.
    if (!_template)
        _template = Loader::MissileChunkLoader();
    return _template.Get();
}

MissileChunk* MissileChunkPool::CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
    MissileChunkPool* pool = Inst();
    if (pool == nullptr || pool->Template() == nullptr)
        return nullptr;
    MissileChunk* chunk = nullptr;
    while (!pool->_pool.empty() && chunk == nullptr) {
        chunk = pool->_pool.back().Get();
        pool->_pool.pop_back();
    }
    if (chunk == nullptr)
        chunk = &pool->Make();
    engine::Transform& transform = chunk->GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(engine::Vector3::One());
    chunk->GetGameObject().SetActive(true);
    return chunk;
}

void MissileChunkPool::DestroyPooled(MissileChunk& chunk) {
    MissileChunkPool* pool = Exist() ? Inst() : nullptr;
    if (pool == nullptr) {
        engine::Object::Destroy(&chunk.GetGameObject());
        return;
    }
    chunk.GetGameObject().SetActive(false);
    chunk.GetTransform().SetParent(&pool->GetTransform());
    pool->_pool.emplace_back(chunk);
}

} // namespace Zarn
