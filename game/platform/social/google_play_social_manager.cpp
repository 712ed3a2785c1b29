/*
 * Adapts the games kit's sign-in events to the shared social interface. Construction hooks the
 * kit's two events, a request parks its callback, and whichever event comes first takes it.
 * Release undoes the hooks.
 */
#include "game/platform/social/google_play_social_manager.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "game/core/io/encrypt_utils.h"
#include "game/platform/social/social_manager.h"

namespace Zarn {

GooglePlaySocialManager* GooglePlaySocialManager::Inst() {
    return ComponentSingletonAC<GooglePlaySocialManager>::Inst();
}

void GooglePlaySocialManager::Construct() {
    GetGameObject().SetName("GooglePlaySocialManager");
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    _kit.OnSignedIn = [this](const std::string& playerId) { SignInSucceededEvent(playerId); };
    _kit.OnSignInFailed = [this](const std::string& error) { SignInFailedEvent(error); };
}

// The kit's handlers capture this object, and the social manager may hold a pointer to it; both
// are cleared so that neither outlives it. Another social that is current is left in place.
void GooglePlaySocialManager::Release() {
    if (SocialManager::Inst().Social() == this)
        SocialManager::Inst().SetSocial(nullptr);
    _kit.OnSignedIn = nullptr;
    _kit.OnSignInFailed = nullptr;
    signCallback = nullptr;
}

bool GooglePlaySocialManager::Authed() const {
    return _kit.SignedIn();
}

std::string GooglePlaySocialManager::GetUserId() const {
    // This check must precede the digest, which dereferences the player id.
    if (!_kit.SignedIn())
        return {};
    return EncryptUtils::Md5(*_kit.PlayerId());
}

void GooglePlaySocialManager::Authenticate(SignCallback callback) {
    if (Authed()) {
        if (callback)
            callback(true, GetUserId());
        return;
    }
    // Stored before the kit is asked, so an answer given during the call still finds it.
    signCallback = std::move(callback);
    _kit.SignIn(false);
}

void GooglePlaySocialManager::SignInSucceededEvent(const std::string&) {
    engine::Log::Info("SignInSucceededEvent");
    if (auto callback = std::exchange(signCallback, nullptr))
        callback(true, GetUserId());
}

void GooglePlaySocialManager::SignInFailedEvent(const std::string& error) {
    engine::Log::Info("SignInFailedEvent : " + error);
    // The error text goes to the log only; the callback gets an empty message.
    if (auto callback = std::exchange(signCallback, nullptr))
        callback(false, "");
}

void GooglePlaySocialManager::Logout() {
    _kit.SignOut();
}

} // namespace Zarn
