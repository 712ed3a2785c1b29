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

namespace ZarnGUI {

class PageParam;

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

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void Subscribe(engine::Button& confirm);
    void RemoveSubscriptions();

    bool _confirmSubscribed = false;
    bool _cancelSubscribed = false;
};

} // namespace ZarnGUI
