/*
 * Keeps the list of enabled event systems, the current selection and the merged hit test over
 * every canvas. Each frame only the current system acts: its input module reads the devices and
 * processes them, then the selected object gets its update event. Selection changes run as
 * deselect, switch, select, under a flag that blocks nested changes.
 */
#include "engine/ui/event_system.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_input_module.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled systems in the order they were enabled; the last is current.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    // Drops references whose event system is gone, so that the last entry left is a live one.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (_selecting) {
        Log::Error("Selection changed from inside a select or deselect handler; the change is ignored.");
        return;
    }
    if (selected == _selected.Get())
        return;
    BaseEventData fallback;
    BaseEventData& data = eventData ? *eventData : fallback;
    data.eventSystem = this;
    // Guards both handler calls below. Execute catches what a handler throws, so the flag is still
    // cleared at the end.
    _selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), data, &IDeselectHandler::OnDeselect);
    _selected = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Finishes waiting layout and mesh work first, so that hits are tested against up-to-date
    // rectangles.
    if (CanvasUpdateRegistry::HasPendingWork())
        CanvasUpdateRegistry::PerformUpdate();
    for (const GraphicRaycaster* raycaster : GraphicRaycaster::All()) {
        if (raycaster->IsActive())
            raycaster->Raycast(eventData, results);
    }
    // Records the gathering order as the last tie-break, because std::sort does not keep equal
    // elements in order.
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].index = static_cast<int>(i);
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        const bool aOverlay = a.eventCamera == nullptr, bOverlay = b.eventCamera == nullptr;
        if (aOverlay != bOverlay)
            return aOverlay;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        if (a.eventCamera == b.eventCamera && a.depth != b.depth)
            return a.depth > b.depth;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.index < b.index;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Only looks the module up: without one the answer is false, whereas GetInputModule would add
    // it.
    auto* module = GetGameObject().GetComponent<PointerInputModule>();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

PointerInputModule& EventSystem::GetInputModule() {
    if (auto* module = GetGameObject().GetComponent<PointerInputModule>())
        return *module;
    return GetGameObject().AddComponent<PointerInputModule>();
}

void EventSystem::OnEnabled() {
    auto& systems = Systems();
    // Removing any earlier entry first keeps one per system and moves a re-enabled system to the
    // end, which makes it current.
    std::erase(systems, Ref<EventSystem>(this));
    systems.emplace_back(this);
}

void EventSystem::OnDisabled() {
    std::erase(Systems(), Ref<EventSystem>(this));
}

void EventSystem::OnFirstFrame() {
    // A selection made before the first frame wins over the configured one.
    if (firstSelectedGameObject && !_selected)
        SetSelectedGameObject(firstSelectedGameObject.Get());
}

void EventSystem::OnFrame() {
    if (Current() != this)
        return;
    PointerInputModule& module = GetInputModule();
    module.ReadDeviceInput();
    module.Process();
    // Read after Process, since handling input may have changed or cleared the selection.
    if (GameObject* selected = _selected.Get()) {
        BaseEventData data;
        data.eventSystem = this;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

} // namespace engine
