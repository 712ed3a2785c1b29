#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/base/dont_destroy.h"
#include "game/net/web_request_wrapper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Zarn {

/// A pool of request wrappers on one scene object: `Spawn` hands out an idle one and adds a
/// wrapper when none is idle; every fifth spawn first drops the wrappers that are gone.
template <typename Wrapper>
class WebWrapperPool {
public:
    WebWrapperPool(std::string objectName, int initialCapacity, bool persistent)
        : _object(&engine::GameObject::Create(std::move(objectName))) {
        if (persistent)
            _object->AddComponent<DontDestroy>();
        if (initialCapacity >= 1)
            _wrappers.reserve(static_cast<std::size_t>(initialCapacity));
        _wrappers.emplace_back(&_object->AddComponent<Wrapper>());
    }

    Wrapper* Spawn() {
        if (++_spawnCount % 5 == 0)
            RemoveNull();
        for (auto& wrapper : _wrappers) {
            if (wrapper && wrapper->Available())
                return wrapper.Get();
        }
        Wrapper& added = _object->AddComponent<Wrapper>();
        _wrappers.emplace_back(&added);
        return &added;
    }
    void RemoveNull() {
        std::erase_if(_wrappers, [](const engine::Ref<Wrapper>& wrapper) { return !wrapper; });
    }
    bool AnyWorking() const {
        return std::any_of(_wrappers.begin(), _wrappers.end(),
                           [](const engine::Ref<Wrapper>& wrapper) { return wrapper && !wrapper->IsDown(); });
    }
    std::size_t GetCount() {
        RemoveNull();
        return _wrappers.size();
    }
    void Clear() { _wrappers.clear(); }
    void Destroy() {
        _wrappers.clear();
        if (_object)
            engine::Object::Destroy(_object.Get());
    }

private:
    engine::Ref<engine::GameObject> _object;
    std::vector<engine::Ref<Wrapper>> _wrappers;
    int _spawnCount = 0;
};

/// Pools of the two wrapper kinds, on objects named "WebRequestPool" and "WebFetchPool".
class WebRequestPool : public WebWrapperPool<WebRequestWrapper> {
public:
    explicit WebRequestPool(int initialCapacity = 1, bool persistent = false)
        : WebWrapperPool("WebRequestPool", initialCapacity, persistent) {}
    bool AnyWebRequestWorking() const { return AnyWorking(); }
};

class WebFetchPool : public WebWrapperPool<WebFetchWrapper> {
public:
    explicit WebFetchPool(int initialCapacity = 1, bool persistent = false)
        : WebWrapperPool("WebFetchPool", initialCapacity, persistent) {}
    bool AnyWebFetchWorking() const { return AnyWorking(); }
};

} // namespace Zarn
