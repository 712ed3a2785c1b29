/*
 * Parses the sign-in answer, stores the account and raises a static event that listeners can join
 * without an instance.
 */
#include "game/platform/social/google_sign_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "game/platform/social/google_sign_plugin.h"

namespace Zarn {

GoogleSignMgr* GoogleSignMgr::Inst() {
    return ComponentSingletonAC<GoogleSignMgr>::Inst();
}

void GoogleSignMgr::Construct() {
    GetGameObject().SetName(kObjectName);
    // The plugin gets the name just set on the object, so the two must stay the same.
    GoogleSignPlugin::Init(kObjectName);
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void GoogleSignMgr::GoogleSignInSuccess(const std::string& json) {
    // The account text carries the ID token, so only the event is logged.
    if (ShowLog)
        engine::Log::Info("GoogleSignInSuccess : ");
    std::optional<GoogleSignAccount> parsed = GoogleSignAccount::FromJson(json);
    if (!parsed) {
        engine::Log::Error("GoogleSignInSuccess: the account is no JSON object");
        return;
    }
    // Stored before the event, so a listener that calls Account() sees the new account.
    account = std::move(parsed);
    signSuccessEvent.Invoke(*account);
}

// A failure leaves an account stored earlier untouched.
void GoogleSignMgr::GoogleSignInFailed(const std::string& error) {
    if (ShowLog)
        engine::Log::Info("GoogleSignInFailed : " + error);
    signFailedEvent.Invoke(error);
}

} // namespace Zarn
