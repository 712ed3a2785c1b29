#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/event_interfaces.h"

#include <string_view>
#include <vector>

namespace engine {

/// Delivers UI events to components. `Execute` calls every active handler on one object;
/// `ExecuteHierarchy` bubbles from an object up to the first that has a handler. A handler
/// that throws is logged and the others still run.
class ExecuteEvents {
public:
    template <typename Handler, typename Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (target == nullptr)
            return false;
        const std::vector<Handler*> handlers = Handlers<Handler>(*target);
        for (Handler* handler : handlers) {
            try {
                (handler->*method)(data);
            } catch (...) {
                LogHandlerError(*target);
            }
        }
        return !handlers.empty();
    }

    /// The object that took the event, or null.
    template <typename Handler, typename Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(root);
        Execute(handler, data, method);
        return handler;
    }

    /// The first object from `root` up that has an active handler of this kind.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* node = root ? &root->GetTransform() : nullptr; node != nullptr; node = node->GetParent()) {
            if (CanHandleEvent<Handler>(node->GetGameObject()))
                return &node->GetGameObject();
        }
        return nullptr;
    }

    template <typename Handler>
    static bool CanHandleEvent(const GameObject& object) {
        return !Handlers<Handler>(object).empty();
    }

private:
    template <typename Handler>
    static std::vector<Handler*> Handlers(const GameObject& object) {
        std::vector<Handler*> result;
        if (!object.IsActiveInHierarchy())
            return result;
        for (Component* component : object.GetComponents<Component>()) {
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsEnabled())
                result.push_back(handler);
        }
        return result;
    }

    static void LogHandlerError(const GameObject& target);
};

} // namespace engine
