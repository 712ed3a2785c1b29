/*
 * Compares the signed-in store account with the one in the guest's profile and passes a differing
 * id to AccountBindingMgr. When nobody is signed in, Check first authenticates and runs again on
 * success.
 */
#include "game/platform/social/social_account_checker.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/platform/social/account_binding_mgr.h"
#include "game/platform/social/social_manager.h"

#include <typeindex>

namespace Zarn {

void SocialAccountChecker::CheckAccount() {
    const AccountLoginType type = AccountLoginTypeMgr::GetLoginType();
    engine::Log::Info("CheckAccount : " + engine::EnumTypes::NameOf(engine::EnumTypes::Make(
                                              typeid(AccountLoginType), static_cast<std::int64_t>(type))));
    const Platform platform = GameConfig::GetPlatform();
    const bool storeBuild =
        platform == Platform::GooglePlay || platform == Platform::AppStore || platform == Platform::Amazon;
    if (type != AccountLoginType::Guest || !storeBuild || _isChecked)
        return;
    Check();
    // Set as soon as Check returns, without waiting for a sign-in it started; a failed sign-in is
    // therefore not tried again until Reset.
    _isChecked = true;
}

void SocialAccountChecker::Check() {
    SocialManager& social = SocialManager::Inst();
    engine::Log::Info(std::string("SocialManager Authed : ") + (social.Authed() ? "True" : "False"));
    if (social.Authed()) {
        const std::optional<std::string> id = social.GetUserId();
        // An absent, empty or already known id needs no binding check.
        if (id && !id->empty() && *id != UserProfile::Inst().SocialUserId())
            AccountBindingMgr::CheckAccount(*id);
        return;
    }
    social.Authenticate([](bool success, const std::string&) {
        if (success)
            Check();
    });
}

} // namespace Zarn
