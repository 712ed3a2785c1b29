#pragma once

#include "game/planes/weapons/weapon_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn {

/// The weapon profile through static entry points, for the login import and the pages that only
/// ask about amounts.
class WeaponRecordHelper {
public:
    /// Loads the reply's weapon text when it differs from the last one.
    static void LoadWeapon(const std::optional<std::string>& json);
    static void ClearWeapon();
    static void TakeSnapshot();
    /// Buys one pack; the discount record is not sent.
    static void PurchaseWeapon(const std::string& code);
    static std::int32_t GetAmountLeft(const std::string& code);
    static std::int32_t GetWeaponNumber(WeaponType type);
    static bool IsWeaponActive(const std::string& code);
    /// The cannon's stored choice, then the missile's.
    static void LoadLocalActiveWeapon();
};

} // namespace Zarn
