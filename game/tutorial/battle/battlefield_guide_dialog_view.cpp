#include "game/tutorial/battle/battlefield_guide_dialog_view.h"

#include "engine/input/gestures/gesture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/input/ext_gestures.h"
#include "game/tutorial/battle/battlefield_guide_dialog_tween_ctl.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <vector>

namespace ZarnGUI {

namespace {

constexpr const char* kBringInFigureClip = "Dialog_BringInFigure";

/// Whether a UI control lies under the screen point, so that a tap there belongs to it.
bool OverUI(engine::Vector2 position) {
    engine::EventSystem* system = engine::EventSystem::Current();
    if (system == nullptr)
        return false;
    engine::PointerEventData pointer;
    pointer.eventSystem = system;
    pointer.position = position;
    std::vector<engine::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    return !hits.empty();
}

} // namespace

BattlefieldGuideDialog_View* BattlefieldGuideDialog_View::Page() {
    return pageObj.Get();
}

void BattlefieldGuideDialog_View::OnObjectCreated() {
    AbstractPage::OnObjectCreated();
    pageObj = this;
}

void BattlefieldGuideDialog_View::OnObjectDestroyed() {
    AbstractPage::OnObjectDestroyed();
    if (pageObj.Get() == this)
        pageObj = nullptr;
}

void BattlefieldGuideDialog_View::OnEnabled() {
    Zarn::ExtGestures::OnTapEvt.Add({this, &BattlefieldGuideDialog_View::OnTapBackground});
}

void BattlefieldGuideDialog_View::OnDisabled() {
    Zarn::ExtGestures::OnTapEvt.Remove({this, &BattlefieldGuideDialog_View::OnTapBackground});
}

void BattlefieldGuideDialog_View::ShowDialog(const std::string& text, std::function<void()> onTapBg) {
    ShowDialog(text, std::move(onTapBg), nullptr, std::string());
}

void BattlefieldGuideDialog_View::ShowDialog(const std::string& text, std::function<void()> onTapBg,
                                             std::function<void()> onTapRightBtn, const std::string& rightBtnText) {
    BattlefieldGuideDialog_View* shown = Page();
    if (shown != nullptr && shown->GetGameObject().IsActiveSelf() && shown->tweenCtl) {
        // The figure stays; only the speech box goes and comes back with the new line.
        const engine::Ref<BattlefieldGuideDialog_View> self(shown);
        shown->tweenCtl->HideDialog([self, text, onTapBg, onTapRightBtn, rightBtnText] {
            if (!self)
                return;
            self->SetParam(text, onTapBg, onTapRightBtn, rightBtnText);
            if (self->tweenCtl)
                self->tweenCtl->ShowDialog();
        });
        return;
    }
    const auto param = PageParam::Hash("block", true, "alpha", 0.0f, "activeCollider", false);
    auto* page = dynamic_cast<BattlefieldGuideDialog_View*>(PageMgr::ShowPopPage(kPageName, param.get()));
    if (page == nullptr)
        return;
    page->SetParam(text, std::move(onTapBg), std::move(onTapRightBtn), rightBtnText);
    if (!page->tweenCtl)
        return;
    page->tweenCtl->Hide(false);
    Zarn::UnitsAudioHelper::PlayeUIClip(kBringInFigureClip);
    const engine::Ref<Zarn::BattlefieldGuideDialogTweenCtl> ctl(page->tweenCtl);
    page->tweenCtl->BringInFigure([ctl] {
        if (ctl)
            ctl->ShowDialog();
    });
}

void BattlefieldGuideDialog_View::DismissDialog() {
    BattlefieldGuideDialog_View* page = Page();
    if (page == nullptr || !page->GetGameObject().IsActiveSelf())
        return;
    if (!page->tweenCtl || !page->tweenCtl->IsActive()) {
        page->Hide(false);
        return;
    }
    const engine::Ref<BattlefieldGuideDialog_View> self(page);
    page->tweenCtl->HideDialog([self] {
        if (!self || !self->tweenCtl)
            return;
        self->tweenCtl->BringOutFigure([self] {
            if (self)
                self->Hide(false);
        });
    });
}

void BattlefieldGuideDialog_View::SetParam(const std::string& text, std::function<void()> onTapBg,
                                           std::function<void()> onTapRightBtn, const std::string& rightBtnText) {
    if (label_msg)
        label_msg->SetText(text);
    _ResetBtnHandle(std::move(onTapBg), std::move(onTapRightBtn), rightBtnText);
}

void BattlefieldGuideDialog_View::_ResetBtnHandle(std::function<void()> onTapBg, std::function<void()> onTapRightBtn,
                                                  const std::string& rightBtnText) {
    onTapBgHandle = std::move(onTapBg);
    onTapRightBtnHandle = std::move(onTapRightBtn);
    if (label_rightBtnTxt)
        label_rightBtnTxt->SetText(rightBtnText);
    if (rightBtn)
        rightBtn->SetActive(static_cast<bool>(onTapRightBtnHandle));
}

std::string BattlefieldGuideDialog_View::Message() const {
    return label_msg ? label_msg->GetText() : std::string();
}

void BattlefieldGuideDialog_View::OnTapContinue() {
    if (onTapBgHandle)
        onTapBgHandle();
}

void BattlefieldGuideDialog_View::OnTapRightBtn() {
    if (onTapRightBtnHandle)
        onTapRightBtnHandle();
}

void BattlefieldGuideDialog_View::OnTapBackground(engine::TapGesture& gesture) {
    if (!Zarn::CameraManager::Exist() || !Zarn::CameraManager::Inst()->UICamera)
        return;
    if (!OverUI(gesture.position))
        OnTapContinue();
}

} // namespace ZarnGUI
