/*
 * Refuses both kinds of sign-in at once by calling the failure handler of GoogleSignMgr directly;
 * without a manager the request ends silently.
 */
#include "game/platform/social/google_sign_plugin.h"

#include "game/platform/social/google_sign_mgr.h"

namespace Zarn {

void GoogleSignPlugin::Init(const std::string& receiverName) {
    _receiver = receiverName;
}

void GoogleSignPlugin::SignIn() {
    if (GoogleSignMgr::Exist())
        GoogleSignMgr::Inst()->GoogleSignInFailed(kUnavailable);
}

void GoogleSignPlugin::SilentSignIn() {
    SignIn();
}

void GoogleSignPlugin::SignOut() {}

} // namespace Zarn
