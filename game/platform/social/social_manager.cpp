/*
 * Forwards account calls to the held social layer and answers for it when there is none.
 * Authenticate fetches the layer on demand, while the queries do not, so they report nobody until
 * then.
 */
#include "game/platform/social/social_manager.h"

#include "game/data/config/game_config.h"
#include "game/platform/social/google_play_social_manager.h"

namespace Zarn {

void SocialManager::InitSocial() {
    // A layer already put in place by SetSocial is kept.
    if (social == nullptr && GameConfig::GetPlatform() == Platform::GooglePlay)
        social = GooglePlaySocialManager::Inst();
}

void SocialManager::Authenticate(ISocial::SignCallback callback) {
    InitSocial();
    if (social == nullptr) {
        if (callback)
            callback(false, kNotIntegrated);
        return;
    }
    social->Authenticate(std::move(callback));
}

bool SocialManager::Authed() const {
    return social != nullptr && social->Authed();
}

std::optional<std::string> SocialManager::GetUserId() const {
    if (social == nullptr)
        return std::nullopt;
    return social->GetUserId();
}

void SocialManager::Logout() {
    if (social != nullptr)
        social->Logout();
}

} // namespace Zarn
