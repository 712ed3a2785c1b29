/*
 * Shows the flight lesson's hints over the battle HUD: tilting arrows, swiping hands, a pointing
 * finger and a joystick handle. A Warn call shows its item and hands a tween to Track. The tilt
 * and the finger loop endlessly within their tween, while the swipe and the handle play once and
 * call themselves again through the Invoker after a pause. Clear therefore has to stop both the
 * tweens and the waiting calls. Hints do not clear one another, so the caller calls Clear between
 * them.
 */
#include "game/tutorial/battle/hud_tutorial_page_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/core/time/invoker.h"
#include "game/ui/pages/page_mgr.h"

#include <string_view>

namespace ZarnGUI {

namespace {

constexpr const char* kTopTitle = "Top/TopTitle";
constexpr const char* kHand = "Sprite_hand";
constexpr const char* kSkipPage = "PopPage_SkipTutorial";
constexpr std::string_view kCanvasPrefix = "Canvas/";

constexpr float kTiltAngle = 20.0f;
constexpr float kTiltSeconds = 1.5f;
constexpr float kSwipeSeconds = 1.0f;
constexpr float kSwipeRepeatDelay = 0.5f;
constexpr float kFingerReach = 100.0f;
constexpr float kFingerSeconds = 0.6f;
/// Where the finger rests beside a fire button, in the button's own space.
const engine::Vector3 kFingerOffset{-300.0f, -30.0f, 0.0f};
constexpr float kHandleReach = 130.0f;
constexpr float kHandleSeconds = 1.0f;
constexpr float kHandleRepeatDelay = 1.0f;
const engine::Vector3 kTitleFrom{0.0f, 40.0f, 0.0f};
const engine::Vector3 kTitleTo{0.0f, -40.0f, 0.0f};
constexpr float kTitleSeconds = 0.5f;

} // namespace

// Maps a hint's key to its path under the page. Clear hides what is listed here, so a new hint
// needs an entry to be hidden with the rest.
const std::map<std::string, std::string>& HUDTutorialPage_View::ItemsDic() {
    static const std::map<std::string, std::string> items{
        {"LeftTilt", "Top/LeftTilt"},   {"RightTilt", "Top/RightTilt"},
        {"SwipeLeft", "Top/SwipeLeft"}, {"SwipeRight", "Top/SwipeRight"},
        {"SwipeDown", "Top/SwipeDown"}, {"Finger", "Finger"},
        {"Handle", "Handle"},
    };
    return items;
}

namespace {

/// The object at the path, also when it or some of its parents are hidden (the HUD hides the
/// buttons that the lesson brings out): the longest active head of the path is found in the
/// scenes and the rest below it.
engine::GameObject* FindEvenHidden(std::string_view path) {
    // For "A/B/C" the heads tried are "A/B/C", "A/B" and "A". Searching from end - 1 steps past
    // the slash just used, and the test for end > 0 comes first so that this cannot wrap around.
    for (std::size_t end = path.size(); end != std::string_view::npos && end > 0; end = path.rfind('/', end - 1)) {
        engine::GameObject* head = engine::GameObject::Find(path.substr(0, end)).Get();
        if (head == nullptr)
            continue;
        if (end == path.size())
            return head;
        engine::Transform* rest = head->GetTransform().Find(path.substr(end + 1));
        // The longest head found decides: if the rest is not below it, shorter heads are not
        // tried.
        return rest != nullptr ? &rest->GetGameObject() : nullptr;
    }
    return nullptr;
}

} // namespace

engine::GameObject* HUDTutorialPage_View::FindHudObject(const std::string& path) {
    if (engine::GameObject* found = FindEvenHidden(path))
        return found;
    const std::string_view view(path);
    // A path such as "Canvas/A/B" that is not found as written is tried once more as "A/B".
    if (view.starts_with(kCanvasPrefix))
        return FindEvenHidden(view.substr(kCanvasPrefix.size()));
    return nullptr;
}

void HUDTutorialPage_View::OnCreate() {
    // Hides hints that the page's template may have left visible.
    Clear();
}

engine::Transform* HUDTutorialPage_View::Item(const std::string& key) const {
    const auto found = ItemsDic().find(key);
    return found != ItemsDic().end() ? GetTransform().Find(found->second) : nullptr;
}

// Puts the hint on real time, so it plays on when the battle is slowed or paused, and keeps it
// where Clear can stop it.
void HUDTutorialPage_View::Track(std::shared_ptr<engine::Tween> tween) {
    tween->SetUnscaled();
    activeTweener.push_back(std::move(tween));
}

std::size_t HUDTutorialPage_View::ActiveTweenCount() const {
    std::size_t count = 0;
    // Tweens that have ended stay in the list until Clear, so its size would count too many.
    for (const auto& tween : activeTweener)
        count += tween->IsActive() ? 1 : 0;
    return count;
}

void HUDTutorialPage_View::Clear() {
    for (const auto& [key, path] : ItemsDic())
        if (engine::Transform* item = GetTransform().Find(path))
            item->GetGameObject().SetActive(false);
    for (const auto& tween : activeTweener)
        tween->Kill(false);
    activeTweener.clear();
    // Between two rounds a swipe has no running tween, just a call waiting in this group. Left
    // there, it would bring the hidden hint back.
    if (Zarn::Invoker::Exist())
        Zarn::Invoker::Inst()->CancelInvokeEventByGroupId(InvokerGroup);
}

void HUDTutorialPage_View::Tilt(const std::string& key, float angle) {
    engine::Transform* item = Item(key);
    if (item == nullptr)
        return;
    item->GetGameObject().SetActive(true);
    // Starts upright whatever angle an earlier run left behind; each loop then jumps back and
    // tilts anew.
    item->SetLocalEulerAngles(engine::Vector3::Zero());
    auto tween = engine::Tweens::LocalRotate(*item, {0.0f, 0.0f, angle}, kTiltSeconds);
    tween->SetEase(engine::Ease::OutQuad).SetLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Restart);
    Track(tween);
}

void HUDTutorialPage_View::WarnLeftTilt() {
    // The tilt lesson brings back the pause button, which opens the calibration again.
    if (engine::GameObject* pause = FindHudObject(kPauseBtnPath))
        pause->SetActive(true);
    Tilt("LeftTilt", kTiltAngle);
}

void HUDTutorialPage_View::WarnRightTilt() {
    Tilt("RightTilt", -kTiltAngle);
}

// One round is the delay, a move of 1 s and a pause of 0.5 s, after which the method calls itself
// with the same key and ends.
void HUDTutorialPage_View::Swipe(const std::string& key, engine::Vector3 from, engine::Vector3 to, float delay) {
    engine::Transform* item = Item(key);
    engine::Transform* hand = item != nullptr ? item->Find(kHand) : nullptr;
    if (hand == nullptr)
        return;
    item->GetGameObject().SetActive(true);
    // The last round left the hand at its end point, so it is put back before each move.
    hand->SetLocalPosition(from);
    auto tween = engine::Tweens::LocalMove(*hand, to, kSwipeSeconds);
    tween->SetDelay(delay).SetEase(engine::Ease::OutQuad);
    const engine::Ref<HUDTutorialPage_View> self(this);
    tween->OnComplete([self, key, from, to] {
        if (!self || !Zarn::Invoker::Exist())
            return;
        Zarn::Invoker::Inst()->InvokeDelay(engine::Delegate<void()>([self, key, from, to] {
                                               // The caller's delay holds for the first round
                                               // alone; repeats pass 0 and come every 1.5 s.
                                               if (self)
                                                   self->Swipe(key, from, to, 0.0f);
                                           }),
                                           kSwipeRepeatDelay, InvokerGroup);
    });
    Track(tween);
}

// The hands swipe over the open sky along their arrows, above the guide's words, which they would
// otherwise cover.
void HUDTutorialPage_View::WarnSwipeLeft(float delay) {
    Swipe("SwipeLeft", {200.0f, 40.0f, 0.0f}, {-60.0f, 40.0f, 0.0f}, delay);
}

void HUDTutorialPage_View::WarnSwipeRight(float delay) {
    Swipe("SwipeRight", {-100.0f, 40.0f, 0.0f}, {160.0f, 40.0f, 0.0f}, delay);
}

void HUDTutorialPage_View::WarnSwipeDown(float delay) {
    Swipe("SwipeDown", {55.0f, 220.0f, 0.0f}, {55.0f, 40.0f, 0.0f}, delay);
}

// Both objects are looked up before either is touched, so a missing one leaves no half of a hint.
// The button stays visible after Clear, which hides just the page's own items.
void HUDTutorialPage_View::PointAt(const char* buttonPath) {
    engine::GameObject* button = FindHudObject(buttonPath);
    engine::Transform* finger = Item("Finger");
    if (button == nullptr || finger == nullptr)
        return;
    button->SetActive(true);
    finger->GetGameObject().SetActive(true);
    // Placed through the button's own space, so the finger follows the button wherever it stands
    // on the screen.
    finger->SetPosition(button->GetTransform().TransformPoint(kFingerOffset));
    // Read after the move, as the tween works in the finger's local space: from here it goes 100
    // units to the right and back, without end.
    const engine::Vector3 start = finger->GetLocalPosition();
    auto tween = engine::Tweens::LocalMove(*finger, start + engine::Vector3{kFingerReach, 0.0f, 0.0f}, kFingerSeconds);
    tween->SetEase(engine::Ease::InQuad).SetLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo);
    Track(tween);
}

void HUDTutorialPage_View::WarnFireMissile() {
    PointAt(kMissileBtnPath);
}

void HUDTutorialPage_View::WarnFireCannon() {
    PointAt(kCannonBtnPath);
}

// Plays one push and then calls itself after a pause, looking the joystick up afresh, so a
// joystick that has moved is followed in the next round.
void HUDTutorialPage_View::WarnHandleJoystick(int direction) {
    engine::GameObject* joystick = FindHudObject(kJoystickPath);
    engine::Transform* handle = Item("Handle");
    if (joystick == nullptr || handle == nullptr)
        return;
    // Shown first: a hidden rectangle takes its template place when it comes to life, which
    // would undo a move made before.
    handle->GetGameObject().SetActive(true);
    // Also brings the handle back from the end of the last push, 130 units away.
    handle->SetPosition(joystick->GetTransform().GetPosition());
    // Right is the default: a direction that is neither up nor left pushes right.
    engine::Vector3 offset{kHandleReach, 0.0f, 0.0f};
    if (direction == kJoystickUp)
        offset = {0.0f, kHandleReach, 0.0f};
    else if (direction == kJoystickLeft)
        offset = {-kHandleReach, 0.0f, 0.0f};
    auto tween = engine::Tweens::LocalMove(*handle, handle->GetLocalPosition() + offset, kHandleSeconds);
    tween->SetEase(engine::Ease::Linear);
    const engine::Ref<HUDTutorialPage_View> self(this);
    tween->OnComplete([self, direction] {
        if (!self || !Zarn::Invoker::Exist())
            return;
        Zarn::Invoker::Inst()->InvokeDelay(engine::Delegate<void()>([self, direction] {
                                               if (self)
                                                   self->WarnHandleJoystick(direction);
                                           }),
                                           kHandleRepeatDelay, InvokerGroup);
    });
    Track(tween);
}

void HUDTutorialPage_View::ShowTopTips(const std::string& text) {
    engine::Transform* title = GetTransform().Find(kTopTitle);
    if (title == nullptr)
        return;
    if (auto* label = title->GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(text);
    title->GetGameObject().SetActive(true);
    // Every call starts the title from its upper place again, so a new text slides in like the
    // first.
    title->SetLocalPosition(kTitleFrom);
    // The title stays till the page goes, so it is not among the hints that Clear stops.
    engine::Tweens::LocalMove(*title, kTitleTo, kTitleSeconds);
}

void HUDTutorialPage_View::OnTapSkip() {
    PageMgr::ShowTipPage(kSkipPage);
}

} // namespace ZarnGUI
