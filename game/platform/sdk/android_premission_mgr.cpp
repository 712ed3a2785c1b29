#include "game/platform/sdk/android_premission_mgr.h"

#include "engine/device/permissions.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/platform/sdk/android.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/i18n.h"

namespace Zarn {

engine::Routine AndroidPremissionMgr::Check() {
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Find(kObjectName);
    if (!holder || holder->GetComponent<AndroidPremissionMgr>() == nullptr)
        engine::GameObject::Create(kObjectName).AddComponent<AndroidPremissionMgr>();
    co_await engine::NextFrame{};
    InternalCheck();
    co_await engine::WaitUntil{[] { return _permissionCheckPassed; }};
}

AndroidPremissionMgr::PermissionState AndroidPremissionMgr::GetPermissionState(const std::string& permission) {
    // A desktop never asks: the answer is known at once.
    return engine::Permissions::IsGranted(permission) ? PermissionState::Granted : PermissionState::Denied;
}

void AndroidPremissionMgr::RequestPermission(const std::string&) {
    // This build has no system prompt to ask with; `GetPermissionState` never answers ShouldAsk here.
}

bool AndroidPremissionMgr::CheckAndRequestPermission(const std::string& permission, bool required) {
    while (true) {
        const PermissionState state = GetPermissionState(permission);
        if (state == PermissionState::Granted)
            return true;
        if (!required) {
            if (state == PermissionState::ShouldAsk)
                RequestPermission(permission);
            return true;
        }
        if (state == PermissionState::Denied)
            return false;
        RequestPermission(permission);
    }
}

void AndroidPremissionMgr::OpenSettings() {
    _openSettings = true;
    if (engine::Permissions::OpenAppSettings())
        return;
    // No settings page to send the player to: the player who fixed the access comes back to the
    // dialog, and its button checks again.
    _openSettings = false;
    InternalCheck();
}

void AndroidPremissionMgr::InternalCheck() {
    if (CheckAndRequestPermission(kStoragePermission, true)) {
        _permissionCheckPassed = true;
        return;
    }
    const std::string title = I18N::GetValue("Info");
    const std::string message = I18N::GetValue("PermissionRequestMsg");
    const std::string ok = I18N::GetValue("OK");
    if (Android::ShowDialog(title, message, ok, std::string(), false, [](int) { OpenSettings(); }))
        return;
    // Without a native dialog the game's own asks the same.
    ZarnGUI::DialogPage::Show("Info", "PermissionRequestMsg", "", "OK", [] { OpenSettings(); }, false, false);
}

void AndroidPremissionMgr::OnPause(bool paused) {
    if (paused || !_openSettings)
        return;
    _openSettings = false;
    InternalCheck();
}

} // namespace Zarn
