/*
 * Runs the close-up page on top of the hangar's Han object, which owns the rotation mode and the
 * camera. Opening fills in the names and subscribes to tap gestures; dismissing unsubscribes.
 * ToggleUI is the one place that hides or shows the controls, and it keeps _shown and _tapMayShow
 * opposite to each other. The rotation properties are a copy of Han's state, so
 * RefreshRotateSprite has to follow a change for the button to match.
 */
#include "game/hangar/closeup/close_up_page.h"

#include "engine/input/gestures/gesture.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/camera/finger_rect.h"
#include "game/hangar/carousel/han.h"
#include "game/planes/progression/plane_profile.h"
#include "game/platform/sdk/share_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void CloseUpPage::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("View"));
    _privateCaptureVisibleProperty.SetValue(true);
    // Controls set beforehand are kept. A child that is not found is skipped, so the list may hold
    // fewer than two entries.
    if (Controls.empty()) {
        for (const char* name : {"Top", "Actions"}) {
            if (engine::Transform* control = GetGameObject().GetTransform().Find(name))
                Controls.emplace_back(&control->GetGameObject());
        }
    }
}

void CloseUpPage::OnBringIn() {
    // Without a hangar or a current plane the code is empty, and the name lookups below receive
    // that empty string.
    const std::string code = Zarn::Han::Exist() ? Zarn::Han::Inst()->CurrentPlaneCode().value_or("") : "";
    _privateCurrentPlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(code));
    _privateCurrentPlaneShortNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(code));
    _privateUserAliasProperty.SetValue(Zarn::UserProfile::Inst().UserAlias());
    RefreshRotateSprite();
    // These events outlive a single showing of the page, so each Add here is paired with a Remove
    // in OnDismiss. An unpaired handler would keep receiving taps after the page closed.
    Zarn::ExtGestures::OnTapEvt.Add({this, &CloseUpPage::OnTap});
    Zarn::ExtGestures::OnDoubleTapEvt.Add({this, &CloseUpPage::OnDoubleTap});
}

void CloseUpPage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
}

void CloseUpPage::OnDismiss(bool destroyed) {
    Zarn::ExtGestures::OnTapEvt.Remove({this, &CloseUpPage::OnTap});
    Zarn::ExtGestures::OnDoubleTapEvt.Remove({this, &CloseUpPage::OnDoubleTap});
    AbstractPage::OnDismiss(destroyed);
}

void CloseUpPage::RefreshRotateSprite() {
    const bool automatic = Zarn::Han::AutoRotate();
    _privateAutoRotatingProperty.SetValue(automatic);
    _privateSwitchRotateModeBtnSpriteProperty.SetValue(automatic ? "Icon_Rotation_Auto" : "Icon_Rotation_Manual");
    _privateRotateModeTextProperty.SetValue(Zarn::LanguageManager::GetValue(automatic ? "RotateAuto" : "RotateManual"));
}

// Only ever hides; when the controls are already hidden it does nothing. Automatic rotation is
// switched off so that the clear view holds still, and it is not resumed later: ToggleUI refreshes
// the button when the controls return, which then shows manual.
void CloseUpPage::ClickHideUI() {
    if (!_shown)
        return;
    ToggleUI();
    if (Zarn::Han::AutoRotate())
        Zarn::Han::SwitchAutoRotate();
}

// The switch comes first, because the refresh reads the new mode back from Han.
void CloseUpPage::OnTapSwitch() {
    Zarn::Han::SwitchAutoRotate();
    RefreshRotateSprite();
}

// Only tells the camera to leave the close-up; the page does not hide itself here.
void CloseUpPage::ClickBack() {
    if (Zarn::CameraCloseUp::Exist())
        Zarn::CameraCloseUp::Inst()->Action(false);
}

void CloseUpPage::ClickCapture() {
    const std::string code = Zarn::Han::Exist() ? Zarn::Han::Inst()->CurrentPlaneCode().value_or("") : "";
    // An empty code is refused with the same tip as a plane that is not owned.
    if (code.empty() || !Zarn::ProfileMgr::PlaneProfile()->IsPlaneOwned(code)) {
        TipsMgr::Inst()->Create("PurchasePlaneFirst", engine::Color::Clear());
        return;
    }
    engine::Camera* camera = Zarn::Han::Exist() ? Zarn::Han::Inst()->Camera3D() : nullptr;
    if (camera == nullptr)
        return;
    // The hangar's view alone, at the screen's size: the page's own controls stay out of it.
    auto picture = std::make_shared<engine::RenderTexture>(engine::Screen::width, engine::Screen::height, 24);
    // The camera's own target is put back right after the single render; otherwise it would go on
    // drawing into the picture instead of its usual target.
    const std::shared_ptr<engine::RenderTexture> previous = camera->targetTexture;
    camera->targetTexture = picture;
    camera->Render();
    camera->targetTexture = previous;
    // The pointer is converted to the base Texture type, so the parameter is stored as a Texture
    // and not as a RenderTexture.
    auto param = PageParam::Hash(SharePage::kTextureParam, std::shared_ptr<engine::Texture>(picture));
    PageMgr::ShowTipPage(SharePage::kPageName, param.get());
}

// When shown, the controls are set inactive, _shown becomes false and _tapMayShow true; the next
// call reverses all three. The flag must flip after the loop, which uses its old value.
void CloseUpPage::ToggleUI() {
    if (!_shown)
        RefreshRotateSprite();
    for (const auto& control : Controls) {
        if (control)
            control->SetActive(!_shown);
    }
    _shown = !_shown;
    _tapMayShow = !_shown;
}

// Brings hidden controls back and never hides them. A tap while the event system has a selected
// object counts as meant for the UI and is ignored.
void CloseUpPage::OnTap(engine::TapGesture&) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool touchedUI = events != nullptr && events->GetCurrentSelectedGameObject() != nullptr;
    if (_tapMayShow && !_shown && !touchedUI)
        ToggleUI();
}

// Judged by where the gesture started, and it works whether the controls are shown or hidden.
void CloseUpPage::OnDoubleTap(engine::TapGesture& gesture) {
    if (Zarn::FingerRect::Contains(gesture.startPosition))
        ClickBack();
}

} // namespace ZarnGUI
