#pragma once

#include "engine/scene/routine.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/platform/social/i_social.h"

#include <functional>
#include <string>

namespace Zarn {

/// Signs the player in through the channel service of a China or Official build, and receives
/// that service's answers, which it sends to this scene object by name: "InitExternalCall" for
/// the service's start-up and "UserExternalCall" for sign-in, sign-out, exit and age queries.
/// A device without the channel service answers a sign-in "unavailable" at once, so the login
/// flow shows its retry dialog instead of waiting for an answer that never comes.
class ChannelSdkSocialManager : public ComponentSingletonAC<ChannelSdkSocialManager>, public ISocial {
public:
    static constexpr const char* kObjectName = "ChannelSdkSocialManager";
    static constexpr const char* kUnavailable = "unavailable";
    using AgeCallback = std::function<void(bool, int)>;

    static ChannelSdkSocialManager* Inst();

    void Authenticate(SignCallback callback) override { Authenticate(std::string(), std::move(callback)); }
    void Authenticate(const std::string& custom, SignCallback callback);
    void Logout() override;
    bool Authed() const override;
    std::string GetUserId() const override;
    /// The player's age from the channel service; the answer comes through "UserExternalCall".
    void QueryAntiAddiction(AgeCallback callback);

    void InitExternalCall(const std::string& message);
    void UserExternalCall(const std::string& message);

    /// Whether a sign-in callback waits for its answer.
    bool SignInPending() const { return static_cast<bool>(signCallback); }

protected:
    void Construct() override;
    void Release() override;

private:
    engine::Routine Login(std::string custom);
    void LoginSuccess(const std::string& message);
    void LoginFailed(const std::string& message);
    static void ShowInitFailedDialog();

    SignCallback signCallback;
    AgeCallback queryAntiAddictionCallback;
    std::string editorSocialId;
};

} // namespace Zarn
