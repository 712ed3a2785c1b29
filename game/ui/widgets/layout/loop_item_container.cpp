/*
 * Holds the shared part of a recycling list: it ties a container to its scroll view, sets up pool
 * items and maps a position to the pool item that serves it. On creation it finds the ScrollRect
 * and subscribes to it, and each scroll change then runs ScrollWrapper. InitGo fills the pool,
 * itemRealIndex and ItemContextMaps together, and GetModeView depends on all three being in step.
 * UpdateItem passes an item's view and index to the onInitializeItem listeners, which give it its
 * data.
 */
#include "game/ui/widgets/layout/loop_item_container.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/ui/binding/item_model_view.h"

#include <fmt/format.h>

#include <cmath>

namespace Zarn {

namespace {

constexpr const char* kDefaultPrefix = "Temp_";

} // namespace

std::vector<engine::RectTransform*>& LoopItemContainer::Pool() {
    return _rectChildren;
}

void LoopItemContainer::OnObjectCreated() {
    LayoutGroup::OnObjectCreated();
    if (!ScrollRect) {
        // The search starts at the container's own object and takes the nearest ScrollRect
        // upwards. Without one, the setup below is skipped.
        for (engine::Transform* node = &GetTransform(); node != nullptr; node = node->GetParent())
            if (auto* scroll = node->GetGameObject().GetComponent<engine::ScrollRect>()) {
                ScrollRect = *scroll;
                break;
            }
        if (!ScrollRect)
            return;
    }
    itemRealIndex.clear();
    ItemContextMaps.clear();
    engine::ScrollRect& scroll = *ScrollRect;
    SetContent(scroll.content.Get());
    SetViewport(&scroll.ViewRect());
    // With a top left pivot the content's anchored position is the distance scrolled, apart from
    // its sign, which InViewPortArea relies on.
    for (engine::RectTransform* rect : {Content(), Viewport()})
        if (rect != nullptr)
            rect->SetPivot({0.0f, 1.0f});
    scroll.OnValueChanged().Add({this, &LoopItemContainer::OnValueChanged});
    if (engine::RectTransform* content = Content()) {
        if (IsHorizontal())
            content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        else
            content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        // Zero offsets make the content fill its parent across the scroll axis, with no length
        // along it until it is sized.
        content->SetOffsetMin({});
        content->SetOffsetMax({});
    }
}

void LoopItemContainer::OnObjectDestroyed() {
    if (engine::ScrollRect* scroll = ScrollRect.Get())
        scroll->OnValueChanged().Remove({this, &LoopItemContainer::OnValueChanged});
    LayoutGroup::OnObjectDestroyed();
}

void LoopItemContainer::OnValueChanged(engine::Vector2) {
    ScrollWrapper();
}

const std::string& LoopItemContainer::PrefixName() {
    // A prefix set to something else is kept. A template named Row gives Row_, so InitGo names the
    // items Row_0, Row_1 and so on.
    if (Template && prefixName == kDefaultPrefix)
        prefixName = Template->GetGameObject().GetName() + "_";
    return prefixName;
}

// The length comes from the viewport unless a fixed size is asked for, and then from the root
// canvas or the custom value. The canvas is kept once found; a missing viewport or canvas gives 0.
float LoopItemContainer::ViewLength() {
    float length = 0.0f;
    if (!_fixViewportSize) {
        if (engine::RectTransform* viewport = Viewport()) {
            const engine::Rect rect = viewport->GetRect();
            length = IsHorizontal() ? rect.width : rect.height;
        }
    } else if (_useScreenSize) {
        if (!rootCanvasRect)
            if (engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>())
                rootCanvasRect = canvas->GetRootCanvas().GetRectTransform();
        if (rootCanvasRect) {
            const engine::Rect rect = rootCanvasRect->GetRect();
            length = IsHorizontal() ? rect.width : rect.height;
        }
    } else {
        length = _customViewportSize;
    }
    return std::max(length, 0.0f);
}

ItemModelView* LoopItemContainer::GetModeView(int position) {
    const int c = m_constraintCount;
    const int line = position / c;
    const int needed = std::min(InitialCount(), c * (line + 1));
    if (static_cast<int>(itemRealIndex.size()) < needed) {
        if (Inited)
            ReInit(needed);
        else
            Init(needed);
    }
    // A pool that still cannot hold the position (the subclass made none) is not asked again.
    const int ringLine = InitLine == 0 ? line : line % InitLine;
    const auto slot = static_cast<std::size_t>(position % c + c * ringLine);
    std::vector<engine::RectTransform*>& pool = Pool();
    if (slot >= pool.size())
        return nullptr;
    const auto found = ItemContextMaps.find(pool[slot]);
    return found == ItemContextMaps.end() ? nullptr : found->second.Get();
}

void LoopItemContainer::LayoutReset(bool) {}

void LoopItemContainer::UpdateItem(engine::RectTransform& item, int index, int realIndex) {
    if (onInitializeItem.IsEmpty())
        return;
    // A listener that throws a standard exception costs only this item; the error is logged and
    // the caller goes on.
    try {
        const auto found = ItemContextMaps.find(&item);
        onInitializeItem.Invoke(found == ItemContextMaps.end() ? nullptr : found->second.Get(), index, realIndex);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

engine::RectTransform& LoopItemContainer::InitGo(int index) {
    std::vector<engine::RectTransform*>& pool = Pool();
    engine::RectTransform* item = nullptr;
    // An item already in the pool is set up again instead of cloned. New indices have to come in
    // order, because a clone goes to the pool's end.
    if (index < static_cast<int>(pool.size())) {
        item = pool[static_cast<std::size_t>(index)];
    } else {
        engine::GameObject& clone = engine::Object::Instantiate(Template->GetGameObject(), &GetTransform());
        item = &engine::RectTransform::Of(clone);
        pool.push_back(item);
    }
    engine::GameObject& object = item->GetGameObject();
    object.SetActive(true);
    object.SetName(fmt::format("{}{}", PrefixName(), index));
    item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ItemModelView* view = object.GetComponent<ItemModelView>();
    if (view == nullptr)
        view = &object.AddComponent<ItemModelView>();
    // Adds one entry per call, for a reused item too; GetModeView takes this count as the number
    // of items set up.
    itemRealIndex.push_back(0);
    ItemContextMaps[item] = *view;
    return *item;
}

std::array<int, 2> LoopItemContainer::GetShowItemIndexRange() const {
    return {startItemIdx, endItemIdx};
}

bool LoopItemContainer::ItemVisible(int idx) {
    const engine::Vector2 cell = CellSize();
    const bool horizontal = IsHorizontal();
    int start = 0, end = 0;
    GetStartEndIndex(horizontal ? cell.x : cell.y, static_cast<float>(horizontal ? _padding.left : _padding.top), start,
                     end);
    return start <= idx && idx <= end;
}

bool LoopItemContainer::InViewPortArea(float disToStartEdge) const {
    const engine::RectTransform* content = Content();
    if (content == nullptr)
        return false;
    const engine::Vector2 anchored = content->GetAnchoredPosition();
    const float p = std::abs(IsHorizontal() ? anchored.x : anchored.y);
    // Only the start edge is tested: scrolled by 200 with a view of 500, distances from 200 to 700
    // count as in view.
    return p <= disToStartEdge && disToStartEdge <= p + const_cast<LoopItemContainer*>(this)->ViewLength();
}

void LoopItemContainer::ScrollToItem(int idx, int maxCnt, bool moveIfInView, std::function<void()> completeHandle) {
    const bool horizontal = IsHorizontal();
    const int axis = horizontal ? 0 : 1;
    const engine::Vector2 cell = CellSize();
    // A cell of 100, spacing 10 and start padding 20 put index 5 at 5 × 110 + 20 = 570.
    const float dist =
        ((horizontal ? cell.x : cell.y) + (horizontal ? m_Spacing.x : m_Spacing.y)) * static_cast<float>(idx) +
        static_cast<float>(horizontal ? _padding.left : _padding.top);
    if (!moveIfInView && InViewPortArea(dist)) {
        if (completeHandle)
            completeHandle();
        return;
    }
    engine::ScrollRect* scroll = ScrollRect.Get();
    if (scroll == nullptr)
        return;
    const float view = ViewLength();
    // With content of 2000 and a view of 500, a distance of 750 gives 0.5; a distance shorter than
    // the view gives the start.
    const float v = dist < view ? 0.0f : engine::Mathf::Clamp01(dist / (ContentSize(axis, maxCnt) - view));
    // The vertical normalized position is 1 at the top and 0 at the bottom, hence the flip.
    const float target = horizontal ? v : 1.0f - v;
    engine::Ref<engine::ScrollRect> ref = *scroll;
    auto tween = engine::Tweens::To<float>(
        [ref, horizontal] {
            return horizontal ? ref->GetHorizontalNormalizedPosition() : ref->GetVerticalNormalizedPosition();
        },
        [ref, horizontal](float value) {
            if (horizontal)
                ref->SetHorizontalNormalizedPosition(value);
            else
                ref->SetVerticalNormalizedPosition(value);
        },
        target, kScrollToItemSeconds);
    tween->SetTarget(*scroll);
    if (completeHandle)
        tween->OnComplete(std::move(completeHandle));
}

bool LoopItemContainer::GetFixViewportSize() const {
    return _fixViewportSize;
}

void LoopItemContainer::SetFixViewportSize(bool value) {
    _fixViewportSize = value;
}

bool LoopItemContainer::GetUseScreenSize() const {
    return _useScreenSize;
}

void LoopItemContainer::SetUseScreenSize(bool value) {
    _useScreenSize = value;
}

float LoopItemContainer::GetCustomViewportSize() const {
    return _customViewportSize;
}

// Counts only with a fixed viewport size and the screen size off; ViewLength raises a negative
// value to 0.
void LoopItemContainer::SetCustomViewportSize(float value) {
    _customViewportSize = value;
}

} // namespace Zarn
