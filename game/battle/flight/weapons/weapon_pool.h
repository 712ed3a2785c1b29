#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/core/base/component_singleton_ac.h"

#include <vector>

namespace Zarn {

/// A battle's idle copies of one weapon template of the battle bundle, parked under the pool's
/// object far from the fight. Every take reuses the copy returned last, and a new one is made when
/// none is idle, without limit; without the template nothing is made. A pool names itself and its
/// template:
///
///     class BulletPool : public WeaponPool<BulletPool, BulletMove> {
///     public:
///         static constexpr const char* kName = "BulletPool";
///         static constexpr int kPrepared = 15;             // made when the pool is built
///         static BulletMove* LoadTemplate();
///     };
///
/// and may hide `Prepare`, which sets up each new copy before its first use.
template <typename Self, typename T>
class WeaponPool : public ComponentSingletonAC<Self> {
public:
    static constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

    /// An idle copy at the place, active and at scale 1; null when the pool or its template cannot
    /// be reached.
    static T* CreatePooled(engine::Vector3 position, engine::Quaternion rotation) {
        WeaponPool* pool = Self::Inst();
        if (pool == nullptr || pool->Template() == nullptr)
            return nullptr;
        T* item = nullptr;
        while (!pool->_pool.empty() && item == nullptr) {
            item = pool->_pool.back().Get();
            pool->_pool.pop_back();
        }
        if (item == nullptr)
            item = &pool->Make();
        engine::Transform& transform = item->GetTransform();
        transform.SetParent(nullptr);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(engine::Vector3::One());
        item->GetGameObject().SetActive(true);
        ++pool->_active;
        return item;
    }

    /// Back to the pool; destroyed when there is no pool.
    static void DestroyPooled(T& item) {
        WeaponPool* pool = Self::Exist() ? Self::Inst() : nullptr;
        if (pool == nullptr) {
            engine::Object::Destroy(&item.GetGameObject());
            return;
        }
        item.GetGameObject().SetActive(false);
        item.GetTransform().SetParent(&pool->GetTransform());
        pool->_pool.emplace_back(item);
        --pool->_active;
    }

    /// Copies taken and not yet returned.
    static int ActiveCount() { return Self::Exist() ? static_cast<WeaponPool*>(Self::Inst())->_active : 0; }
    int IdleCount() const { return static_cast<int>(_pool.size()); }

    /// Nothing to set up beyond the template's own state.
    static void Prepare(T&) {}

protected:
    void Construct() override {
        this->GetGameObject().SetName(Self::kName);
        for (int i = 0; i < Self::kPrepared && Template() != nullptr; ++i)
            _pool.emplace_back(Make());
    }

    void Release() override {
        for (const engine::Ref<T>& item : _pool) {
            if (item)
                engine::Object::Destroy(&item->GetGameObject());
        }
        _pool.clear();
    }

    void OnFirstFrame() override { this->GetTransform().SetPosition(kParking); }

private:
    std::vector<engine::Ref<T>> _pool;
    engine::Ref<T> _template;
    int _active = 0;

    T* Template() {
        // The template's prototype goes with the scene that made it; it is asked for again then.
        if (!_template)
            _template = Self::LoadTemplate();
        return _template.Get();
    }

    T& Make() {
        T& item = engine::Object::Instantiate(*Template(), &this->GetTransform());
        item.GetGameObject().SetActive(false);
        Self::Prepare(item);
        return item;
    }
};

} // namespace Zarn
