#pragma once

#include "engine/base/event.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/platform/social/google_sign_account.h"

#include <optional>
#include <string>

namespace Zarn {

/// Receives the Google sign-in kit's answers on its scene object "GoogleSignMgr" and raises
/// them as events: the signed-in account, or the error text.
class GoogleSignMgr : public ComponentSingletonAC<GoogleSignMgr> {
public:
    static constexpr const char* kObjectName = "GoogleSignMgr";

    static inline engine::Event<GoogleSignAccount> signSuccessEvent;
    static inline engine::Event<std::string> signFailedEvent;
    bool ShowLog = false;

    static GoogleSignMgr* Inst();

    void GoogleSignInSuccess(const std::string& json);
    void GoogleSignInFailed(const std::string& error);
    const std::optional<GoogleSignAccount>& Account() const { return account; }

protected:
    void Construct() override;
    void Release() override {}

private:
    std::optional<GoogleSignAccount> account;
};

} // namespace Zarn
