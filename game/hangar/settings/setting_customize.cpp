/*
 * Edits the player's control and display choices on a working copy. OnBringIn loads the copy from
 * the local settings and the two quality controllers, the tap handlers change only the copy, and
 * OnDismiss writes it back. A tap on a frame rate or a graphics level may therefore be held back
 * by a dialog or a support check without anything having been applied.
 */
#include "game/hangar/settings/setting_customize.h"

#include "engine/scene/ref.h"
#include "game/battle/effects/quality_controller.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void Setting_Customize::OnCreate() {
    ChoiceButtons::Bind(GetGameObject());
}

void Setting_Customize::OnBringIn() {
    const auto settings = Zarn::ProfileMgr::LocalSettings();
    _privateSwipeScreenTypeProperty.SetValue(settings->SwipeScreenType());
    _privateIsBanCobraProperty.SetValue(settings->BanCobra());
    _privateIsBanBackflipProperty.SetValue(settings->BanBackflip());
    _privateFPSIndexProperty.SetValue(static_cast<int>(Zarn::FPSController::FPSQuality()));
    _privatePicIndexProperty.SetValue(static_cast<int>(Zarn::QualityController::QualityLevel()));
}

// Stores the copy before the base class dismisses the page. The two quality settings are handed on
// only when they differ from the current ones, so closing an untouched tab does not apply them
// again.
void Setting_Customize::OnDismiss(bool destroyed) {
    const auto settings = Zarn::ProfileMgr::LocalSettings();
    settings->SetSwipeScreenType(SwipeScreenType());
    settings->SetBanCobra(IsBanCobra());
    settings->SetBanBackflip(IsBanBackflip());
    if (FPSIndex() != static_cast<int>(Zarn::FPSController::FPSQuality()))
        Zarn::FPSController::SetFPSQuality(FPSIndex());
    if (PicIndex() != static_cast<int>(Zarn::QualityController::QualityLevel()))
        Zarn::QualityController::ApplyQualityLevel(static_cast<Zarn::QualityLevel>(PicIndex()));
    AbstractPage::OnDismiss(destroyed);
}

void Setting_Customize::ClickKeyPostion() {
    PageMgr::ShowBasePage("KeyPositionPage");
}

void Setting_Customize::OnTapSwipeScreen(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    _privateSwipeScreenTypeProperty.SetValue(args[0].ToInt32());
    // Choosing type 0 also acts on the hangar camera at once, if there is one, rather than waiting
    // for the tab to close.
    if (SwipeScreenType() == 0 && Zarn::CameraCloseUp::Exist())
        Zarn::CameraCloseUp::Inst()->Play(false);
}

void Setting_Customize::OnTapBanCobra() {
    _privateIsBanCobraProperty.SetValue(!IsBanCobra());
}

void Setting_Customize::OnTapBanBackflip() {
    _privateIsBanBackflipProperty.SetValue(!IsBanBackflip());
}

void Setting_Customize::OnTapFPS(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    const int index = args[0].ToInt32();
    // Index 0 is taken straight away, while 1 and above must be confirmed. Until the player
    // presses OK the property keeps its old value, so a cancelled dialog needs no undoing.
    if (index < 1) {
        _privateFPSIndexProperty.SetValue(index);
        return;
    }
    // The dialog may outlive the page, so the handler holds a reference it can test instead of a
    // bare pointer.
    const engine::Ref<Setting_Customize> self(this);
    DialogPage::Show("Tip", "SwitchFPSMsg", "", "Cancel", {}, "OK", DialogPage::Handler([self, index] {
                         if (self)
                             self->_privateFPSIndexProperty.SetValue(index);
                     }),
                     true, true);
}

void Setting_Customize::OnTapPic(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    // SetPicIndex runs only if the level is supported; after a refusal PicIndex is unchanged, and
    // so is what OnDismiss compares.
    CheckSupport(args[0].ToInt32(), LevelAction(this, &Setting_Customize::SetPicIndex));
}

void Setting_Customize::CheckSupport(std::int32_t level, const LevelAction& action) {
    if (!Zarn::QualityController::IsSupportQualityLevel(level)) {
        TipsMgr::Inst()->Create("HDNotSupportedTip", engine::Color::Clear());
        return;
    }
    if (action.IsSet())
        action(level);
}

} // namespace ZarnGUI
