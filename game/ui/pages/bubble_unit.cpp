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

BubbleDirection Resolved(BubbleDirection direction) {
    return direction == BubbleDirection::Auto ? BubbleDirection::Bottom : direction;
}

} // namespace

void BubbleUnit::ShowBubble(engine::RectTransform* element, PageParam& param, BubbleDirection direction) {
    if (element == nullptr)
        return;
    BubbleUnit* unit = CreateBubbleUnit(*element, direction);
    if (unit == nullptr)
        return;
    unit->Init(direction, param);
    if (param.ContainsKey("duration"))
        engine::Object::Destroy(&unit->GetGameObject(), param.TryPopGet<float>("duration"));
}

void BubbleUnit::ShowBubbleByPath(const std::string& elementPath, PageParam& param, BubbleDirection direction) {
    const engine::Ref<engine::GameObject> found = engine::GameObject::Find(elementPath);
    if (found)
        ShowBubble(found->GetComponent<engine::RectTransform>(), param, direction);
}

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
    made->SetName(std::string(kUnitName));
    // The hint stands over every control of its page near it, those drawn after its element too.
    if (auto* page = element.GetGameObject().GetComponentInParent<AbstractPage>())
        made->AddComponent<engine::DrawOver>().over = engine::Ref<engine::Transform>(page->GetTransform());
    engine::Transform& transform = made->GetTransform();
    transform.SetPosition(CalcWorldPos(element, Resolved(direction)));
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    return made->GetComponent<BubbleUnit>();
}

engine::Vector3 BubbleUnit::CalcWorldPos(const engine::RectTransform& element, BubbleDirection direction) {
    return BubbleManager::Inst()->CalcWorldPos(element, direction);
}

void BubbleUnit::Init(BubbleDirection direction, PageParam& param) {
    cancelClose = param.TryPopGet<bool>("cancelClose", false);
    gapSize = param.TryPopGet<float>("gapSize", 0.0f);
    bodyPosOffset = param.TryPopGet<float>("bodyPosOffset", 26.0f);
    engine::Value callback;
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

    engine::Vector2 size = param.TryPopGet<engine::Vector2>("bodySize", normalSize);
    const bool titled = !titleText.empty();
    const float headRoom = titled ? kHeadRoomWithTitle : kHeadRoom;
    const float msgHeight = msg ? msg->PreferredHeight() : 0.0f;
    if (size.y < headRoom + msgHeight)
        size.y = headRoom + msgHeight;
    if (bodyRectTf)
        bodyRectTf->SetSizeDelta(size);
    if (msg) {
        auto& msgRect = engine::RectTransform::Of(msg->GetGameObject());
        const float x = msgRect.GetAnchoredPosition().x;
        // The line's box takes the height its text needs, so a wrapped hint reads whole.
        const engine::Vector2 box = msgRect.GetSizeDelta();
        if (box.y < msgHeight)
            msgRect.SetSizeDelta({box.x, msgHeight});
        msgRect.SetAnchoredPosition({x, titled ? kMsgYWithTitle : -(size.y - msgHeight) / 2.0f});
    }
    const BubbleDirection side = Resolved(direction);
    PlaceArrow(side);
    PlaceBody(side, param.TryPopGet<engine::Vector2>("anchorOffset", {0.0f, 0.0f}));

    if (!button && param.ContainsKey("button")) {
        engine::Value element;
        param.TryGetValue("button", element);
        param.Remove("button");
        if (auto* rect = element.AsObject<engine::RectTransform>().get()) {
            if (auto* found = rect->GetGameObject().GetComponent<engine::Button>()) {
                button = engine::Ref<engine::Button>(*found);
                Subscribe(*found);
            }
        }
    }
}

void BubbleUnit::PlaceArrow(BubbleDirection direction) {
    if (!arrowRectTf)
        return;
    struct Placement {
        engine::Vector2 pivot;
        engine::Vector2 position;
        float rotation;
    };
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
    const float d = (horizontal ? half.x : half.y) + bodyPosOffset + gapSize;
    engine::Vector2 shift{0.0f, -d};
    if (side == BubbleDirection::Left)
        shift = {-d, 0.0f};
    else if (side == BubbleDirection::Right)
        shift = {d, 0.0f};
    else if (side == BubbleDirection::Top)
        shift = {0.0f, d};
    bodyRectTf->SetAnchoredPosition(offset + shift);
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
    const float screenLeft = std::min(screen[0].x, screen[2].x);
    const float screenRight = std::max(screen[0].x, screen[2].x);
    const float screenBottom = std::min(screen[0].y, screen[2].y);
    const float screenTop = std::max(screen[0].y, screen[2].y);
    const float left = std::min(body[0].x, body[2].x);
    const float right = std::max(body[0].x, body[2].x);
    const float bottom = std::min(body[0].y, body[2].y);
    const float top = std::max(body[0].y, body[2].y);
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

void BubbleUnit::ConfirmClick() {
    if (clickCallBack)
        clickCallBack();
    RemoveSubscriptions();
    engine::Object::DestroyImmediate(&GetGameObject());
}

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

void BubbleUnit::Subscribe(engine::Button& confirm) {
    confirm.OnClick().Add({this, &BubbleUnit::ConfirmClick});
    _confirmSubscribed = true;
}

void BubbleUnit::RemoveSubscriptions() {
    if (_confirmSubscribed && button)
        button->OnClick().Remove({this, &BubbleUnit::ConfirmClick});
    if (_cancelSubscribed && bodyButton)
        bodyButton->OnClick().Remove({this, &BubbleUnit::CancelClick});
    _confirmSubscribed = false;
    _cancelSubscribed = false;
}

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

void BubbleUnit::OnObjectDestroyed() {
    RemoveSubscriptions();
}

} // namespace ZarnGUI
