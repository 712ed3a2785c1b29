/*
 * Sorts each report by its dynamic type into one of three sets, whose key decides what counts as
 * the same hit; the insertion is itself the test, so asking about a hit also records it.
 */
#include "services/relay/plugin/damage_ledger.h"

#include "game/battle/net/damage_data.h"

namespace Zarn::Services {

bool DamageLedger::First(const DamageData& data) {
    if (const auto* missile = dynamic_cast<const MissileDamageData*>(&data))
        return _missiles.emplace(data.AttackerHashCode, missile->FireId).second;
    if (dynamic_cast<const TerrainDamageData*>(&data) != nullptr)
        return _crashes.emplace(data.HashCode, data.DieCount).second;
    if (const auto* cannon = dynamic_cast<const CannonDamageData*>(&data))
        return _cannon.emplace(data.HashCode, data.AttackerHashCode, cannon->FireId, data.ClientTime, data.DieCount)
            .second;
    // Damage of any other type is never counted.
    return false;
}

void DamageLedger::Clear() {
    _missiles.clear();
    _crashes.clear();
    _cannon.clear();
}

} // namespace Zarn::Services
