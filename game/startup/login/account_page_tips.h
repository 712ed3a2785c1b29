#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"
#include "game/net/account/account_result.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The floating tip colours of the account pages: white for the service's answers, yellow for
/// the registration page's checks, green for a success. (A clear colour maps to the tip's white.)
constexpr engine::Color kAccountTipWhite = engine::Color::Clear();
constexpr engine::Color kAccountTipYellow{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kAccountTipGreen{0.35f, 0.9f, 0.45f, 1.0f};

/// A floating tip with the player's wording of an account service refusal.
void ShowAccountResultTip(const Zarn::AccountResult& result, engine::Color color);

/// The name and player level of another game account as the game server describes it (an
/// object with "UserAlias" and "Exp", the experience possibly as text); an empty name and level
/// 0 when the value is no such object.
struct AccountBrief {
    std::string alias;
    std::int32_t level = 0;
};
AccountBrief ReadAccountBrief(const engine::Value* brief);

/// The one-button notice that an official account already belongs to another game account:
/// `namedKey` formatted with the other account's name and level, or `unnamedKey` without a name.
void ShowBoundElsewhereDialog(const AccountBrief& other, const char* namedKey, const char* unnamedKey,
                              engine::Delegate<void()> ok = {});

} // namespace ZarnGUI
