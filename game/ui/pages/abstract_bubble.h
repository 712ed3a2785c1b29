#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/bubble_direction.h"

namespace engine {
class Camera;
} // namespace engine

namespace Zarn {
class RectTransformListener;
}

namespace ZarnGUI {

/// The base of every bubble: a small page opened beside the element the player tapped, whose
/// arrow points at the element and whose body opens on the chosen side and stays on screen.
/// The bubble's own rectangle stands at the anchor point on the element. Opened over a page, it
/// stands clear of that page's texts and buttons where it can: on another side of the element,
/// or slid along its side, the arrow still on the element.
class AbstractBubble : public AbstractPage {
public:
    /// The arrow's picture points toward −x when it is not rotated.
    engine::Ref<engine::RectTransform> arrowRect;
    engine::Ref<engine::RectTransform> bodyRect;
    /// A touch that begins inside the body leaves the bubble open.
    bool NotBlockHideOnClickSelf = false;

    void OnRefresh() override;
    virtual void PlaceArrowAndBody();
    virtual void PlaceArrow();
    virtual void PlaceBody();
    void CorrectArrowPos();
    void OnBodySizeChanged();
    /// Chooses the side and the slide that hide the least of the page beneath the element, and
    /// places the bubble there; again whenever the body's size changes.
    void StandClear(engine::RectTransform& element);
    /// Puts the bubble back beside its element after the screen changed shape: at the point of
    /// the element it was opened at, clear of the page and inside the screen.
    void PlaceAt(engine::RectTransform& element);
    /// Whether a touch that went down at this screen point keeps the bubble open.
    bool BlockHideOnClickSelf(engine::Vector2 screenPoint, const engine::Camera* camera);
    BubbleDirection Direction() const { return _direction; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

    BubbleDirection _direction = BubbleDirection::Top;

private:
    engine::RectTransform& OwnRect();

    engine::Ref<Zarn::RectTransformListener> rectSizeListener;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _element;
    /// How far the body stands slid along its side, in world units.
    engine::Vector3 _slide{0.0f, 0.0f, 0.0f};
    /// The point it was opened at, in the element's own plane, and the side it was opened on.
    engine::Vector3 _anchorOnElement{0.0f, 0.0f, 0.0f};
    BubbleDirection _openedOn = BubbleDirection::Top;
    bool _standingClear = false;
};

} // namespace ZarnGUI
