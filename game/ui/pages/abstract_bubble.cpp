#include "game/ui/pages/abstract_bubble.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_mgr.h"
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
        if (rectSizeListener)
            rectSizeListener->rectSizeChanged.Add({this, &AbstractBubble::OnBodySizeChanged});
    }
}

void AbstractBubble::OnRefresh() {
    _direction =
        static_cast<BubbleDirection>(Param.TryPopGet<std::int32_t>(kDirection, static_cast<std::int32_t>(_direction)));
    AbstractPage::OnRefresh();
}

void AbstractBubble::OnDismiss(bool destroyed) {
    if (rectSizeListener)
        rectSizeListener->rectSizeChanged.Remove({this, &AbstractBubble::OnBodySizeChanged});
    AbstractPage::OnDismiss(destroyed);
}

void AbstractBubble::OnBodySizeChanged() {
    PlaceBody();
    CorrectArrowPos();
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
    case BubbleDirection::Vertical:
        break;
    }
    bodyRect->SetPivot(pivot);
    engine::Vector2 place = engine::Vector2{x, 0.0f} + Param.TryPopGet<engine::Vector2>(kExtraOffset, {0.0f, 0.0f});
    const engine::Rect body = bodyRect->GetRect();
    place = place + BubbleManager::CalcBodyAdjustScreenOffset(place, OwnRect().GetAnchoredPosition(),
                                                              {body.width, body.height}, pivot);
    bodyRect->SetAnchoredPosition(place);
    KeepInsidePopUp();
}

void AbstractBubble::KeepInsidePopUp() {
    engine::Transform* pops = PageMgr::GetPageRootParent(PageType::PopPage);
    engine::Transform* parent = bodyRect ? bodyRect->GetTransform().GetParent() : nullptr;
    if (pops == nullptr || pops == PageMgr::UIParent() || parent == nullptr)
        return;
    // The last pop-up shown is drawn over the others: its panel is the one the bubble opened on.
    // Bubbles share the pop-ups' layer and have no panel of that kind.
    engine::RectTransform* panel = nullptr;
    for (std::size_t i = pops->ChildCount(); i-- > 0 && panel == nullptr;) {
        engine::Transform& page = pops->GetChild(i);
        if (!page.GetGameObject().IsActiveInHierarchy() ||
            page.GetGameObject().GetComponent<AbstractBubble>() != nullptr)
            continue;
        engine::Transform* found = page.Find("Frame/Panel");
        if (found == nullptr || !found->GetGameObject().IsActiveInHierarchy())
            return;
        panel = found->GetGameObject().GetComponent<engine::RectTransform>();
    }
    if (panel == nullptr)
        return;
    struct Box {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    };
    const auto boxOf = [parent](const engine::RectTransform& rect) {
        Box box;
        for (const engine::Vector3& corner : rect.GetWorldCorners()) {
            const engine::Vector3 p = parent->InverseTransformPoint(corner);
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
        return box;
    };
    Box frame = boxOf(*panel);
    const engine::Vector3 anchor = parent->InverseTransformPoint(GetTransform().GetPosition());
    // Only a bubble opened from the pop-up's own content keeps to its panel.
    if (anchor.x < frame.left || anchor.x > frame.right || anchor.y < frame.bottom || anchor.y > frame.top)
        return;
    frame = {frame.left + kPanelInset, frame.right - kPanelInset, frame.bottom + kPanelInset, frame.top - kPanelInset};
    const Box own = boxOf(*bodyRect);
    const auto shift = [](float low, float high, float lowEdge, float highEdge) {
        if (high - low > highEdge - lowEdge)
            return 0.0f;
        return low < lowEdge ? lowEdge - low : high > highEdge ? highEdge - high : 0.0f;
    };
    const engine::Vector2 move{shift(own.left, own.right, frame.left, frame.right),
                               shift(own.bottom, own.top, frame.bottom, frame.top)};
    if (move.x != 0.0f || move.y != 0.0f)
        bodyRect->SetAnchoredPosition(bodyRect->GetAnchoredPosition() + move);
}

void AbstractBubble::CorrectArrowPos() {
    if (!arrowRect || !bodyRect)
        return;
    const engine::Rect body = bodyRect->GetRect();
    const engine::Rect arrow = arrowRect->GetRect();
    engine::Transform& bodyTransform = bodyRect->GetTransform();
    engine::Vector3 local = bodyTransform.InverseTransformPoint(arrowRect->GetTransform().GetPosition());
    const auto clamp = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : value;
    };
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
    const auto [left, right] = Span(at.x, body.width * scale, pivot.x);
    const auto [bottom, top] = Span(at.y, body.height * scale, pivot.y);
    const bool inside =
        screenPoint.x >= left && screenPoint.x <= right && screenPoint.y >= bottom && screenPoint.y <= top;
    return inside && NotBlockHideOnClickSelf;
}

} // namespace ZarnGUI
