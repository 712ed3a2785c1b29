#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <deque>

namespace Zarn {

/// Scene instances of one template component, for effects spawned and removed many times a
/// second. Waiting instances sit inactive under the pool's parent and are handed out oldest
/// first; a handed-out instance leaves the parent and stands where it was asked for.
template <typename T>
class ObjectPool {
public:
    ObjectPool(T& templateComponent, engine::Transform* parent) : _template(&templateComponent), _parent(parent) {}

    /// Instances waiting.
    int Count() const { return static_cast<int>(_pool.size()); }
    int ActiveCount = 0;

    void PreInstantiate(int count) {
        for (int i = 0; i < count; ++i) {
            T& clone = engine::Object::Instantiate(*_template, _parent.Get());
            clone.GetGameObject().SetActive(false);
            _pool.emplace_back(clone);
        }
    }

    T& Instantiate(engine::Vector3 position, engine::Quaternion rotation) {
        T* instance = nullptr;
        while (!instance && !_pool.empty()) {
            instance = _pool.front().Get();
            _pool.pop_front();
        }
        if (instance) {
            instance->GetTransform().SetParent(nullptr);
            instance->GetTransform().SetPosition(position);
            instance->GetTransform().SetRotation(rotation);
            instance->GetGameObject().SetActive(true);
        } else {
            instance = &engine::Object::Instantiate(*_template, nullptr);
            instance->GetTransform().SetPosition(position);
            instance->GetTransform().SetRotation(rotation);
        }
        ++ActiveCount;
        return *instance;
    }

    T& Instantiate(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
        T& instance = Instantiate(position, rotation);
        instance.GetTransform().SetLocalScale(scale);
        return instance;
    }

    void Recycle(T& instance) {
        instance.GetGameObject().SetActive(false);
        instance.GetTransform().SetParent(_parent.Get());
        _pool.emplace_back(instance);
        --ActiveCount;
    }

    /// Destroys the waiting instances at the end of the frame; handed-out ones are not touched.
    void Release() {
        for (engine::Ref<T>& waiting : _pool)
            if (T* instance = waiting.Get())
                engine::Object::Destroy(&instance->GetGameObject());
        _pool.clear();
    }

private:
    engine::Ref<T> _template;
    engine::Ref<engine::Transform> _parent;
    std::deque<engine::Ref<T>> _pool;
};

} // namespace Zarn
