#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

class ItemModelView;

enum class LoopConstraint : std::uint8_t { Flexible = 0, FixedCount = 1 };

/// The base of the recycling containers: a long list or grid inside a scroll view shown by a
/// small pool of item objects cloned from one template. The pool is a ring of `InitLine`
/// lines of `m_constraintCount` items: data line L is shown by ring line L mod `InitLine`,
/// and the subclass moves a ring line along as scrolling takes it out of view. This base owns
/// the pool, the item naming (`<Template>_<index>`), the ring mapping, the view length, the
/// scroll-to-item animation and the hook through which an item is given its data; the
/// geometry belongs to the subclass.
class LoopItemContainer : public engine::LayoutGroup {
public:
    static constexpr int DefaultExtends = 10;
    static constexpr float kScrollToItemSeconds = 0.5f;

    /// Lines in the pool.
    int InitLine = 0;
    bool Inited = false;
    engine::Vector2 m_Spacing;
    int m_InitialCount = 8;
    LoopConstraint m_Constraint = LoopConstraint::FixedCount;
    /// Items per line.
    int m_constraintCount = 1;
    engine::Ref<engine::RectTransform> Template;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Vector2 viewPortOffset;
    /// Per pool slot, the index of the item it shows.
    std::vector<int> itemRealIndex;
    int startItemIdx = 0;
    int endItemIdx = 0;

    /// The model view of each pool item.
    std::unordered_map<const engine::RectTransform*, engine::Ref<ItemModelView>> ItemContextMaps;

    /// A pool item was given another item: (its model view, pool index, item index). The
    /// collection binding on the container binds the model view to that item here.
    engine::Event<ItemModelView*, int, int> onInitializeItem;

    virtual void Init(int idx) = 0;
    virtual void ReInit(int idx) = 0;
    virtual void LayoutRefresh() = 0;
    virtual void ScrollWrapper() = 0;
    virtual void GetStartEndIndex(float childSize, float startPadding, int& startIndex, int& endIndex) = 0;
    virtual float ContentSize(int axis, int itemsCnt) = 0;
    virtual int ItemsCount() const = 0;
    virtual int InitialCount() const = 0;
    virtual void SetInitialCount(int value) = 0;
    virtual bool IsHorizontal() const = 0;
    virtual float Extents() = 0;
    virtual engine::Vector3 CenterofViewport() const = 0;
    virtual engine::RectTransform* Content() const = 0;
    virtual void SetContent(engine::RectTransform* value) = 0;
    virtual engine::RectTransform* Viewport() const = 0;
    virtual void SetViewport(engine::RectTransform* value) = 0;
    virtual engine::Vector2 CellSize() const = 0;

    /// The model view of the pool item that shows item `position`, growing the pool first when
    /// it is short; null when the pool cannot hold it.
    virtual ItemModelView* GetModeView(int position);
    virtual void LayoutReset(bool resetPos);
    virtual void UpdateItem(engine::RectTransform& item, int index, int realIndex);
    /// Pool item `index`: the existing one, or a new clone of the template.
    virtual engine::RectTransform& InitGo(int index);

    /// The template's name and "_" once a template is set.
    const std::string& PrefixName();
    /// The visible length along the scroll axis, never below 0.
    float ViewLength();
    std::array<int, 2> GetShowItemIndexRange() const;
    bool ItemVisible(int idx);
    /// Scrolls so that item `idx` of `maxCnt` comes into view over half a second; an item
    /// already in view stays put unless `moveIfInView`.
    void ScrollToItem(int idx, int maxCnt, bool moveIfInView, std::function<void()> completeHandle = {});
    /// Whether a distance from the content's start lies in the visible stretch.
    bool InViewPortArea(float disToStartEdge) const;

    bool GetFixViewportSize() const;
    void SetFixViewportSize(bool value);
    bool GetUseScreenSize() const;
    void SetUseScreenSize(bool value);
    float GetCustomViewportSize() const;
    void SetCustomViewportSize(float value);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnValueChanged(engine::Vector2 position);
    /// The pool: the laid-out children.
    std::vector<engine::RectTransform*>& Pool();

    std::string prefixName = "Temp_";
    engine::Ref<engine::RectTransform> rootCanvasRect;
    bool _fixViewportSize = false;
    bool _useScreenSize = false;
    float _customViewportSize = 0.0f;
};

} // namespace Zarn
