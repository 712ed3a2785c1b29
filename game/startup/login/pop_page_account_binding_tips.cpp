/*
 * Drives the page that offers a guest to bind an account: one tap opens the binding page, one
 * finishes the login unbound, and closing leads back to the account login page. This page is
 * hidden before control passes on.
 */
#include "game/startup/login/pop_page_account_binding_tips.h"

#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/startup/login/login_helper.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void PopPage_AccountBindingTips::OnCreate() {
    const Zarn::Platform platform = Zarn::GameConfig::GetPlatform();
    // Settled once at creation: three store platforms and local channels allow it, and a build
    // without NDEBUG allows it everywhere.
    bool canUseGuest = platform == Zarn::Platform::AppStore || platform == Zarn::Platform::GooglePlay ||
                       platform == Zarn::Platform::Amazon || Zarn::GameConfigExtensions::IsLocalChannel();
#ifndef NDEBUG
    canUseGuest = true;
#endif
    _privateCanUseGuestProperty.SetValue(canUseGuest);
}

void PopPage_AccountBindingTips::OnBringIn() {
    _privateSilenceProperty.SetValue(true);
}

void PopPage_AccountBindingTips::OnTapLater() {
    PageMgr::HideAllPopPage(false);
    Hide(false);
    Zarn::LoginHelper::CallLevel1AccountLoginSuccess();
}

void PopPage_AccountBindingTips::OnTapBinding() {
    Hide(false);
    Zarn::LoginHelper::ShowBindingPage();
}

void PopPage_AccountBindingTips::OnTapClose() {
    Hide(false);
    PageMgr::ShowPopPage("PopPage_AccountLogin");
}

} // namespace ZarnGUI
