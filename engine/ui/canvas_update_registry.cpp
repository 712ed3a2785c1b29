#include "engine/ui/canvas_update_registry.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

namespace {

struct Queue {
    std::vector<Ref<Component>> items;

    bool Add(ICanvasElement& element) {
        auto* component = dynamic_cast<Component*>(&element);
        if (component == nullptr)
            return false;
        const Ref<Component> ref(component);
        if (std::find(items.begin(), items.end(), ref) == items.end())
            items.push_back(ref);
        return true;
    }
    void Remove(ICanvasElement& element) {
        if (auto* component = dynamic_cast<Component*>(&element))
            std::erase(items, Ref<Component>(component));
    }
};

struct State {
    Queue graphics;
    std::vector<Ref<RectTransform>> layoutRoots;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    std::vector<std::pair<Component*, ICanvasElement*>> graphicsSpare;
};

State& S() {
    static State state;
    return state;
}

int Depth(const Component& component) {
    int depth = 0;
    for (const Transform* t = component.GetTransform().GetParent(); t != nullptr; t = t->GetParent())
        ++depth;
    return depth;
}

/// Orders items by their depth in the hierarchy, keeping the order of equals.
/// Rebuilds run every frame something changes, so the sorting list keeps its room between them.
template <typename T, typename F>
void SortParentsFirst(std::vector<T>& items, F component) {
    if (items.size() < 2)
        return;
    static std::vector<std::pair<std::pair<int, std::size_t>, T>> spare;
    std::vector<std::pair<std::pair<int, std::size_t>, T>> keyed = std::move(spare);
    keyed.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
        keyed.push_back({{Depth(component(items[i])), i}, items[i]});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = keyed[i].second;
    spare = std::move(keyed);
}

using Taken = std::vector<std::pair<Component*, ICanvasElement*>>;

/// Elements still alive and active, parents before children, in `live` (emptied first).
void Take(Queue& queue, Taken& live) {
    live.clear();
    for (const Ref<Component>& ref : queue.items) {
        Component* component = ref.Get();
        if (component == nullptr)
            continue;
        if (auto* element = dynamic_cast<ICanvasElement*>(component))
            live.emplace_back(component, element);
    }
    queue.items.clear();
    SortParentsFirst(live, [](const auto& item) -> const Component& { return *item.first; });
}

void Guarded(Component& component, const char* what, auto&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, std::string(what) + " of " + component.GetTransform().GetPath());
    }
}

void RebuildGraphics(State& s) {
    s.rebuildingGraphics = true;
    // The list's room is kept for the next rebuild (a rebuild inside this one makes its own).
    Taken graphics = std::move(s.graphicsSpare);
    Take(s.graphics, graphics);
    for (CanvasUpdate step : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) {
        for (auto [component, element] : graphics) {
            if (Object::IsLive(component))
                Guarded(*component, "graphic rebuild", [&] { element->Rebuild(step); });
        }
    }
    for (auto [component, element] : graphics) {
        if (Object::IsLive(component))
            element->GraphicUpdateComplete();
    }
    graphics.clear();
    s.graphicsSpare = std::move(graphics);
    s.rebuildingGraphics = false;
}

} // namespace

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
    TryRegisterCanvasElementForGraphicRebuild(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
    if (S().rebuildingGraphics)
        return false;
    return S().graphics.Add(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    S().graphics.Remove(element);
}

void CanvasUpdateRegistry::RegisterLayoutRoot(RectTransform& root) {
    const Ref<RectTransform> ref(root);
    auto& roots = S().layoutRoots;
    if (std::find(roots.begin(), roots.end(), ref) == roots.end())
        roots.push_back(ref);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return S().rebuildingLayout;
}

bool CanvasUpdateRegistry::HasPendingWork() {
    return !S().graphics.items.empty() || !S().layoutRoots.empty();
}

void CanvasUpdateRegistry::PerformUpdate() {
    State& s = S();
    Canvas::UpdateRootCanvases();

    s.rebuildingLayout = true;
    // Layout roots, parents first: their rebuild sizes the rectangles that the graphics then read.
    for (int pass = 0; pass < 4 && !s.layoutRoots.empty(); ++pass) {
        std::vector<Ref<RectTransform>> roots = std::move(s.layoutRoots);
        s.layoutRoots.clear();
        std::vector<RectTransform*> live;
        for (const auto& ref : roots) {
            if (RectTransform* rect = ref.Get(); rect && rect->GetGameObject().IsActiveInHierarchy())
                live.push_back(rect);
        }
        SortParentsFirst(live, [](const RectTransform* rect) -> const Component& { return *rect; });
        for (RectTransform* rect : live)
            Guarded(*rect, "layout", [&] { LayoutRebuilder::Rebuild(*rect); });
    }
    s.rebuildingLayout = false;

    RebuildGraphics(s);
    // A text that grew its font's atlas leaves the others' texture points stale: they are
    // laid out again before anything draws.
    Text::RefreshStaleTexts();
    RebuildGraphics(s);
    // Texts laid out again for a new colour or size only add their glyphs to the atlas; they
    // reach the device here, before anything draws.
    Font::RefreshAtlasTextures();
}

} // namespace engine
