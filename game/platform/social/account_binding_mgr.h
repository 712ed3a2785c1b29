#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// Asks the game server how an outside identity (the platform's game account, or a link code
/// made on another device) relates to the current game account, and offers what fits: switch
/// this device to the account the platform account is bound to, bind the platform account to
/// this one, or move this device onto the other device's account. Switching and moving replace
/// the stored device id and log out, so that the next guest login enters the target account.
class AccountBindingMgr {
public:
    static void CheckAccount(const std::string& platformAccountId);
    static void ReplaceAccount(const std::string& newUserId);
    static void LinkToOtherDevice(const std::string& linkCode);

    /// The reply handlers, apart so that a reply can be acted on as it stands.
    static void OnCheckAccount(const engine::ValueDict& reply);
    static void OnReplaceAccount(const engine::ValueDict& reply);
    static void OnLinkToOtherDevice(std::int32_t code, const engine::ValueDict& reply);

private:
    static void SwitchTo(const std::string& userId);
};

} // namespace Zarn
