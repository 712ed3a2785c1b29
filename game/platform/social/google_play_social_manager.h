#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/platform/social/i_social.h"
#include "game/platform/social/play_games_kit.h"

#include <string>

namespace Zarn {

/// The Google Play games account of a GooglePlay build, over the device's games kit. Its id
/// is the MD5 of the kit's player id, so the player id itself never leaves this class: it is
/// neither logged nor handed on. A desktop has no games kit; every sign-in then fails.
class GooglePlaySocialManager : public ComponentSingletonAC<GooglePlaySocialManager>, public ISocial {
public:
    static GooglePlaySocialManager* Inst();

    void Authenticate(SignCallback callback) override;
    void Logout() override;
    bool Authed() const override;
    std::string GetUserId() const override;

    /// The kit's answers to an interactive sign-in; only the first one reaches a pending callback.
    void SignInSucceededEvent(const std::string& playerId);
    void SignInFailedEvent(const std::string& error);

    PlayGamesKit& Kit() { return _kit; }

protected:
    void Construct() override;
    void Release() override;

private:
    SignCallback signCallback;
    PlayGamesKit _kit;
};

} // namespace Zarn
