/*
 * Builds scene objects and works out which objects lie below one, or which active object a name or
 * path means. Both constructors put the Transform first in the component list, which owns it, and
 * keep a plain pointer beside it. Creation, activation and attaching go through the runtime.
 * Subtree feeds the searches in children and the component form of Instantiate, which pairs an
 * original with its clone by position and so needs the same order on both sides.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// The object at `path` below the roots, each step matching an active child by name.
GameObject* FindPathFrom(const std::vector<GameObject*>& roots, std::string_view path) {
    // "Canvas/Panel/Button" gives the head "Canvas" and leaves "Panel/Button" for Transform::Find;
    // without a slash the head is the whole path.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (!root->IsActiveInHierarchy() || root->GetName() != head)
            continue;
        if (slash == std::string_view::npos)
            return root;
        Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        // An active root can still have inactive descendants. A match that is inactive does not
        // end the search, as another root may bear the same name.
        if (found != nullptr && found->GetGameObject().IsActiveInHierarchy())
            return &found->GetGameObject();
    }
    return nullptr;
}

} // namespace

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    // Wired by hand rather than through Attach, so the object has its transform before the runtime
    // sees it.
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

// Copies the object's own settings and its transform; other components are left to the cloning
// code. The clone keeps the original's own active flag but starts inactive in the hierarchy,
// whatever the original's state.
GameObject::GameObject(const GameObject& original)
    : Object(original), _layer(original._layer), _tag(original._tag), _activeSelf(original._activeSelf),
      _activeInHierarchy(false) {
    auto transform = std::make_unique<Transform>(*original._transform);
    _transform = transform.get();
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return Runtime::Get().CreateObject(std::move(name), nullptr);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Get().CreateObject(std::move(name), parent);
}

Scene GameObject::GetScene() const {
    return Scene(_scene);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    Runtime::Get().SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Runtime::Get().Attach(*this, std::move(component));
}

std::vector<const GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<const GameObject*> result;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Children are pushed after this check, so skipping an inactive object drops its whole
        // branch.
        if (!includeInactive && !object->_activeInHierarchy)
            continue;
        result.push_back(object);
        const auto& children = object->_transform->_children;
        // Pushed in reverse because the stack pops from the back: for children A and B, B goes in
        // first, so A and all its descendants come out before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(&(*child)->GetGameObject());
    }
    return result;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Runtime& runtime = Runtime::Get();
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "/Canvas/Panel" is anchored and searched as "Canvas/Panel"; front() is valid because the
        // text holds a slash.
        const bool anchored = nameOrPath.front() == '/';
        const std::string_view path = anchored ? nameOrPath.substr(1) : nameOrPath;
        for (const auto& scene : runtime.Scenes()) {
            if (GameObject* found = FindPathFrom(scene->roots, path))
                return found;
        }
        if (GameObject* found = FindPathFrom(runtime.KeptScene().roots, path))
            return found;
        if (anchored)
            return {};
        // An unanchored path may start below a root.
        for (GameObject* object : runtime.LoadedObjects(false)) {
            // Roots were already tried above, so they are not searched twice.
            if (object->GetTransform().GetParent() == nullptr)
                continue;
            if (GameObject* found = FindPathFrom({object}, path))
                return found;
        }
        return {};
    }
    for (GameObject* object : runtime.LoadedObjects(false)) {
        if (object->GetName() == nameOrPath)
            return object;
    }
    return {};
}

} // namespace engine
