#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/listener_list.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace Zarn {

class ItemModelView;

/// Shows a long list with a small fixed pool of item views: as the content scrolls, a view that
/// leaves the window on one side moves one window length to the other side and is told which
/// item (real index) it now shows. It sits on the scroll view's content, the pooled views are
/// its children, and scrolling never makes or destroys a view.
class LoopItemWrapper : public engine::Component {
public:
    static constexpr int MinIndex = 0;

    std::vector<engine::Ref<engine::Transform>> Children;
    int Columns = 1;
    bool Inited = false;
    int InitialCount = 8;
    engine::Vector2 ItemSize{20, 20};
    /// The number of real items; 0 means no bound.
    int MaxIndex = 0;
    /// A pooled view now shows another real index: (its model view, row index, real index).
    ListenerList<ItemModelView*, int, int> onInitializeItem;
    float Spacing = 0.0f;
    engine::Ref<engine::GameObject> Template;
    /// The item template by name, when `Template` is not set; found by the item template loader.
    std::string TemplatePath;

    virtual bool IsHorizontal() const = 0;
    /// The viewport's position in the content's space.
    virtual engine::Vector3 CenterofViewport() const = 0;
    virtual float GetExtents() const = 0;
    virtual void SetExtents(float extents) = 0;
    virtual engine::RectTransform* GetContent() const = 0;
    virtual engine::RectTransform* GetViewport() const = 0;
    virtual void ResetChildPositions() = 0;
    virtual void ReInit() = 0;
    virtual void OnEdited();

    /// Builds the pool once.
    void Init();
    /// Sizes the content for `max` items and starts over from the first.
    void SetMaxIndex(int max);
    /// The model view of the first pooled view showing that real index, or null.
    ItemModelView* GetModeView(int position) const;
    /// Every pooled view with the real index it shows.
    void ForEachShown(const std::function<void(ItemModelView&, int)>& visit) const;
    void WrapContent();
    void UpdateItem(engine::Transform& item, int index, int realIndex);

protected:
    std::vector<int> _childrenRealIndexs;
    /// The item model view of each pooled view, in `Children` order.
    std::vector<engine::Ref<ItemModelView>> ItemContextMaps;
};

} // namespace Zarn
