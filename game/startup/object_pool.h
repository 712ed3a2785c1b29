#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// Keeps instances of one template for reuse, so that short-lived objects (bullets, smoke,
/// missiles) are deactivated and woken again instead of being made and destroyed. Every
/// instance it made is in `all`; the waiting, inactive ones also in `available`.
class ObjectPool {
public:
    /// `persistent` instances outlive scene loads.
    ObjectPool(engine::GameObject& source, int initialCapacity, int preInitCount, bool persistent);

    /// Makes `count` instances and puts them to wait.
    void PrePopulate(int count);
    engine::GameObject* Spawn(engine::Vector3 pos, engine::Quaternion rot);
    engine::GameObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::Transform* parent);
    /// False for an instance that already waits.
    bool Unspawn(engine::GameObject& obj);
    /// Puts every live, active instance to wait.
    void UnspawnAll();
    /// Forgets every instance; the objects stay in the scene.
    void Clear();
    void DestroyAll();

    int GetCount() const { return static_cast<int>(all.size()); }
    int GetActiveCount() const { return static_cast<int>(all.size() - available.size()); }
    int GetAvailabledCount() const { return static_cast<int>(available.size()); }
    engine::GameObject* GetTemplate() const { return template_.Get(); }

private:
    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<engine::GameObject>> available;
    std::vector<engine::Ref<engine::GameObject>> all;
    bool persistent = false;
};

} // namespace Zarn
