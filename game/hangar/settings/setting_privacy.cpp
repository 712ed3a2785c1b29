/*
 * Shows for each listed permission whether the system grants it, and sends a tap on to the
 * system's settings. The state is never kept: UpdatePermissionState asks the system again at each
 * showing and at each pause change.
 */
#include "game/hangar/settings/setting_privacy.h"

#include "engine/device/permissions.h"
#include "game/hangar/settings/pop_page_setting_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void PrivacySettingItem::SetUp(const std::string& permission) {
    // The permission's full system name doubles as the translation key, so a new entry in
    // privacyList needs a text under that same name.
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue(permission));
    _privateOpenTxtProperty.SetValue(
        engine::Permissions::IsGranted(permission)
            ? "<color=#53F853FF>" + Zarn::LanguageManager::GetValue("PermissionOpen") + "</color>"
            : "<color=#C2C2C2FF>" + Zarn::LanguageManager::GetValue("PermissionClose") + "</color>");
}

void PrivacySettingItem::Click() {
    // When the settings screen cannot be opened a tip says so; otherwise the tap would seem to do
    // nothing.
    if (!engine::Permissions::OpenAppSettings())
        TipsMgr::Inst()->Create("PermissionSettingsUnavailable", engine::Color::Clear());
}

void Setting_Privacy::OnBringIn() {
    if (auto* settings = dynamic_cast<PopPage_SettingPage*>(ParentPage.Get()))
        settings->SetFuncBack(PopPage_SettingPage::BackAction(settings, &PopPage_SettingPage::ShowActiveTab));
    UpdatePermissionState();
}

void Setting_Privacy::OnPause(bool) {
    // Both ways: the player may have changed a permission in the system's settings meanwhile.
    UpdatePermissionState();
}

void Setting_Privacy::UpdatePermissionState() {
    int index = 0;
    for (const std::string& permission : privacyList)
        Zarn::UIBindingHelper::GetItem(index++, _privateItemList)->SetUp(permission);
}

} // namespace ZarnGUI
