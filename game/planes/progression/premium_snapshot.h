#pragma once

#include "game/planes/progression/premium_type.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Zarn {

/// The premiums active when a battle started: the battle keeps boosting with them even when one
/// runs out during the fight. The profile refills the same object, so holders see each new list.
class PremiumSnapshot {
public:
    /// The active types as ints, ascending; none until the first snapshot fills it.
    std::optional<std::vector<std::int32_t>> ActivePremiums;

    bool Has(PremiumType type) const {
        return ActivePremiums &&
               std::ranges::find(*ActivePremiums, static_cast<std::int32_t>(type)) != ActivePremiums->end();
    }
    bool Exp() const { return Has(PremiumType::Exp); }
    bool Gold() const { return Has(PremiumType::Gold); }
    bool Attack() const { return Has(PremiumType::Attack); }
    bool Armor() const { return Has(PremiumType::Armor); }
    bool MissileReload() const { return Has(PremiumType::MissileReload); }
    bool EnergyRecover() const { return Has(PremiumType::EnergyRecover); }
    bool DamageReduce() const { return Has(PremiumType::DamageReduce); }
};

} // namespace Zarn
