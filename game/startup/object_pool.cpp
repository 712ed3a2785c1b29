/*
 * Lends out instances of a template and takes them back. Spawn prefers a waiting instance and
 * instantiates only when none is left; Unspawn deactivates the object and queues it again. Both
 * lists hold Refs, so an instance destroyed elsewhere reads as null and is skipped.
 */
#include "game/startup/object_pool.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/base/dont_destroy.h"

#include <algorithm>

namespace Zarn {

ObjectPool::ObjectPool(engine::GameObject& source, int initialCapacity, int preInitCount, bool persistent)
    : template_(source), persistent(persistent) {
    // A negative capacity cast to size_t would become huge and make reserve throw, so values below
    // 1 reserve nothing.
    if (initialCapacity >= 1) {
        available.reserve(static_cast<std::size_t>(initialCapacity));
        all.reserve(static_cast<std::size_t>(initialCapacity));
    }
    PrePopulate(preInitCount);
}

void ObjectPool::PrePopulate(int count) {
    if (count < 1)
        return;
    // Instances are held here until the loop ends; returned one by one, each would be handed
    // straight back by the next Spawn. Waiting instances are used first: with 2 waiting, a count
    // of 5 makes 3 new ones.
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = Spawn(engine::Vector3::Zero(), engine::Quaternion::Identity());
        if (object == nullptr)
            return;
        object->SetActive(true);
        made.push_back(object);
    }
    for (engine::GameObject* object : made)
        Unspawn(*object);
}

engine::GameObject* ObjectPool::Spawn(engine::Vector3 pos, engine::Quaternion rot) {
    while (!available.empty()) {
        engine::GameObject* object = available.back().Get();
        available.pop_back();
        if (object == nullptr)
            continue; // destroyed while it waited
        object->GetTransform().SetPosition(pos);
        object->GetTransform().SetRotation(rot);
        object->SetActive(true);
        return object;
    }
    engine::GameObject* source = template_.Get();
    // The template is gone, so callers must be ready for null.
    if (source == nullptr)
        return nullptr;
    engine::GameObject& object = engine::Object::Instantiate(*source, nullptr);
    object.GetTransform().SetPosition(pos);
    object.GetTransform().SetRotation(rot);
    // A template that already carries DontDestroy passes it to its copies, so it is not added
    // twice.
    if (persistent && object.GetComponent<DontDestroy>() == nullptr)
        object.AddComponent<DontDestroy>();
    all.emplace_back(object);
    return &object;
}

engine::GameObject* ObjectPool::Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::Transform* parent) {
    engine::GameObject* object = Spawn(pos, rot);
    if (object != nullptr)
        object->GetTransform().SetParent(parent);
    return object;
}

bool ObjectPool::Unspawn(engine::GameObject& obj) {
    // Queued twice, one object would later be handed to two callers at once. The search is linear
    // in the number of waiting instances.
    const bool waiting = std::any_of(available.begin(), available.end(),
                                     [&](const engine::Ref<engine::GameObject>& ref) { return ref.Get() == &obj; });
    if (waiting)
        return false;
    available.emplace_back(obj);
    obj.SetActive(false);
    return true;
}

void ObjectPool::UnspawnAll() {
    // Runs over a copy, so the loop stays valid even if deactivating an object leads to a Spawn
    // that grows the list.
    for (const engine::Ref<engine::GameObject>& ref : std::vector(all)) {
        if (engine::GameObject* object = ref.Get(); object != nullptr && object->IsActiveSelf())
            Unspawn(*object);
    }
}

void ObjectPool::Clear() {
    // Has to come before the lists are emptied, because afterwards the active instances can no
    // longer be found.
    UnspawnAll();
    available.clear();
    all.clear();
}

void ObjectPool::DestroyAll() {
    for (const engine::Ref<engine::GameObject>& ref : all) {
        if (engine::GameObject* object = ref.Get())
            engine::Object::Destroy(object);
    }
    Clear();
}

} // namespace Zarn
