#include "game/net/account/user_account_settings.h"

#include "game/startup/sealed_settings.h"

namespace Zarn {

UserAccountSettings UserAccountSettings::Defaults() {
    UserAccountSettings settings;
    settings.BaseAddress = SealedSettings::Http();
    while (!settings.BaseAddress.empty() && settings.BaseAddress.back() == '/')
        settings.BaseAddress.pop_back();
    return settings;
}

} // namespace Zarn
