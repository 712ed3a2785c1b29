/*
 * Connects the Google sign-in events to one stored callback. Construct subscribes and Release
 * unsubscribes; in between, GoogleSign stores the callback and starts the kit, whose answer
 * arrives through one of the two handlers.
 */
#include "game/startup/login/account_login_mgr.h"

#include "engine/base/delegate.h"
#include "game/data/local/temp_data.h"
#include "game/platform/social/google_sign_mgr.h"
#include "game/platform/social/google_sign_plugin.h"

namespace Zarn {

AccountLoginMgr* AccountLoginMgr::Inst() {
    return ComponentSingletonAC<AccountLoginMgr>::Inst();
}

void AccountLoginMgr::Construct() {
    GoogleSignMgr::signSuccessEvent.Add(
        engine::Delegate<void(GoogleSignAccount)>(this, &AccountLoginMgr::OnGoogleSignSuccess));
    GoogleSignMgr::signFailedEvent.Add(engine::Delegate<void(std::string)>(this, &AccountLoginMgr::OnGoogleSignFailed));
}

void AccountLoginMgr::Release() {
    // Remove is given delegates built from the same object and method as in Construct, so the two
    // lists must stay in step.
    GoogleSignMgr::signSuccessEvent.Remove(
        engine::Delegate<void(GoogleSignAccount)>(this, &AccountLoginMgr::OnGoogleSignSuccess));
    GoogleSignMgr::signFailedEvent.Remove(
        engine::Delegate<void(std::string)>(this, &AccountLoginMgr::OnGoogleSignFailed));
    _callback = nullptr;
}

// A second call before the answer replaces the first callback, which then never runs.
void AccountLoginMgr::GoogleSign(Callback callback) {
    _callback = std::move(callback);
    // The manager receives the kit's answers, so it must be there before the kit is asked.
    GoogleSignMgr::Inst();
    GoogleSignPlugin::SignIn();
}

void AccountLoginMgr::OnGoogleSignSuccess(GoogleSignAccount account) {
    if (!_callback)
        return;
    // Stored before the callback runs, so the callback can already read the nickname.
    TempData::Inst()->Put("SDKNickName", engine::Value(account.DisplayName));
    // The call goes through a copy, because the callback may start a new sign-in and so overwrite
    // the member while it is running.
    const Callback callback = _callback;
    callback(true, account.Id);
}

void AccountLoginMgr::OnGoogleSignFailed(std::string error) {
    if (const Callback callback = _callback)
        callback(false, error);
}

} // namespace Zarn
