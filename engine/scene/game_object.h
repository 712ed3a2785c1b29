#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Scene;
class Transform;

/// Finds at compile time which per-frame hooks a component class overrides, so that the frame
/// loop visits only those. A hook the probe cannot see (declared private) counts as overridden.
template <typename T>
struct HookProbe : T {
#define CW_HOOK_OVERRIDDEN(hook)                                                                                       \
    static constexpr bool Has##hook() {                                                                                \
        if constexpr (requires { &HookProbe::hook; })                                                                  \
            return !std::is_same_v<decltype(&HookProbe::hook), void (Component::*)()>;                                 \
        else                                                                                                           \
            return true;                                                                                               \
    }
    CW_HOOK_OVERRIDDEN(OnFixedStep)
    CW_HOOK_OVERRIDDEN(OnFrame)
    CW_HOOK_OVERRIDDEN(OnLateFrame)
    CW_HOOK_OVERRIDDEN(OnEndOfFrame)
#undef CW_HOOK_OVERRIDDEN
    static constexpr std::uint8_t Mask() {
        return (HasOnFixedStep() ? 1u << int(FrameHook::FixedStep) : 0u) |
               (HasOnFrame() ? 1u << int(FrameHook::Frame) : 0u) |
               (HasOnLateFrame() ? 1u << int(FrameHook::LateFrame) : 0u) |
               (HasOnEndOfFrame() ? 1u << int(FrameHook::EndOfFrame) : 0u);
    }
};

/// A scene object: a named node of a scene's hierarchy that carries a `Transform` and components.
/// It is active by itself (`IsActiveSelf`) and in the hierarchy when every ancestor is active too;
/// only then do its components get their hooks. The runtime owns it; code holds `Ref`s.
class GameObject final : public Object {
public:
    /// Creates an active root object in the active scene.
    static GameObject& Create(std::string name = "GameObject");
    /// Creates an object under `parent` (a root when null).
    static GameObject& Create(std::string name, Transform* parent);
    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// Adds a component made from `args`. When the object is active in the hierarchy its
    /// `OnObjectCreated` and `OnEnabled` run before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        component->_hooks = HookProbe<T>::Mask();
        component->_clone = &CloneAs<T>;
        Attach(std::move(component));
        return result;
    }

    /// The first component of type T (or derived from it), or null. The answer is kept per type
    /// until a component is added or removed, so that asking again each frame costs no casts.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : _lookups) {
            if (lookup.type != type)
                continue;
            if (lookup.owner == nullptr)
                return nullptr;
            if (IsLive(lookup.owner))
                return static_cast<T*>(lookup.found);
            // Destroyed since: ask again below.
            ForgetLookups();
            break;
        }
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && IsLive(found)) {
                _lookups.push_back({type, component.get(), found});
                return found;
            }
        }
        _lookups.push_back({type, nullptr, nullptr});
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && IsLive(found))
                result.push_back(found);
        }
        return result;
    }
    /// The first T on this object or a descendant, depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const GameObject* object : Subtree(includeInactive)) {
            if (T* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const GameObject* object : Subtree(includeInactive)) {
            for (T* component : object->GetComponents<T>())
                result.push_back(component);
        }
        return result;
    }
    /// The first T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    /// The first active object with this name, or at this path ("Canvas/Panel/Button", a leading
    /// "/" anchoring it at a root), in the loaded scenes.
    static Ref<GameObject> Find(std::string_view nameOrPath);

private:
    friend class Runtime;
    friend class Transform;
    friend class Object;

    explicit GameObject(std::string name);
    /// The start of a clone: takes the original's reserved id, name and transform values.
    GameObject(const GameObject& original);

    template <typename T>
    static std::unique_ptr<Component> CloneAs(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(original));
        else if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

    void Attach(std::unique_ptr<Component> component);
    /// This object and its descendants, depth first in child order; inactive ones (and what lies
    /// under them) only when asked.
    std::vector<const GameObject*> Subtree(bool includeInactive) const;

    /// One kept answer of `GetComponent`: the component (none when there is no such component)
    /// and the pointer to it as the type asked for.
    struct Lookup {
        const std::type_info* type;
        const Component* owner;
        void* found;
    };
    void ForgetLookups() const { _lookups.clear(); }

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Lookup> _lookups;
    std::size_t _ownerIndex = 0;
    int _scene = 0;
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _leavingScene = false;
};

template <typename T>
T* Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}

} // namespace engine

#include "engine/scene/transform.h"

namespace engine {

template <typename T>
T& Object::Instantiate(const T& component, Transform* parent) {
    const GameObject& original = component.GetGameObject();
    GameObject& clone = Instantiate(original, parent);
    // The clone's component sits at the same place in the same object of the copy.
    const std::vector<const GameObject*> from = original.Subtree(true);
    const std::vector<const GameObject*> to = clone.Subtree(true);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        for (std::size_t c = 0; c < from[i]->ComponentCount() && c < to[i]->ComponentCount(); ++c) {
            if (&from[i]->ComponentAt(c) == &component)
                return static_cast<T&>(to[i]->ComponentAt(c));
        }
    }
    throw InvalidOperationError("The cloned component was not found in the clone.");
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : LoadedObjects(includeInactive)) {
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (GameObject* object : LoadedObjects(includeInactive)) {
        for (T* found : object->GetComponents<T>())
            result.push_back(found);
    }
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = _transform; node != nullptr; node = node->GetParent()) {
        if (T* found = node->GetGameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

} // namespace engine
