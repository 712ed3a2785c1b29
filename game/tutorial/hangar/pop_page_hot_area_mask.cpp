#include "game/tutorial/hangar/pop_page_hot_area_mask.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/hangar/tutorial_area_mask.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {

namespace {

constexpr const char* kFollowInvoke = "UpdateHotAreaPos";

/// The steps whose bubbles the map keeps open while the player looks for the building.
bool KeepsMapBubble(Zarn::TutorialStep step) {
    return step == Zarn::TutorialStep::KQ3_A02_WaitTapBuilding || step == Zarn::TutorialStep::KQ3_A03_WaitTapAttack;
}

} // namespace

void PopPage_HotAreaMask::OnCreate() {
    // Each step hides the mask and the next shows it again at once: a fade would leave it
    // half drawn between them.
    allowTweenOnBring = false;
    allowTweenOnDismiss = false;
}

void PopPage_HotAreaMask::OnBringIn() {
    StartRoutine(DisableScrollRect());
    ResetMask();
    OnRefresh();
}

void PopPage_HotAreaMask::OnRefresh() {
    const bool hideMask = Param.TryPopGet<bool>("hideMask", false);
    if (Zarn::TutorialAreaMask* mask = areaMask.Get())
        mask->GetGameObject().SetActive(!hideMask);
    if (hideMask)
        return;
    engine::Value target;
    Param.TryGetValue("targetRect", target);
    Param.Remove("targetRect");
    if (_routine.IsRunning())
        StopRoutine(_routine);
    const auto rect = target.AsObject<engine::RectTransform>();
    if (!rect)
        return;
    _routine = StartRoutine(StartHotArea(engine::Ref<engine::RectTransform>(rect.get())));
    if (BubbleManager::Exist())
        BubbleManager::Inst()->DisableCheckEveryFrame = true;
}

engine::Routine PopPage_HotAreaMask::StartHotArea(engine::Ref<engine::RectTransform> target) {
    co_await engine::WaitForSeconds{kHoleDelay};
    Zarn::TutorialAreaMask* mask = areaMask.Get();
    if (mask == nullptr || !target) {
        GiveWay();
        co_return;
    }
    mask->targetRect = target;
    mask->UpdateHotArea();
    _tgtPos = target->GetTransform().GetPosition();
    InvokeRepeating(kFollowInvoke, 0.0f, kFollowInterval, [this] { UpdateHotAreaPos(); });
}

void PopPage_HotAreaMask::UpdateHotAreaPos() {
    Zarn::TutorialAreaMask* mask = areaMask.Get();
    if (mask == nullptr)
        return;
    engine::RectTransform* target = mask->targetRect.Get();
    if (target == nullptr) {
        GiveWay();
        return;
    }
    if (target->GetTransform().GetPosition() == _tgtPos)
        return;
    _tgtPos = target->GetTransform().GetPosition();
    mask->UpdateHotArea();
    // The skip button keeps off the control as it moves (a scroll, a new window shape).
    if (Zarn::HangarGuider::Exist())
        Zarn::HangarGuider::Inst()->PlaceSkipClearOf(target);
}

engine::RectTransform* PopPage_HotAreaMask::Target() const {
    const Zarn::TutorialAreaMask* mask = areaMask.Get();
    return mask != nullptr ? mask->targetRect.Get() : nullptr;
}

void PopPage_HotAreaMask::GiveWay() {
    CancelInvoke(kFollowInvoke);
    if (Zarn::TutorialAreaMask* mask = areaMask.Get())
        mask->targetRect.Reset();
    // The step stays and waits for its page action, the skip or the main page's return.
    Zarn::ViewMapController::IgnoreFinger(false);
    PageMgr::Hide(kPageName);
}

void PopPage_HotAreaMask::ResetMask() {
    if (Zarn::TutorialAreaMask* mask = areaMask.Get()) {
        // Until its control is found the mask covers the whole screen: no hole stands open on
        // the last control or the middle of the screen.
        mask->targetRect.Reset();
        mask->size = {0.0f, 0.0f};
        mask->UpdateHotArea();
    }
    CancelInvoke(kFollowInvoke);
    if (BubbleManager::Exist() && !(Zarn::HangarGuider::Exist() && KeepsMapBubble(Zarn::HangarGuider::Inst()->Step())))
        BubbleManager::Inst()->DisableCheckEveryFrame = false;
}

engine::Routine PopPage_HotAreaMask::DisableScrollRect() {
    co_await engine::WaitForEndOfFrame{};
    // Only lists that could scroll are frozen and given back: one that its page keeps still
    // stays still after the mask goes.
    for (engine::ScrollRect* scroll : engine::Object::FindObjectsOfType<engine::ScrollRect>()) {
        if (!scroll->IsEnabled())
            continue;
        scroll->SetEnabled(false);
        _scrollRects.emplace_back(scroll);
    }
}

void PopPage_HotAreaMask::OnDismiss(bool destroyed) {
    StopAllRoutines();
    for (const engine::Ref<engine::ScrollRect>& scroll : _scrollRects)
        if (engine::ScrollRect* alive = scroll.Get())
            alive->SetEnabled(true);
    _scrollRects.clear();
    AbstractPage::OnDismiss(destroyed);
    ResetMask();
}

} // namespace ZarnGUI
