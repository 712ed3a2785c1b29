#pragma once

#include "game/core/base/component_singleton_ac.h"
#include "game/platform/social/google_sign_account.h"

#include <functional>
#include <string>

namespace Zarn {

/// The login page's road to a Google account: starts the sign-in kit and hands its answer to the
/// pending callback, (true, account id) or (false, the kit's error text). The callback stays
/// pending after it ran, until a new sign-in replaces it.
class AccountLoginMgr : public ComponentSingletonAC<AccountLoginMgr> {
public:
    using Callback = std::function<void(bool, const std::string&)>;

    static AccountLoginMgr* Inst();

    void GoogleSign(Callback callback);

protected:
    void Construct() override;
    void Release() override;

private:
    void OnGoogleSignSuccess(GoogleSignAccount account);
    void OnGoogleSignFailed(std::string error);

    Callback _callback;
};

} // namespace Zarn
