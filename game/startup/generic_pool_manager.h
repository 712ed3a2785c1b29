/*
 * Reuses component instances instead of cloning and destroying them each time. A manager per
 * component type owns an ObjectPool and a holder object; idle instances sit inactive under the
 * holder and in the pool's queue. Init must come before CreatePooled, which takes an instance from
 * the queue or clones the template, and DestroyPooled puts it back. Release destroys the idle
 * instances and ends the pool, after which a new Init can build another once the old holder is
 * gone.
 */
#pragma once

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/base/singleton.h"
#include "game/core/extensions/type_name.h"
#include "game/startup/i_pool_manager.h"
#include "game/startup/pool_attach.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Zarn::EngineObjectPool {

/// Components of one type kept for reuse in a queue under a parent, far from the scene.
template <typename T>
class ObjectPool {
public:
    ObjectPool(T& source, engine::Transform* parent, bool hideInHierarchy)
        : _template(source),
          _parent(parent != nullptr ? engine::Ref<engine::Transform>(*parent) : engine::Ref<engine::Transform>()),
          _hideInHierarchy(hideInHierarchy) {}

    // Takes the oldest queued instance, dropping entries whose object no longer exists, and clones
    // the template when none is left. Null, with the count unchanged, when a clone is needed but
    // the template is gone. A reused instance keeps whatever other state it had when it was
    // recycled.
    T* Instantiate(engine::Vector3 position, engine::Quaternion rotation) {
        T* instance = nullptr;
        while (_pool && !_pool->empty() && instance == nullptr) {
            instance = _pool->front().Get();
            _pool->pop_front();
        }
        if (instance != nullptr) {
            instance->GetTransform().SetParent(nullptr);
            instance->GetTransform().SetPosition(position);
            instance->GetTransform().SetRotation(rotation);
            // Activated last, so the instance is already detached and in place when it becomes
            // active.
            instance->GetGameObject().SetActive(true);
        } else {
            T* source = _template.Get();
            if (source == nullptr)
                return nullptr;
            instance = &engine::Object::Instantiate(*source, nullptr);
            instance->GetTransform().SetPosition(position);
            instance->GetTransform().SetRotation(rotation);
        }
        ++ActiveCount;
        return instance;
    }
    T* Instantiate(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
        T* instance = Instantiate(position, rotation);
        if (instance != nullptr)
            instance->GetTransform().SetLocalScale(scale);
        return instance;
    }

    // Fills the queue with inactive clones under the holder. They do not raise ActiveCount, since
    // nobody has taken them yet; a count of zero or less does nothing.
    void PreInstantiate(int count) {
        T* source = _template.Get();
        for (int i = 0; i < count && source != nullptr && _pool; ++i) {
            T& instance = engine::Object::Instantiate(*source, _parent.Get());
            instance.GetGameObject().SetActive(false);
            _pool->emplace_back(instance);
        }
    }

    /// Callers return only what they took: the count falls for anything returned.
    void Recycle(T& obj) {
        obj.GetGameObject().SetActive(false);
        obj.GetTransform().SetParent(_parent.Get());
        if (_pool)
            _pool->emplace_back(obj);
        --ActiveCount;
    }

    // The queue's length, which still includes entries whose object was destroyed elsewhere until
    // Instantiate pops them.
    int Count() const { return _pool ? static_cast<int>(_pool->size()) : 0; }

    // Destroys only the queued instances; those in use stay with their callers. Dropping the
    // template as well makes a later Instantiate return null instead of cloning. A second call
    // logs an error, as the queue is already gone.
    void Release() {
        if (!_pool) {
            engine::Log::Error(engine::Value::ShortTypeName(typeid(T)) + "对象池已经提前销毁了");
        } else {
            for (const engine::Ref<T>& ref : *_pool) {
                if (T* instance = ref.Get())
                    engine::Object::Destroy(&instance->GetGameObject());
            }
        }
        _pool.reset();
        _parent.Reset();
        _template.Reset();
    }

    int ActiveCount = 0;

private:
    engine::Ref<T> _template;
    engine::Ref<engine::Transform> _parent;
    bool _hideInHierarchy = true;
    // Engaged but empty from the start; no value means released, which differs from having no idle
    // instance.
    std::optional<std::deque<engine::Ref<T>>> _pool{std::in_place};
};

} // namespace Zarn::EngineObjectPool

namespace Zarn {

/// One pool per component type behind static create and destroy operations. The pool's holder
/// object belongs to the scene that called `Init` and releases the pool when it goes, so each
/// scene that needs the pool builds its own.
template <typename T>
class GenericPoolManager : public Singleton<GenericPoolManager<T>>, public IPoolManager {
public:
    static constexpr float kHolderDistance = 5000.0f;

    // The holder's name is the guard against a second pool: while an object of that name is found,
    // the call logs an error and keeps the existing pool. Once it is gone, a new holder and a new
    // pool replace the old ones.
    void Init(T& source, int preInitCount = 0, bool hideInHierarchy = true) {
        const std::string name = HolderName();
        if (engine::GameObject::Find(name)) {
            engine::Log::Error(engine::Value::ShortTypeName(typeid(T)) + "泛型对象池重复初始化");
            return;
        }
        engine::GameObject& holder = engine::GameObject::Create(name);
        holder.AddComponent<PoolAttach>().PoolManager = this;
        holder.GetTransform().SetPosition(engine::Vector3::Forward() * kHolderDistance);
        _attachedGo = engine::Ref<engine::GameObject>(holder);
        _pool = std::make_unique<EngineObjectPool::ObjectPool<T>>(source, &holder.GetTransform(), hideInHierarchy);
        if (preInitCount > 0)
            _pool->PreInstantiate(preInitCount);
        _inited = true;
    }

    // Null when Init has not run, and also when the pool has been released. The local scale is set
    // to one, so a scale on the template does not carry over.
    static T* CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
        GenericPoolManager& manager = GenericPoolManager::Inst();
        if (!manager._inited) {
            engine::Log::Error("Not Init");
            return nullptr;
        }
        if (!manager._pool)
            return nullptr;
        return manager._pool->Instantiate(position, rotation, engine::Vector3::One());
    }
    static T* CreatePooled(engine::Vector3 position, engine::Vector3 angle) {
        return CreatePooled(position, engine::Quaternion::Euler(angle));
    }
    static void DestroyPooled(T& obj) {
        GenericPoolManager& manager = GenericPoolManager::Inst();
        // Without a pool there is no queue to return to, so the object is destroyed outright.
        if (manager._pool)
            manager._pool->Recycle(obj);
        else
            engine::Object::Destroy(&obj.GetGameObject());
    }

    int ActiveCount() const override { return _pool ? _pool->ActiveCount : 0; }
    int AvailableCount() const override { return _pool ? _pool->Count() : 0; }
    // Taking and returning instances moves them between the two counts: after a pre-fill of 5 and
    // two creations, 2 are active and 3 available, total 5. The total grows only when a creation
    // finds the queue empty and clones.
    int TotalCount() const override { return ActiveCount() + AvailableCount(); }
    void Release() override {
        if (_pool)
            _pool->Release();
    }

private:
    static std::string HolderName() { return Extensions::FullTypeName(typeid(T)) + "Pool"; }

    engine::Ref<engine::GameObject> _attachedGo;
    bool _inited = false;
    std::unique_ptr<EngineObjectPool::ObjectPool<T>> _pool;
};

} // namespace Zarn
