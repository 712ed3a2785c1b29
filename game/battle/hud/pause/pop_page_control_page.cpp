/*
 * Keeps the page's bound properties and the local profile in step as the player picks a control
 * mode. Opening fills the properties, from the profile or blank for the tutorial, and each click
 * updates the property and then the profile. Leaving by confirm or close ends the pause, while
 * going back or opening the layout editor does not call for that.
 */
#include "game/battle/hud/pause/pop_page_control_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/hud/pause/pause_state.h"
#include "game/core/base/messenger.h"
#include "game/core/scene/transform_helper.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

namespace {

void SetChildActive(engine::GameObject& root, const char* name, bool active) {
    if (engine::Transform* child = ::TransformHelper::FindChild(root.GetTransform(), name))
        child->GetGameObject().SetActive(active);
}

} // namespace

void PopPage_ControlPage::OnCreate() {
    // Read once at creation; the later tutorial checks on this page use this stored answer.
    _privateIsInTutorialProperty.SetValue(PauseState::InFlightTutorial());
}

void PopPage_ControlPage::OnBringIn() {
    engine::GameObject& root = GetGameObject();
    if (IsInTutorial()) {
        // With both mode flags false, the first click on either mode counts as a change in Choose,
        // even if it matches the mode saved in the profile.
        _privateIsSelectedControlProperty.SetValue(false);
        _privateIsControlPadProperty.SetValue(false);
        _privateIsGravityProperty.SetValue(false);
        _privateIsInvertYProperty.SetValue(false);
        _privateCanConfirmProperty.SetValue(false);
        SetChildActive(root, "Keyposition", false);
        SetChildActive(root, "InvertY", false);
        Zarn::TimeEx::PauseTime();
        return;
    }
    _privateCanConfirmProperty.SetValue(true);
    const auto profile = Zarn::ProfileMgr::LocalUserProfile();
    // Without a profile, pad is false, so the page shows tilt as the current mode.
    const bool pad = profile && profile->IsControlPad();
    _privateIsControlPadProperty.SetValue(pad);
    _privateIsGravityProperty.SetValue(!pad);
    _privateIsInvertYProperty.SetValue(profile && profile->IsRevertY());
}

void PopPage_ControlPage::Choose(bool controlPad) {
    // Clicking the mode already shown does nothing: no save, no analytics and no broadcast.
    if (controlPad ? IsControlPad() : IsGravity())
        return;
    _privateIsControlPadProperty.SetValue(controlPad);
    _privateIsGravityProperty.SetValue(!controlPad);
    if (const auto profile = Zarn::ProfileMgr::LocalUserProfile())
        profile->SetIsControlPad(controlPad);
    // This is what lets the tutorial's confirm through in ClickConfirm.
    _privateIsSelectedControlProperty.SetValue(true);
    _privateCanConfirmProperty.SetValue(true);
    Zarn::GameAnalysis::GA_CustomOperation(controlPad);
    Zarn::Messenger<>::Broadcast("SelectControlMode");
}

void PopPage_ControlPage::ClickControlPad() {
    Choose(true);
}

void PopPage_ControlPage::ClickGravity() {
    Choose(false);
}

void PopPage_ControlPage::ClickInvertY() {
    // The property flips first, so the profile below receives the new value.
    _privateIsInvertYProperty.SetValue(!IsInvertY());
    if (const auto profile = Zarn::ProfileMgr::LocalUserProfile())
        profile->SetIsRevertY(IsInvertY());
}

void PopPage_ControlPage::ClickBack() {
    Hide(false);
    // No StopPause here: the pause menu takes over and sets up mute and pause again as it comes
    // in.
    PageMgr::ShowPopPage("PopPage_PausePage");
}

void PopPage_ControlPage::ClickConfirm() {
    if (IsInTutorial() && !IsSelectedControl())
        return;
    Hide(false);
    // Outside the tutorial too: a confirmed choice returns to the battle, which must not stay
    // muted or, offline, paused with no menu up.
    PauseState::StopPause();
    Zarn::Messenger<>::Broadcast("ConfirmSelectControl");
}

void PopPage_ControlPage::OnTapClose() {
    // The tutorial's page can be left only by confirming, so a mode is sure to be chosen.
    if (IsInTutorial())
        return;
    Hide(true);
    PauseState::StopPause();
}

void PopPage_ControlPage::OnTapKeyposition() {
    // The editor is a base page, so it takes the HUD's place, and the pop-ups are then hidden to
    // uncover it.
    PageMgr::Hide("HUDPage", true);
    PageMgr::ShowBasePage("KeyPositionPage");
    PageMgr::HideAllPopPage();
}

} // namespace ZarnGUI
