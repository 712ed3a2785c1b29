#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/pages/bubble_direction.h"

#include <functional>
#include <string>
#include <vector>

namespace ZarnGUI {

class PageParam;
class AbstractPage;

/// A rectangle on one plane, by its edges.
struct BubbleBox {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
};

/// Where a bubble's body stands beside its element: the side it opens on, which of the sizes
/// offered it takes, its box, and how far it slid along that side from the arrow.
struct BubbleSpot {
    BubbleDirection side = BubbleDirection::Top;
    std::size_t size = 0;
    BubbleBox body;
    float slide = 0.0f;
    /// How much of the other controls it hides, each counted by the share of it that is hidden.
    float hidden = 0.0f;
};

/// The spot that hides the least of the other controls and stays on the screen: the body opens
/// on a side of the element, `reach` from its edge, and slides along that side as far as keeps
/// the arrow (`arrowMargin` from the body's ends) on the element's middle; the sizes are tried
/// in turn, the widest first. Among equal spots the preferred side and the least slide win.
BubbleSpot ChooseBubbleSpot(const BubbleBox& element, const std::vector<engine::Vector2>& sizes, float reach,
                            float arrowMargin, BubbleDirection preferred, const BubbleBox& screen,
                            const std::vector<BubbleBox>& others);

/// A rectangle's box in the plane of `frame`.
BubbleBox BubbleBoxIn(const engine::Transform& frame, const engine::RectTransform& rect);
/// What a bubble opened over `page` could hide, as boxes in the plane of `frame` (the element it
/// points at): the page's own texts and its buttons, each button once with its label, leaving out
/// the element itself, what holds it, what lies in `bubble`, and backdrops of a quarter of the
/// screen or more.
std::vector<BubbleBox> BubbleNeighbours(const AbstractPage& page, const engine::Transform& frame,
                                        const engine::Transform& bubble, const BubbleBox& screen);

/// A small speech bubble hung under a button or icon to point something out (a new weapon, a
/// new event). It is not a page: at most one hangs under an element, and it goes when the
/// element's button is used, when its body is tapped (if asked), or after a set time.
class BubbleUnit : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> bodyButton;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::RectTransform> arrowRectTf;
    engine::Ref<engine::RectTransform> bodyRectTf;
    bool cancelClose = false;
    float gapSize = 0.0f;
    float bodyPosOffset = 26.0f;
    engine::Vector2 normalSize{300.0f, 150.0f};
    std::function<void()> clickCallBack;

    static void ShowBubble(engine::RectTransform* element, PageParam& param, BubbleDirection direction);
    /// The same for the element at a scene path; nothing when there is none. (Its own name keeps
    /// the two apart for scripts.)
    static void ShowBubbleByPath(const std::string& elementPath, PageParam& param, BubbleDirection direction);
    static void HideBubble(engine::RectTransform& element);
    static BubbleUnit* CreateBubbleUnit(engine::RectTransform& element, BubbleDirection direction);
    static engine::Vector3 CalcWorldPos(const engine::RectTransform& element, BubbleDirection direction);

    void Init(BubbleDirection direction, PageParam& param);
    void PlaceArrow(BubbleDirection direction);
    void PlaceBody(BubbleDirection direction, engine::Vector2 offset);
    /// Slides the body back inside its screen where it would stand over an edge.
    void KeepBodyOnScreen();
    void ConfirmClick();
    void CancelClick();
    engine::RectTransform& RectTransform();
    engine::Vector2 BodyHalfSize() const;
    /// The body's size at this width: tall enough for its title and its wrapped line.
    engine::Vector2 FitBody(float width, float minHeight, bool titled);

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void Subscribe(engine::Button& confirm);
    void RemoveSubscriptions();
    /// Moves the bubble to the side of its element, and the size, that hide no other control of
    /// its page where such a spot exists; the least of them where none does.
    void StandClearOfNeighbours(engine::RectTransform& element, BubbleDirection& side, engine::Vector2& offset,
                                float minHeight, bool titled);

    bool _confirmSubscribed = false;
    bool _cancelSubscribed = false;
};

} // namespace ZarnGUI
