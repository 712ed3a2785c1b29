/*
 * Hangs a hint bubble under a UI element and finds it a place beside that element. ShowBubble
 * takes the unit already there or makes one, and Init then reads the parameters, sizes the body,
 * settles the side and places arrow and body from it. The search for a spot is plain arithmetic on
 * boxes in the element's plane; the scene code around it gathers the boxes and applies the answer.
 * The order matters: the search measures the body, so the texts and size come first, and placing
 * uses the side it settles. Two flags remember which clicks are subscribed, so they can be taken
 * off before the unit goes.
 */
#include "game/ui/pages/bubble_unit.h"

#include "engine/assets/template_instantiator.h"
#include "engine/reflect/function_value.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_over.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

constexpr std::string_view kUnitName = "BubbleUnit";
constexpr float kHeadRoom = 40.0f;
constexpr float kHeadRoomWithTitle = 80.0f;
constexpr float kMsgYWithTitle = -60.0f;

// Auto means Bottom here. Resolve a direction before ChooseBubbleSpot sees it, because its switch
// treats an unlisted value as Top, while PlaceArrow and PlaceBody fall back to Bottom.
BubbleDirection Resolved(BubbleDirection direction) {
    return direction == BubbleDirection::Auto ? BubbleDirection::Bottom : direction;
}

// The steps a body slides along its side, and the narrower width tried when no spot is clear.
constexpr float kSlideStep = 8.0f;
constexpr float kNarrower = 0.7f;
// A control larger than this share of the screen is a backdrop, not a neighbour.
constexpr float kBackdropShare = 0.25f;

// The shared area of two boxes, 0 when they are apart or only touch. Both spans must be positive
// before they are multiplied, since two negative ones would give a positive area. A box 0..10 by
// 0..10 and one 8..20 by 5..30 share 2 * 5 = 10.
float Overlap(const BubbleBox& a, const BubbleBox& b) {
    const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

float Area(const BubbleBox& box) {
    return (box.right - box.left) * (box.top - box.bottom);
}

// The slack of one unit lets a body that is flush with the screen's edge pass in spite of rounding
// in the transformed coordinates.
bool Inside(const BubbleBox& box, const BubbleBox& screen) {
    constexpr float kSlack = 1.0f;
    return box.left >= screen.left - kSlack && box.right <= screen.right + kSlack &&
           box.bottom >= screen.bottom - kSlack && box.top <= screen.top + kSlack;
}

} // namespace

// The nesting of the loops is the priority: sizes, then sides, then slides, and the first spot
// that hides nothing ends the search. So the first size on the last side beats the second size on
// the preferred side. When no spot lies on the screen, the result is the preferred side with size
// 0, no slide and an empty body box, which callers can still place.
BubbleSpot ChooseBubbleSpot(const BubbleBox& element, const std::vector<engine::Vector2>& sizes, float reach,
                            float arrowMargin, BubbleDirection preferred, const BubbleBox& screen,
                            const std::vector<BubbleBox>& others) {
    std::vector<BubbleDirection> sides{preferred};
    // The preferred side stands first already and is skipped here, so no side is tried twice.
    for (BubbleDirection side :
         {BubbleDirection::Top, BubbleDirection::Bottom, BubbleDirection::Left, BubbleDirection::Right}) {
        if (side != preferred)
            sides.push_back(side);
    }
    BubbleSpot best;
    best.side = preferred;
    bool found = false;
    const float midX = (element.left + element.right) / 2.0f;
    const float midY = (element.bottom + element.top) / 2.0f;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const float w = sizes[i].x;
        const float h = sizes[i].y;
        for (BubbleDirection side : sides) {
            BubbleBox base;
            switch (side) {
            case BubbleDirection::Bottom:
                // For an element 0..100 by 0..40, a body of 300 by 150 and a reach of 26, the box
                // below runs from -100 to 200 across and from -176 to -26 in height.
                base = {midX - w / 2.0f, midX + w / 2.0f, element.bottom - reach - h, element.bottom - reach};
                break;
            case BubbleDirection::Left:
                base = {element.left - reach - w, element.left - reach, midY - h / 2.0f, midY + h / 2.0f};
                break;
            case BubbleDirection::Right:
                base = {element.right + reach, element.right + reach + w, midY - h / 2.0f, midY + h / 2.0f};
                break;
            default:
                base = {midX - w / 2.0f, midX + w / 2.0f, element.top + reach, element.top + reach + h};
                break;
            }
            const bool across = side == BubbleDirection::Top || side == BubbleDirection::Bottom;
            // The furthest slide that leaves the arrow on the body. A width of 300 with a margin
            // of 36 allows 150 - 36 = 114; a body too short for its margin gets 0 and is tried
            // only in the middle.
            const float most = std::max(0.0f, (across ? w : h) / 2.0f - arrowMargin);
            // Slides go outward in pairs, 0, -8, 8, -16, 16 and so on, so that among equal spots
            // the smallest shift is met first and kept.
            std::vector<float> slides{0.0f};
            for (float d = kSlideStep; d < most; d += kSlideStep) {
                slides.push_back(-d);
                slides.push_back(d);
            }
            // The loop stops short of the limit, so both ends are added here: with a limit of 114
            // the steps reach 112, then come -114 and 114.
            if (most > 0.0f) {
                slides.push_back(-most);
                slides.push_back(most);
            }
            for (float slide : slides) {
                BubbleBox box = base;
                if (across) {
                    box.left += slide;
                    box.right += slide;
                } else {
                    box.bottom += slide;
                    box.top += slide;
                }
                // A spot off the screen is never a candidate, even if it would hide nothing.
                if (!Inside(box, screen))
                    continue;
                float hidden = 0.0f;
                for (const BubbleBox& other : others) {
                    // Counting the hidden share rather than the area protects small controls: a 10
                    // by 10 label covered whole adds 1, while the same 100 units of a 100 by 100
                    // picture add 0.01. The sum can pass 1 with several neighbours. The test on
                    // the area avoids a division by zero.
                    if (Area(other) > 0.0f)
                        hidden += Overlap(box, other) / Area(other);
                }
                // A later spot must be better by more than 1e-4, so that rounding alone does not
                // displace an earlier, more preferred one.
                if (!found || hidden < best.hidden - 1e-4f) {
                    best = {side, i, box, slide, hidden};
                    found = true;
                }
                // Nothing can beat a spot that hides nothing. The one returned may be an earlier
                // spot that hid no more than 1e-4.
                if (hidden <= 0.0f)
                    return best;
            }
        }
    }
    return best;
}

// Init runs on a reused unit as well as on a new one, so a second call for the same element
// changes the texts and place of the bubble already there.
void BubbleUnit::ShowBubble(engine::RectTransform* element, PageParam& param, BubbleDirection direction) {
    if (element == nullptr)
        return;
    BubbleUnit* unit = CreateBubbleUnit(*element, direction);
    if (unit == nullptr)
        return;
    unit->Init(direction, param);
    // The key is tested first, since a bubble without a duration must stay until it is clicked or
    // hidden.
    if (param.ContainsKey("duration"))
        engine::Object::Destroy(&unit->GetGameObject(), param.TryPopGet<float>("duration"));
}

// An object that has no RectTransform yields null here, which ShowBubble ignores.
void BubbleUnit::ShowBubbleByPath(const std::string& elementPath, PageParam& param, BubbleDirection direction) {
    const engine::Ref<engine::GameObject> found = engine::GameObject::Find(elementPath);
    if (found)
        ShowBubble(found->GetComponent<engine::RectTransform>(), param, direction);
}

// Looks only at direct children, and asks for both the name and the component. Unlike the search
// in CreateBubbleUnit it also takes an inactive bubble. It returns right after the destroy,
// because the child list it was walking has changed.
void BubbleUnit::HideBubble(engine::RectTransform& element) {
    engine::Transform& parent = element.GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (child.GetName() == kUnitName && child.GetComponent<BubbleUnit>() != nullptr) {
            engine::Object::DestroyImmediate(&child);
            return;
        }
    }
}

// Keeps an element to one active bubble: an active child with a BubbleUnit is handed back as it
// stands, and Init then moves and refills it. An inactive one is passed over. The result is null
// when the template can't be made or carries no BubbleUnit, so callers must test it.
BubbleUnit* BubbleUnit::CreateBubbleUnit(engine::RectTransform& element, BubbleDirection direction) {
    engine::Transform& parent = element.GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (child.IsActiveSelf()) {
            if (auto* unit = child.GetComponent<BubbleUnit>())
                return unit;
        }
    }
    engine::GameObject* made = Zarn::Loader::InstantiateUITemplate(std::string(kUnitName), &parent);
    if (made == nullptr)
        return nullptr;
    // HideBubble finds the bubble by this name, so it must be set whatever the instantiated object
    // is called.
    made->SetName(std::string(kUnitName));
    // The hint stands over every control of its page near it, those drawn after its element too.
    if (auto* page = element.GetGameObject().GetComponentInParent<AbstractPage>())
        made->AddComponent<engine::DrawOver>().over = engine::Ref<engine::Transform>(page->GetTransform());
    engine::Transform& transform = made->GetTransform();
    // A first position on the side asked for. StandClearOfNeighbours replaces it when it settles a
    // spot.
    transform.SetPosition(CalcWorldPos(element, Resolved(direction)));
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    return made->GetComponent<BubbleUnit>();
}

engine::Vector3 BubbleUnit::CalcWorldPos(const engine::RectTransform& element, BubbleDirection direction) {
    return BubbleManager::Inst()->CalcWorldPos(element, direction);
}

// Reads gapSize and bodyPosOffset before anything is placed, because the search and both Place
// methods use them. The side passed on may differ from the one asked for, since
// StandClearOfNeighbours can change it along with the offset.
void BubbleUnit::Init(BubbleDirection direction, PageParam& param) {
    // The fallbacks are assigned too, so a reused unit does not keep these settings from an
    // earlier call.
    cancelClose = param.TryPopGet<bool>("cancelClose", false);
    gapSize = param.TryPopGet<float>("gapSize", 0.0f);
    bodyPosOffset = param.TryPopGet<float>("bodyPosOffset", 26.0f);
    engine::Value callback;
    // The key is taken out of the parameters whatever it holds, but clickCallBack changes only
    // when the value is a function. The lambda holds its own copy of the function's handle.
    if (param.TryGetValue("callBack", callback)) {
        param.Remove("callBack");
        if (auto function = callback.AsObject<engine::FunctionValue>())
            clickCallBack = [function] { function->Call({}); };
    }
    const std::string titleText = param.TryPopGet<std::string>("title");
    const std::string msgText = param.TryPopGet<std::string>("msg");
    if (title)
        title->SetText(titleText);
    if (msg)
        msg->SetText(msgText);

    const engine::Vector2 asked = param.TryPopGet<engine::Vector2>("bodySize", normalSize);
    // An empty title gives the message the smaller head room and a different height in the body.
    const bool titled = !titleText.empty();
    FitBody(asked.x, asked.y, titled);
    BubbleDirection side = Resolved(direction);
    engine::Vector2 offset = param.TryPopGet<engine::Vector2>("anchorOffset", {0.0f, 0.0f});
    // A bubble its caller placed by hand keeps that place.
    engine::Transform* parent = GetTransform().GetParent();
    // An offset of exactly zero counts as none given, and only then are the neighbours looked at.
    if (offset.x == 0.0f && offset.y == 0.0f && parent != nullptr) {
        if (auto* element = parent->GetGameObject().GetComponent<engine::RectTransform>())
            StandClearOfNeighbours(*element, side, offset, asked.y, titled);
    }
    PlaceArrow(side);
    PlaceBody(side, offset);

    // Lets the caller name the confirming button when the unit has none yet. Once button is set
    // this block is passed over, so a later Init does not subscribe a second time.
    if (!button && param.ContainsKey("button")) {
        engine::Value element;
        param.TryGetValue("button", element);
        param.Remove("button");
        if (auto* rect = element.AsObject<engine::RectTransform>().get()) {
            if (auto* found = rect->GetGameObject().GetComponent<engine::Button>()) {
                // The reference is stored along with the subscription, because RemoveSubscriptions
                // reaches the button through it.
                button = engine::Ref<engine::Button>(*found);
                Subscribe(*found);
            }
        }
    }
}

// Changes the body and its message as well as returning the size, so whoever calls it just to
// measure must call it again with the width to keep. With a title and a minimum of 150, a message
// 100 high gives 80 + 100 = 180, while one 40 high needs 120 and the body stays at 150.
engine::Vector2 BubbleUnit::FitBody(float width, float minHeight, bool titled) {
    engine::Vector2 size{width, minHeight};
    if (bodyRectTf)
        bodyRectTf->SetSizeDelta(size);
    // The line wraps at the body's width, so its height is read once the body has that width.
    const float msgHeight = msg ? msg->PreferredHeight() : 0.0f;
    const float headRoom = titled ? kHeadRoomWithTitle : kHeadRoom;
    size.y = std::max(minHeight, headRoom + msgHeight);
    if (bodyRectTf)
        bodyRectTf->SetSizeDelta(size);
    if (msg) {
        auto& msgRect = engine::RectTransform::Of(msg->GetGameObject());
        const float x = msgRect.GetAnchoredPosition().x;
        // The line's box takes the height its text needs, so a wrapped hint reads whole.
        const engine::Vector2 box = msgRect.GetSizeDelta();
        msgRect.SetSizeDelta({box.x, std::max(box.y, msgHeight)});
        // Without a title the message moves down by half the height its text leaves free: 50 of
        // text in a body of 150 gives -50.
        msgRect.SetAnchoredPosition({x, titled ? kMsgYWithTitle : -(size.y - msgHeight) / 2.0f});
    }
    return size;
}

BubbleBox BubbleBoxIn(const engine::Transform& frame, const engine::RectTransform& rect) {
    // The box starts inside out, so the first corner sets all four edges. Taking every corner
    // gives the enclosing upright box even when the rectangle is turned relative to the frame.
    BubbleBox box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        const engine::Vector3 p = frame.InverseTransformPoint(corner);
        box = {std::min(box.left, p.x), std::max(box.right, p.x), std::min(box.bottom, p.y), std::max(box.top, p.y)};
    }
    return box;
}

std::vector<BubbleBox> BubbleNeighbours(const AbstractPage& page, const engine::Transform& frame,
                                        const engine::Transform& bubble, const BubbleBox& screen) {
    const float screenArea = (screen.right - screen.left) * (screen.top - screen.bottom);
    std::vector<BubbleBox> others;
    const auto add = [&](const engine::Component& control) {
        const engine::Transform& at = control.GetTransform();
        // Whatever holds the element surrounds it and would count against spots on several sides,
        // and the element's own parts move with it, so neither is a neighbour.
        if (&at == &frame || at.IsChildOf(frame) || frame.IsChildOf(at) || at.IsChildOf(bubble))
            return;
        const auto* rect = control.GetGameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr)
            return;
        const BubbleBox box = BubbleBoxIn(frame, *rect);
        const float area = (box.right - box.left) * (box.top - box.bottom);
        // On a screen of 1000 by 500 a control counts below 125000 square units.
        if (area > 0.0f && area < screenArea * kBackdropShare)
            others.push_back(box);
    };
    // A button counts once, with its own label and icon; a text of its own counts as well.
    const std::vector<engine::Button*> buttons = page.GetGameObject().GetComponentsInChildren<engine::Button>();
    for (const engine::Text* text : page.GetGameObject().GetComponentsInChildren<engine::Text>()) {
        const bool onButton = std::any_of(buttons.begin(), buttons.end(), [text](const engine::Button* button) {
            return text->GetTransform().IsChildOf(button->GetTransform());
        });
        // A text with no words shows nothing that a bubble could cover.
        if (!onButton && !text->GetText().empty())
            add(*text);
    }
    for (const engine::Button* button : buttons)
        add(*button);
    return others;
}

// Both side and offset are read or set for the caller: side comes in as the preference and both
// leave as the choice. Without a canvas, a page or a body they stay untouched and the bubble keeps
// its first place. The body must already be fitted, since its present width is the wide size
// offered.
void BubbleUnit::StandClearOfNeighbours(engine::RectTransform& element, BubbleDirection& side, engine::Vector2& offset,
                                        float minHeight, bool titled) {
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    AbstractPage* page = element.GetGameObject().GetComponentInParent<AbstractPage>();
    if (canvas == nullptr || page == nullptr || !bodyRectTf)
        return;
    // Everything is measured in the element's own plane.
    engine::Transform& frame = element.GetTransform();
    const BubbleBox screen = BubbleBoxIn(frame, canvas->GetRootCanvas().GetRectTransform());
    const std::vector<BubbleBox> others = BubbleNeighbours(*page, frame, GetTransform(), screen);

    // The element's own rectangle is already in its plane and needs no conversion, unlike the
    // screen and the neighbours.
    const engine::Rect own = element.GetRect();
    const BubbleBox box{own.x, own.x + own.width, own.y, own.y + own.height};
    const engine::Vector2 wide = bodyRectTf->GetSizeDelta();
    // This call measures by really resizing the body: 300 becomes 210 wide, and taller if the
    // message then wraps to more lines.
    const engine::Vector2 narrow = FitBody(wide.x * kNarrower, minHeight, titled);
    // The margin keeps the arrow's half and two slide steps clear of the body's end: an arrow 40
    // high gives 20 + 16 = 36.
    const float arrowHalf = arrowRectTf ? arrowRectTf->GetRect().height / 2.0f : 0.0f;
    const BubbleSpot spot = ChooseBubbleSpot(box, {wide, narrow}, bodyPosOffset + gapSize,
                                             arrowHalf + kSlideStep * 2.0f, side, screen, others);
    // The body still has the narrow size from the measuring above, so the chosen width is applied
    // again.
    FitBody(spot.size == 0 ? wide.x : narrow.x, minHeight, titled);
    side = spot.side;
    const bool across = side == BubbleDirection::Top || side == BubbleDirection::Bottom;
    // The slide runs along the chosen side only; PlaceBody adds the distance away from the
    // element.
    offset = across ? engine::Vector2{spot.slide, 0.0f} : engine::Vector2{0.0f, spot.slide};
    // The bubble stands at the middle of the chosen edge, where its arrow points.
    const float midX = (box.left + box.right) / 2.0f;
    const float midY = (box.bottom + box.top) / 2.0f;
    engine::Vector2 at{midX, box.top};
    if (side == BubbleDirection::Bottom)
        at = {midX, box.bottom};
    else if (side == BubbleDirection::Left)
        at = {box.left, midY};
    else if (side == BubbleDirection::Right)
        at = {box.right, midY};
    // The point was worked out in the element's plane, so it goes back to world space. It must
    // follow the final side, which may not be the one CreateBubbleUnit used.
    GetTransform().SetPosition(frame.TransformPoint({at.x, at.y, 0.0f}));
}

void BubbleUnit::PlaceArrow(BubbleDirection direction) {
    if (!arrowRectTf)
        return;
    struct Placement {
        engine::Vector2 pivot;
        engine::Vector2 position;
        float rotation;
    };
    // These starting values are the Bottom placement, which the default case leaves alone. With a
    // gapSize of 4 the arrow sits at (0, -4) turned by -90 degrees; on the right it sits at (4, 0)
    // unturned.
    Placement placement{{0.0f, 0.5f}, {0.0f, -gapSize}, -90.0f};
    switch (Resolved(direction)) {
    case BubbleDirection::Left:
        placement = {{0.0f, 0.0f}, {-gapSize, 0.0f}, -180.0f};
        break;
    case BubbleDirection::Right:
        placement = {{0.0f, 1.0f}, {gapSize, 0.0f}, 0.0f};
        break;
    case BubbleDirection::Top:
        placement = {{0.0f, 0.5f}, {0.0f, gapSize}, 90.0f};
        break;
    default:
        break;
    }
    arrowRectTf->SetPivot(placement.pivot);
    arrowRectTf->SetAnchoredPosition(placement.position);
    arrowRectTf->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, placement.rotation}));
}

void BubbleUnit::PlaceBody(BubbleDirection direction, engine::Vector2 offset) {
    if (!bodyRectTf)
        return;
    const engine::Vector2 half = BodyHalfSize();
    const BubbleDirection side = Resolved(direction);
    const bool horizontal = side == BubbleDirection::Left || side == BubbleDirection::Right;
    // The distance from the element's edge to the body's middle. A body of 300 by 150 with the
    // offset of 26 and no gap lies 75 + 26 = 101 below, or 150 + 26 = 176 to the right. The search
    // uses the same two offsets as its reach, so both must change together.
    const float d = (horizontal ? half.x : half.y) + bodyPosOffset + gapSize;
    engine::Vector2 shift{0.0f, -d};
    if (side == BubbleDirection::Left)
        shift = {-d, 0.0f};
    else if (side == BubbleDirection::Right)
        shift = {d, 0.0f};
    else if (side == BubbleDirection::Top)
        shift = {0.0f, d};
    bodyRectTf->SetAnchoredPosition(offset + shift);
    // Runs last, because it measures the body where it now stands.
    KeepBodyOnScreen();
}

void BubbleUnit::KeepBodyOnScreen() {
    // A bubble over a control at the screen's edge slides along it, its arrow staying on the
    // control, so that its text reads whole in every window shape.
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr || !bodyRectTf)
        return;
    const auto screen = canvas->GetRootCanvas().GetRectTransform().GetWorldCorners();
    const auto body = bodyRectTf->GetWorldCorners();
    // Corners 0 and 2 are opposite ones; min and max put them in order even if an axis is flipped.
    const float screenLeft = std::min(screen[0].x, screen[2].x);
    const float screenRight = std::max(screen[0].x, screen[2].x);
    const float screenBottom = std::min(screen[0].y, screen[2].y);
    const float screenTop = std::max(screen[0].y, screen[2].y);
    const float left = std::min(body[0].x, body[2].x);
    const float right = std::max(body[0].x, body[2].x);
    const float bottom = std::min(body[0].y, body[2].y);
    const float top = std::max(body[0].y, body[2].y);
    // The shift for one axis. On a screen 0..800, a body at -30..270 moves by 30 and one at
    // 600..900 by -100. A body too large for the screen is centred: 0..1000 moves by -100 and
    // hangs over equally at both ends.
    const auto slide = [](float low, float high, float min, float max) {
        if (high - low >= max - min)
            return (min + max - low - high) / 2.0f;
        if (low < min)
            return min - low;
        if (high > max)
            return max - high;
        return 0.0f;
    };
    const engine::Vector3 move{slide(left, right, screenLeft, screenRight), slide(bottom, top, screenBottom, screenTop),
                               0.0f};
    if (move.x == 0.0f && move.y == 0.0f)
        return;
    engine::Transform& transform = bodyRectTf->GetTransform();
    transform.SetPosition(transform.GetPosition() + move);
}

// The callback runs while the unit still exists, since clickCallBack goes with it. The destroy
// must stay the last step: nothing may touch the unit after it.
void BubbleUnit::ConfirmClick() {
    if (clickCallBack)
        clickCallBack();
    RemoveSubscriptions();
    engine::Object::DestroyImmediate(&GetGameObject());
}

// The body's click is subscribed whether or not closing was asked for, so cancelClose is tested at
// the tap and Init can still change it. Closing this way does not run clickCallBack.
void BubbleUnit::CancelClick() {
    if (!cancelClose)
        return;
    RemoveSubscriptions();
    engine::Object::DestroyImmediate(&GetGameObject());
}

engine::RectTransform& BubbleUnit::RectTransform() {
    return engine::RectTransform::Of(GetGameObject());
}

engine::Vector2 BubbleUnit::BodyHalfSize() const {
    if (!bodyRectTf)
        return {0.0f, 0.0f};
    const engine::Rect rect = bodyRectTf->GetRect();
    return {rect.width / 2.0f, rect.height / 2.0f};
}

// RemoveSubscriptions must pass the same object and method to take this off again.
void BubbleUnit::Subscribe(engine::Button& confirm) {
    confirm.OnClick().Add({this, &BubbleUnit::ConfirmClick});
    _confirmSubscribed = true;
}

// Can be called repeatedly: the click methods call it before the destroy and OnObjectDestroyed
// calls it again, when the cleared flags make it do nothing. Each button is tested because it may
// have gone before the bubble.
void BubbleUnit::RemoveSubscriptions() {
    if (_confirmSubscribed && button)
        button->OnClick().Remove({this, &BubbleUnit::ConfirmClick});
    if (_cancelSubscribed && bodyButton)
        bodyButton->OnClick().Remove({this, &BubbleUnit::CancelClick});
    _confirmSubscribed = false;
    _cancelSubscribed = false;
}

// The parent is the element the bubble hangs under, so using that element's button also confirms
// the bubble. A button already set on the unit takes precedence over it. Without a parent nothing
// is subscribed.
void BubbleUnit::OnObjectCreated() {
    engine::Transform* parent = GetTransform().GetParent();
    if (parent == nullptr)
        return;
    if (!button) {
        if (auto* found = parent->GetGameObject().GetComponent<engine::Button>())
            button = engine::Ref<engine::Button>(*found);
    }
    if (button)
        Subscribe(*button);
    if (bodyButton) {
        bodyButton->OnClick().Add({this, &BubbleUnit::CancelClick});
        _cancelSubscribed = true;
    }
}

// Covers the ends that involve no click, such as HideBubble or a duration running out, so the
// element's button does not keep a handler to a destroyed unit.
void BubbleUnit::OnObjectDestroyed() {
    RemoveSubscriptions();
}

} // namespace ZarnGUI
