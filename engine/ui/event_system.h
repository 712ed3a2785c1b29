#pragma once

#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

class PointerInputModule;

/// The UI's input hub: which object is selected (a focused field, a highlighted button), how
/// far a press must move before it is a drag, and hit tests over every canvas. Once a frame
/// its input module turns the pointer and key input it was handed into UI events, and the
/// selected object hears `OnUpdateSelected`. One event system is current at a time: the
/// last enabled.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* Current();

    /// Pixels a press moves before it starts a drag.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    /// Selected when the event system starts.
    Ref<GameObject> firstSelectedGameObject;

    GameObject* GetCurrentSelectedGameObject() const { return _selected.Get(); }
    /// Deselects the old object and selects the new one (null selects nothing). A call made
    /// from inside a select or deselect handler is refused and logged.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);
    bool AlreadySelecting() const { return _selecting; }

    /// Hit tests every active raycaster, front first: overlays before camera canvases, then
    /// higher sorting order, then later drawn, then nearer.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// Whether the pointer (any pointer for -1) is over a UI object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// The input module on this object, added when missing.
    PointerInputModule& GetInputModule();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<GameObject> _selected;
    bool _selecting = false;
};

} // namespace engine
