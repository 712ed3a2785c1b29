/*
 * Opens a bubble page next to the selected element and keeps it there until a touch closes it.
 * `Show` finds the element and settles the side, then `DoShow` clears the previous bubble,
 * computes a world anchor, has the page manager show the page and places its body. `lastClickGo`,
 * `CurrentBubble` and `bubbleShown` record what is open; `OnLateFrame` reads them to follow layer
 * resizes and to judge touches, and `HideCurrentBubble` resets them together. The static layer
 * size feeds the edge correction, so it is measured before a body is placed.
 */
#include "game/ui/pages/bubble_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <cmath>

namespace ZarnGUI {

namespace {

// How far past the layer's edge a body may stick out before it is moved back.
constexpr float kEdgeSlack = 10.0f;
// Widens the whole span, so each side tolerates half of it, 10 units, before a correction starts.
constexpr float kLayerMargin = 20.0f;

// Works on one axis with the layer's centre as zero, and tests only the edge on the bubble's side
// of it. With a layer of 1000, a bubble at 400, a body at 0, size 300 and pivot 0.5, the far edge
// lies at 550, which is 40 past the limit of 510. The result is -50, which brings that edge to
// 500, flush with the layer. A bubble at -400 mirrors this and gets +50.
float AxisOffset(float layerSize, float bubble, float body, float size, float pivot) {
    const float span = layerSize + kLayerMargin;
    if (bubble > 0.0f) {
        const float over = bubble + body + (1.0f - pivot) * size - span / 2.0f;
        return over > 0.0f ? -(over + kEdgeSlack) : 0.0f;
    }
    const float under = span / 2.0f + bubble + body - pivot * size;
    return under < 0.0f ? -(under - kEdgeSlack) : 0.0f;
}

engine::GameObject* SelectedObject() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr ? events->GetCurrentSelectedGameObject() : nullptr;
}

} // namespace

AbstractPage* BubbleManager::Show(const std::string& bubbleName, BubbleDirection direction, const PageParam* param) {
    engine::GameObject* element = SelectedObject();
    if (element == nullptr)
        return nullptr;
    // The second tap on the same element ends here, before any side or anchor is worked out.
    if (bubbleShown && lastClickGo.Get() == element) {
        HideCurrentBubble();
        return nullptr;
    }
    auto* rect = element->GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        return nullptr;
    // The side is resolved first, because `CalcWorldPos` has no edge for `Auto` or `Vertical`.
    return DoShow(bubbleName, CalcDirection(*rect, direction), param, *rect);
}

AbstractPage* BubbleManager::DoShow(const std::string& bubbleName, BubbleDirection direction, const PageParam* param,
                                    engine::RectTransform& element) {
    // Only a bubble of another name is closed here; one of the same name is caught by the active
    // check that follows.
    if (AbstractBubble* current = CurrentBubble.Get(); current && current->PageName != bubbleName)
        HideCurrentBubble();
    if (PageMgr::IsPageActive(bubbleName)) {
        // Shown again at the new element, it comes in again.
        lastClickGo = {};
        PageMgr::Hide(bubbleName, false, false);
    }
    // Works on a local set of parameters, so popping `posOffset` and setting `direction` below
    // leave the caller's object alone.
    PageParam parameters;
    if (param != nullptr)
        parameters.MergeStringKeys(param);
    // A list still gliding would carry the element away from the anchor computed next.
    if (auto* scroll = element.GetGameObject().GetComponentInParent<engine::ScrollRect>())
        scroll->StopMovement();
    engine::Vector3 anchor;
    // `posOffset` is a point in the element's local space and replaces the edge anchor; the side
    // is still handed to the bubble below.
    if (parameters.ContainsKey("posOffset"))
        anchor = CalcWorldPos(element, parameters.TryPopGet<engine::Vector2>("posOffset"), direction);
    else
        anchor = CalcWorldPos(element, direction);
    // Set after the merge, so the resolved side wins over a `direction` the caller may have
    // passed.
    parameters.Set("direction", static_cast<std::int32_t>(direction));
    AbstractPage* page = PageMgr::ShowBubblePage(bubbleName, &parameters);
    if (page == nullptr)
        return nullptr;
    page->GetTransform().SetPosition(anchor);
    if (auto* bubble = dynamic_cast<AbstractBubble*>(page)) {
        CurrentBubble = engine::Ref<AbstractBubble>(*bubble);
        // Refreshes the size that `CalcBodyAdjustScreenOffset` reads, in case the layer changed
        // since it was last measured.
        MeasureLayer();
        bubble->PlaceArrowAndBody();
        bubble->StandClear(element);
    }
    lastClickGo = engine::Ref<engine::GameObject>(element.GetGameObject());
    bubbleShown = true;
    return page;
}

// Also works with no live bubble: the hide is skipped and the record is still cleared.
void BubbleManager::HideCurrentBubble() {
    // A bubble goes at once: fading out, it would stand as a ghost over what the player tapped next.
    if (AbstractBubble* bubble = CurrentBubble.Get())
        PageMgr::Hide(bubble->PageName, false, false);
    CurrentBubble = {};
    lastClickGo = {};
    bubbleShown = false;
}

// The axis with the larger distance decides, and the bubble opens back towards the centre. A point
// at (300, -100) gives `Left`, and (100, -300) gives `Top`. Equal distances go to the vertical
// axis, so the exact centre gives `Top`.
BubbleDirection BubbleManager::DirectionOfPoint(engine::Vector2 local) {
    if (std::abs(local.x) > std::abs(local.y))
        return local.x > 0.0f ? BubbleDirection::Left : BubbleDirection::Right;
    return local.y > 0.0f ? BubbleDirection::Bottom : BubbleDirection::Top;
}

BubbleDirection BubbleManager::VerticalSideOfPoint(engine::Vector2 local) {
    return local.y > 0.0f ? BubbleDirection::Bottom : BubbleDirection::Top;
}

// A fixed side passes through unchanged. Without a bubble layer there is nothing to measure
// against, so `Auto` and `Vertical` become `Top`.
BubbleDirection BubbleManager::CalcDirection(const engine::RectTransform& element, BubbleDirection direction) const {
    const bool picked = direction == BubbleDirection::Auto || direction == BubbleDirection::Vertical;
    if (!picked || !BubbleParentRect)
        return picked ? BubbleDirection::Top : direction;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(Cam.Get(), element.GetTransform().GetPosition());
    const auto local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*BubbleParentRect, screen, Cam.Get());
    // A failed conversion counts as the centre, which leads to `Top` in both modes.
    const engine::Vector2 point = local.value_or(engine::Vector2{0.0f, 0.0f});
    return direction == BubbleDirection::Vertical ? VerticalSideOfPoint(point) : DirectionOfPoint(point);
}

// Only the coordinate across the chosen edge is set; the other stays at the element's local
// origin. For a rect with x -50 and width 100, `Left` gives (-50, 0) and `Right` gives (50, 0)
// before the transform to world space.
engine::Vector3 BubbleManager::CalcWorldPos(const engine::RectTransform& element, BubbleDirection direction) const {
    const engine::Rect rect = element.GetRect();
    engine::Vector2 local{0.0f, 0.0f};
    switch (direction) {
    case BubbleDirection::Left:
        local.x = rect.x;
        break;
    case BubbleDirection::Right:
        local.x = rect.x + rect.width;
        break;
    case BubbleDirection::Bottom:
        local.y = rect.y;
        break;
    case BubbleDirection::Top:
        local.y = rect.y + rect.height;
        break;
    case BubbleDirection::Auto:
    case BubbleDirection::Vertical:
        break;
    }
    return element.GetTransform().TransformPoint({local.x, local.y, 0.0f});
}

engine::Vector3 BubbleManager::CalcWorldPos(const engine::RectTransform& element, engine::Vector2 localPoint,
                                            BubbleDirection) const {
    return element.GetTransform().TransformPoint({localPoint.x, localPoint.y, 0.0f});
}

engine::Vector2 BubbleManager::CalcBodyAdjustScreenOffset(engine::Vector2 bodyAnchorPos,
                                                          engine::Vector2 bubbleAnchorPos, engine::Vector2 bodySize,
                                                          engine::Vector2 bodyPivot) {
    return {AxisOffset(bubbleParentRectSize.x, bubbleAnchorPos.x, bodyAnchorPos.x, bodySize.x, bodyPivot.x),
            AxisOffset(bubbleParentRectSize.y, bubbleAnchorPos.y, bodyAnchorPos.y, bodySize.y, bodyPivot.y)};
}

engine::Vector2 BubbleManager::CalcNewAnchorPos(engine::Vector2 rectSize, engine::Vector2 newPivot,
                                                engine::Vector2 oldPivot, engine::Vector2 oldAnchorPos) {
    return {oldAnchorPos.x + rectSize.x * (oldPivot.x - newPivot.x),
            oldAnchorPos.y + rectSize.y * (oldPivot.y - newPivot.y)};
}

BubbleManager* BubbleManager::Inst() {
    return Zarn::ComponentSingletonAC<BubbleManager>::Inst();
}

// Takes the camera and the bubble layer from the page manager. If the layer has no rect,
// `BubbleParentRect` stays empty, and `CalcDirection` and `MeasureLayer` take their early exits.
void BubbleManager::Construct() {
    GetGameObject().SetName("ZarnGUI.BubbleManager");
    Cam = PageMgr::UICam;
    if (engine::Transform* layer = PageMgr::GetPageRootParent(PageType::BubblePage)) {
        if (auto* rect = layer->GetGameObject().GetComponent<engine::RectTransform>()) {
            BubbleParentRect = engine::Ref<engine::RectTransform>(*rect);
            const engine::Rect size = rect->GetRect();
            bubbleParentRectSize = {size.width, size.height};
        }
        if (auto* canvas = layer->GetGameObject().GetComponentInParent<engine::Canvas>())
            pixelPerUnit = canvas->GetScaleFactor();
    }
}

void BubbleManager::Release() {}

bool BubbleManager::MeasureLayer() {
    const engine::RectTransform* layer = BubbleParentRect.Get();
    if (layer == nullptr)
        return false;
    const engine::Rect size = layer->GetRect();
    const engine::Vector2 measured{size.width, size.height};
    if (measured == bubbleParentRectSize)
        return false;
    bubbleParentRectSize = measured;
    // The canvas scale is read again along with the size, because the drag threshold in
    // `OnLateFrame` is multiplied by it.
    if (auto* canvas = layer->GetGameObject().GetComponentInParent<engine::Canvas>())
        pixelPerUnit = canvas->GetScaleFactor();
    return true;
}

void BubbleManager::OnLateFrame() {
    // A window turned to another shape moves the bubble's element: the bubble follows it, and is
    // kept inside the layer's new edges.
    const bool resized = MeasureLayer();
    if (resized || _placeAgain) {
        AbstractBubble* bubble = CurrentBubble.Get();
        // The element may have been destroyed while its bubble was open, so the reference is
        // checked before use.
        auto* element = lastClickGo.Get() != nullptr ? lastClickGo->GetComponent<engine::RectTransform>() : nullptr;
        if (bubbleShown && bubble != nullptr && element != nullptr)
            bubble->PlaceAt(*element);
        // A resize places the bubble in this frame and once more in the next, after which an
        // unchanged size clears the flag.
        _placeAgain = resized;
    }
    // The one-frame flag is used up here even when another condition already skips the touch
    // check.
    if (DisableCheckEveryFrame || !bubbleShown || DisableCheckThisFrame) {
        DisableCheckThisFrame = false;
        return;
    }
    const engine::Input& input = engine::Input::Main();
    if (input.TouchCount() == 0)
        return;
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // Kept for the whole touch: drags are measured from it, and the release asks the bubble
        // about this point, not the one where the finger lifts.
        fingerDownPos = touch.position;
        break;
    case engine::TouchPhase::Moved: {
        const engine::Vector2 moved = touch.position - fingerDownPos;
        // The threshold is in layout units and touches are in pixels: 10 units at a scale of 2
        // allow 20 pixels of travel.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) > fingerMoveThreshold * pixelPerUnit)
            HideCurrentBubble();
        break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: {
        AbstractBubble* bubble = CurrentBubble.Get();
        // The bubble itself can claim a touch that began on it and so stay open.
        if (bubble != nullptr && bubble->BlockHideOnClickSelf(fingerDownPos, Cam.Get()))
            break;
        engine::GameObject* selected = SelectedObject();
        // A release on the bubble's own element is left to `Show`. Hiding here would clear
        // `lastClickGo`, and a `Show` that came afterwards would open the bubble again instead of
        // closing it.
        if (selected == nullptr || selected != lastClickGo.Get())
            HideCurrentBubble();
        break;
    }
    case engine::TouchPhase::Stationary:
        break;
    }
}

} // namespace ZarnGUI
