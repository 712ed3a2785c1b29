#pragma once

#include "services/relay/plugin/battle_rules.h"
#include "services/relay/plugin/battle_unit.h"
#include "services/relay/plugin/damage_ledger.h"

#include "game/battle/net/damage_data.h"
#include "game/battle/net/fire_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// The battle's planes and what happens to them: hits, kills, revivals and the camps' score. It
/// believes a hit only from whoever flies one of the two planes (the owner, or the master client
/// for a computer pilot), only on the life it names, and only once however many report it.
class BattleReferee {
public:
    /// What one reported hit came to.
    struct Hit {
        bool counted = false;
        bool deadly = false;
        BroadcastDamageData broadcast;
        /// The planes whose values changed: the one hit, and its killer.
        std::vector<std::uint8_t> changed;
    };

    explicit BattleReferee(const BattleRules& rules) : _rules(rules) {}

    /// Puts the planes in the air at their births, with full hit points and every life.
    void Seat(std::vector<BattleUnit> units);
    /// Puts one more plane in the air during the battle, at its birth with full hit points and
    /// the rules' lives.
    void Add(BattleUnit unit);
    /// Back to the start for another battle of the same planes.
    void Restart();

    std::vector<BattleUnit>& Units() { return _units; }
    BattleUnit* Unit(std::uint8_t hashCode);
    BattleUnit* UnitOf(const std::string& clientId);

    /// Whether the sender flies that plane: its owner, or the master client for a computer pilot.
    bool Flies(std::uint8_t hashCode, const std::string& sender, bool senderIsMaster);
    /// Counts a shot of a plane's bought weapon. The kind of weapon (`WeaponType`: 0 cannon,
    /// 1 missile) when that shot used up the plane's rounds of it, once; nothing otherwise.
    std::optional<std::uint8_t> CannonFire(const CannonFireData& fire);
    std::optional<std::uint8_t> MissileFire(const MissileFireData& fire);

    /// `sender` is the reporter's client id; `senderIsMaster` whether it flies the computers.
    Hit ApplyDamage(const DamageData& data, const std::string& sender, bool senderIsMaster, std::int64_t nowMs);
    /// The planes born again by now.
    std::vector<std::uint8_t> Revive(std::int64_t nowMs);

    std::int32_t RedScore() const { return _redScore; }
    std::int32_t BlueScore() const { return _blueScore; }
    CampStanding Standing() const;

private:
    bool Flies(const BattleUnit& unit, const std::string& sender, bool senderIsMaster) const;
    void Kill(BattleUnit& unit, BattleUnit* killer, std::int64_t nowMs, Hit& hit);

    const BattleRules& _rules;
    std::vector<BattleUnit> _units;
    DamageLedger _ledger;
    std::int32_t _redScore = 0;
    std::int32_t _blueScore = 0;
};

} // namespace Zarn::Services
