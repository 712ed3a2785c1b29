/*
 * Places a bubble's arrow and body around an anchor point and keeps them fitting as the body or
 * the screen changes. The chosen side sets the pivots, then the body is shifted by the extra
 * offset, the slide and the screen correction, and last the arrow is drawn back within the body's
 * edge. `StandClear` may change the side and the slide to uncover the page beneath; it remembers
 * the element, the first anchor and the first side, so that `PlaceAt` can start again from them.
 * Size changes of the body run the same placement while the bubble is up.
 */
#include "game/ui/pages/abstract_bubble.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/widgets/layout/rect_transform_listener.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr std::string_view kDirection = "direction";
constexpr std::string_view kExtraOffset = "extraOffset";

struct SidePlacement {
    engine::Vector2 pivot;
    float rotation;
};

// The arrow's pivot and turn for each side; the picture points toward −x unturned.
SidePlacement ArrowPlacement(BubbleDirection direction) {
    // The turn makes the arrow point back at the element: a bubble at the Bottom is below it, so
    // -90 degrees swings the tip from −x to up. For Left and Right the pivot is the tip itself;
    // for Top and Bottom it is the picture's middle.
    switch (direction) {
    case BubbleDirection::Left:
        return {{0.0f, 0.5f}, 180.0f};
    case BubbleDirection::Bottom:
        return {{0.5f, 0.5f}, -90.0f};
    case BubbleDirection::Right:
        return {{0.0f, 0.5f}, 0.0f};
    case BubbleDirection::Top:
        return {{0.5f, 0.5f}, 90.0f};
    default:
        return {{0.5f, 0.5f}, 0.0f};
    }
}

// The part of a body of this size beside the point, by its pivot on that axis.
std::pair<float, float> Span(float at, float size, float pivot) {
    // With the point at 100 and a size of 40, pivot 0 gives 100 to 140, pivot 1 gives 60 to 100,
    // and any other pivot is taken as the middle, 80 to 120. The exact comparison suits the 0, 0.5
    // and 1 that `PlaceBody` sets.
    if (pivot == 0.0f)
        return {at, at + size};
    if (pivot == 1.0f)
        return {at - size, at};
    return {at - size / 2.0f, at + size / 2.0f};
}

} // namespace

engine::RectTransform& AbstractBubble::OwnRect() {
    if (!_rectTransform)
        _rectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(GetGameObject()));
    return *_rectTransform;
}

void AbstractBubble::OnCreate() {}

void AbstractBubble::OnBringIn() {
    _direction = static_cast<BubbleDirection>(
        Param.TryPopGet<std::int32_t>(kDirection, static_cast<std::int32_t>(BubbleDirection::Top)));
    if (bodyRect) {
        rectSizeListener = engine::Ref<Zarn::RectTransformListener>(
            bodyRect->GetGameObject().GetComponent<Zarn::RectTransformListener>());
        // Paired with the removal in `OnDismiss`; both must name the same method.
        if (rectSizeListener)
            rectSizeListener->rectSizeChanged.Add({this, &AbstractBubble::OnBodySizeChanged});
    }
}

void AbstractBubble::OnRefresh() {
    // Falls back to the present side, so a refresh without a direction does not throw the bubble
    // back to Top as a first opening would.
    _direction =
        static_cast<BubbleDirection>(Param.TryPopGet<std::int32_t>(kDirection, static_cast<std::int32_t>(_direction)));
    AbstractPage::OnRefresh();
}

void AbstractBubble::OnDismiss(bool destroyed) {
    if (rectSizeListener)
        rectSizeListener->rectSizeChanged.Remove({this, &AbstractBubble::OnBodySizeChanged});
    // Forgetting the element makes the next `StandClear` record a new anchor and side, even over
    // the same element.
    _element = {};
    AbstractPage::OnDismiss(destroyed);
}

void AbstractBubble::OnBodySizeChanged() {
    // Placing the body can itself change its size. While `StandClear` is running, such a change
    // gets a plain placement, or the two would call each other without end.
    if (engine::RectTransform* element = _element.Get(); element != nullptr && !_standingClear) {
        StandClear(*element);
        return;
    }
    PlaceBody();
    CorrectArrowPos();
}

void AbstractBubble::PlaceAt(engine::RectTransform& element) {
    // Any element other than the one the bubble was opened on is ignored, as the stored anchor is
    // in that element's coordinates.
    if (_element.Get() != &element)
        return;
    // An earlier `StandClear` may have moved the bubble to another side; the choice starts afresh
    // from the side it was opened on.
    _direction = _openedOn;
    GetTransform().SetPosition(element.GetTransform().TransformPoint(_anchorOnElement));
    _slide = {0.0f, 0.0f, 0.0f};
    PlaceArrowAndBody();
    StandClear(element);
}

void AbstractBubble::StandClear(engine::RectTransform& element) {
    // Recorded on the first call for an element only. Later calls may come after a change of side,
    // when the bubble's position is no longer the point it was opened at.
    if (_element.Get() != &element) {
        _anchorOnElement = element.GetTransform().InverseTransformPoint(GetTransform().GetPosition());
        _openedOn = _direction;
    }
    _element = engine::Ref<engine::RectTransform>(element);
    _slide = {0.0f, 0.0f, 0.0f};
    AbstractPage* page = element.GetGameObject().GetComponentInParent<AbstractPage>();
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    // Without these there is nothing to stand clear of, or nothing to measure with, and the bubble
    // stays where it is. `page == this` means the element lies in the bubble itself.
    if (!bodyRect || page == nullptr || page == this || canvas == nullptr || !BubbleManager::Exist())
        return;
    // Set after the last early return, so that the reset at the end is always reached.
    _standingClear = true;
    // Everything is measured in the element's own plane.
    engine::Transform& frame = element.GetTransform();
    const BubbleBox screen = BubbleBoxIn(frame, canvas->GetRootCanvas().GetRectTransform());
    const std::vector<BubbleBox> others = BubbleNeighbours(*page, frame, GetTransform(), screen);
    const engine::Rect own = element.GetRect();
    const BubbleBox box{own.x, own.x + own.width, own.y, own.y + own.height};
    // The body may still stand slid from an earlier pass. That does no harm, as just its size and
    // its distance across the side are used.
    const BubbleBox body = BubbleBoxIn(frame, *bodyRect);
    // The gap between the element's edge and the body's near edge on the present side. At Top, a
    // body bottom of 60 over an element top of 50 gives 10; an overlap comes out negative and is
    // passed on as 0.
    float reach = 0.0f;
    switch (_direction) {
    case BubbleDirection::Bottom:
        reach = box.bottom - body.top;
        break;
    case BubbleDirection::Left:
        reach = box.left - body.right;
        break;
    case BubbleDirection::Right:
        reach = body.left - box.right;
        break;
    default:
        reach = body.bottom - box.top;
        break;
    }
    const float arrow = arrowRect ? arrowRect->GetRect().width : 0.0f;
    const BubbleSpot spot = ChooseBubbleSpot(box, {{body.right - body.left, body.top - body.bottom}},
                                             std::max(reach, 0.0f), arrow, _direction, screen, others);
    // A new side needs a new anchor point and a turned arrow before the body is placed.
    // `_anchorOnElement` keeps the old point for `PlaceAt`.
    if (spot.side != _direction) {
        _direction = spot.side;
        GetTransform().SetPosition(BubbleManager::Inst()->CalcWorldPos(element, _direction));
        PlaceArrow();
    }
    const bool across = _direction == BubbleDirection::Top || _direction == BubbleDirection::Bottom;
    // The slide is kept in world units because the element and the body's parent can differ in
    // scale; `PlaceBody` turns it back into the parent's.
    _slide = frame.TransformVector(across ? engine::Vector3{spot.slide, 0.0f, 0.0f}
                                          : engine::Vector3{0.0f, spot.slide, 0.0f});
    PlaceBody();
    CorrectArrowPos();
    _standingClear = false;
}

void AbstractBubble::PlaceArrowAndBody() {
    PlaceArrow();
    PlaceBody();
}

void AbstractBubble::PlaceArrow() {
    if (!arrowRect)
        return;
    if (_direction != BubbleDirection::Auto) {
        const SidePlacement side = ArrowPlacement(_direction);
        arrowRect->SetPivot(side.pivot);
        arrowRect->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, side.rotation}));
    }
    arrowRect->SetAnchoredPosition({0.0f, 0.0f});
}

void AbstractBubble::PlaceBody() {
    if (!bodyRect)
        return;
    // Half the arrow's length, by which the body stands off the anchor at the sides. With an arrow
    // 20 wide, x is -10 for Left and 10 for Right, so the arrow's other half lies over the body.
    const float h = arrowRect ? arrowRect->GetRect().width / 2.0f : 0.0f;
    engine::Vector2 pivot = bodyRect->GetPivot();
    float x = 0.0f;
    switch (_direction) {
    case BubbleDirection::Left:
        pivot = {1.0f, 0.5f};
        x = -h;
        break;
    case BubbleDirection::Bottom:
        pivot = {0.5f, 1.0f};
        break;
    case BubbleDirection::Right:
        pivot = {0.0f, 0.5f};
        x = h;
        break;
    case BubbleDirection::Top:
        pivot = {0.5f, 0.0f};
        break;
    case BubbleDirection::Auto:
    // These two keep the pivot the body already has and add no side shift.
    case BubbleDirection::Vertical:
        break;
    }
    bodyRect->SetPivot(pivot);
    engine::Vector2 place = engine::Vector2{x, 0.0f} + Param.TryPopGet<engine::Vector2>(kExtraOffset, {0.0f, 0.0f});
    if (const engine::Transform* holder = bodyRect->GetTransform().GetParent()) {
        const engine::Vector3 slid = holder->InverseTransformVector(_slide);
        place = place + engine::Vector2{slid.x, slid.y};
    }
    const engine::Rect body = bodyRect->GetRect();
    // Comes after the offset and the slide, since the screen correction has to be worked out from
    // the place the body would really take.
    place = place + BubbleManager::CalcBodyAdjustScreenOffset(place, OwnRect().GetAnchoredPosition(),
                                                              {body.width, body.height}, pivot);
    bodyRect->SetAnchoredPosition(place);
}

// Must follow `PlaceBody`, because the arrow is fitted to where the body now stands.
void AbstractBubble::CorrectArrowPos() {
    if (!arrowRect || !bodyRect)
        return;
    const engine::Rect body = bodyRect->GetRect();
    const engine::Rect arrow = arrowRect->GetRect();
    engine::Transform& bodyTransform = bodyRect->GetTransform();
    engine::Vector3 local = bodyTransform.InverseTransformPoint(arrowRect->GetTransform().GetPosition());
    const auto clamp = [](float value, float low, float high) {
        // `std::clamp` is undefined when low exceeds high, which happens with a body narrower than
        // two arrows: body 30 and arrow 20 give 5 and -5. The arrow then stays put.
        return low <= high ? std::clamp(value, low, high) : value;
    };
    // On the clamped axis the body's pivot is 0.5, so local 0 is its middle. A body 200 wide with
    // an arrow 20 wide lets x run from -80 to 80.
    if (_direction == BubbleDirection::Bottom || _direction == BubbleDirection::Top)
        local.x = clamp(local.x, arrow.width - body.width / 2.0f, body.width / 2.0f - arrow.width);
    else if (_direction == BubbleDirection::Left || _direction == BubbleDirection::Right)
        local.y = clamp(local.y, arrow.height - body.height / 2.0f, body.height / 2.0f - arrow.height);
    arrowRect->GetTransform().SetPosition(bodyTransform.TransformPoint(local));
}

bool AbstractBubble::BlockHideOnClickSelf(engine::Vector2 screenPoint, const engine::Camera* camera) {
    if (!bodyRect)
        return false;
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(camera, bodyRect->GetTransform().GetPosition());
    // The touch is in screen pixels: the body's layout size counts at the canvas' scale.
    const float scale = BubbleManager::Exist() ? BubbleManager::Inst()->pixelPerUnit : 1.0f;
    const engine::Rect body = bodyRect->GetRect();
    const engine::Vector2 pivot = bodyRect->GetPivot();
    // The pivot tells on which side of the projected point the body lies, as the body's position
    // is that of its pivot.
    const auto [left, right] = Span(at.x, body.width * scale, pivot.x);
    const auto [bottom, top] = Span(at.y, body.height * scale, pivot.y);
    const bool inside =
        screenPoint.x >= left && screenPoint.x <= right && screenPoint.y >= bottom && screenPoint.y <= top;
    // Touches on the very edge count as inside. With the flag unset even a touch inside gives
    // false.
    return inside && NotBlockHideOnClickSelf;
}

} // namespace ZarnGUI
