/*
 * Keeps the count of one battle: hit points, lives, kills, rounds fired and the camps' scores.
 * Seat or Add must place the units before a report can count. ApplyDamage drops the reports it
 * does not believe and calls Kill when the hit points run out; Kill sets the time from which
 * Revive brings the plane back. The clock is the caller's, in milliseconds, and planes return only
 * when Revive is called.
 */
#include "services/relay/plugin/battle_referee.h"

#include <algorithm>
#include <cmath>

namespace Zarn::Services {

void BattleReferee::Seat(std::vector<BattleUnit> units) {
    _units = std::move(units);
    Restart();
}

// Leaves the scores, the ledger and the other units alone, unlike Seat, so a unit can join a
// battle under way. Adding may move the stored units, so pointers from Unit or UnitOf must not be
// kept across it.
void BattleReferee::Add(BattleUnit unit) {
    unit.totalLives = unit.lives = _rules.Lives();
    unit.hp = unit.loadout.MaxHp();
    unit.coord = unit.birth;
    _units.push_back(std::move(unit));
}

void BattleReferee::Restart() {
    _ledger.Clear();
    _redScore = _blueScore = 0;
    for (BattleUnit& unit : _units) {
        unit.totalLives = unit.lives = _rules.Lives();
        unit.hp = unit.loadout.MaxHp();
        unit.kills = unit.deaths = 0;
        unit.score = 0;
        unit.damageDealt = 0.0f;
        unit.coord = unit.birth;
        unit.reviveAtMs = 0;
        unit.cannonFired = unit.missilesFired = 0;
        unit.cannonEmpty = unit.missilesEmpty = false;
    }
}

BattleUnit* BattleReferee::Unit(std::uint8_t hashCode) {
    const auto found = std::ranges::find(_units, hashCode, &BattleUnit::hashCode);
    // Hash code 0 names no unit; the damage broadcast uses it for a hit without an attacker.
    return hashCode == 0 || found == _units.end() ? nullptr : &*found;
}

BattleUnit* BattleReferee::UnitOf(const std::string& clientId) {
    const auto found = std::ranges::find(_units, clientId, &BattleUnit::clientId);
    return clientId.empty() || found == _units.end() ? nullptr : &*found;
}

// A computer's plane is spoken for by the room's master, a player's plane only by that player.
bool BattleReferee::Flies(const BattleUnit& unit, const std::string& sender, bool senderIsMaster) const {
    return unit.IsComputer() ? senderIsMaster : unit.clientId == sender;
}

bool BattleReferee::Flies(std::uint8_t hashCode, const std::string& sender, bool senderIsMaster) {
    const BattleUnit* unit = Unit(hashCode);
    return unit != nullptr && Flies(*unit, sender, senderIsMaster);
}

// The cannon's rounds are counted at the trigger's release, which says how many were used.
std::optional<std::uint8_t> BattleReferee::CannonFire(const CannonFireData& fire) {
    BattleUnit* unit = Unit(fire.HashCode);
    const auto& cannon = unit ? unit->loadout.records.cannon : nullptr;
    // Only a weapon that can run dry is counted: without a freeCannon record the pilot already
    // flies the free one.
    if (!cannon || !unit->loadout.records.freeCannon || fire.WeaponId != cannon->WeaponId ||
        fire.IsCannonPressed != 0 || fire.ConsumeCount <= 0)
        return std::nullopt;
    unit->cannonFired += fire.ConsumeCount;
    // Answers once, at the release that reaches the count: with 200 rounds, releases of 120 and 90
    // make 210 and the second one answers. The 0 means the cannon; MissileFire answers 1.
    if (unit->cannonEmpty || unit->cannonFired < cannon->Count)
        return std::nullopt;
    unit->cannonEmpty = true;
    return std::uint8_t{0};
}

std::optional<std::uint8_t> BattleReferee::MissileFire(const MissileFireData& fire) {
    BattleUnit* unit = Unit(fire.HashCode);
    const auto& missile = unit ? unit->loadout.records.missile : nullptr;
    if (!missile || !unit->loadout.records.freeMissile || fire.WeaponId != missile->WeaponId)
        return std::nullopt;
    ++unit->missilesFired;
    if (unit->missilesEmpty || unit->missilesFired < missile->Count)
        return std::nullopt;
    unit->missilesEmpty = true;
    return std::uint8_t{1};
}

BattleReferee::Hit BattleReferee::ApplyDamage(const DamageData& data, const std::string& sender, bool senderIsMaster,
                                              std::int64_t nowMs) {
    Hit hit;
    BattleUnit* unit = Unit(data.HashCode);
    // DieCount must match the deaths so far, so a late report about an earlier life cannot hurt
    // the revived plane. NaN needs its own test because it is not below zero and would spread into
    // the hit points.
    if (unit == nullptr || !unit->IsAlive() || data.DieCount != unit->deaths || std::isnan(data.Damage) ||
        data.Damage < 0.0f)
        return hit;
    const bool crash = dynamic_cast<const TerrainDamageData*>(&data) != nullptr;
    const bool cannon = dynamic_cast<const CannonDamageData*>(&data) != nullptr;
    BattleUnit* attacker = crash ? nullptr : Unit(data.AttackerHashCode);
    if (crash) {
        // Only the plane's own pilot knows it hit the ground.
        if (!Flies(*unit, sender, senderIsMaster))
            return hit;
    } else {
        if (attacker == nullptr || attacker->camp == unit->camp)
            return hit;
        // A cannon's hits come from its shooter; a missile strike from either side of it.
        const bool believed = cannon ? Flies(*attacker, sender, senderIsMaster)
                                     : Flies(*attacker, sender, senderIsMaster) || Flies(*unit, sender, senderIsMaster);
        if (!believed)
            return hit;
    }
    // Asked last, so a report refused above never reaches the ledger.
    if (!_ledger.First(data))
        return hit;
    // Cut to what is left: 300 damage on 120 hit points counts, and is broadcast, as 120.
    const float damage = std::min(data.Damage, unit->hp);
    unit->hp -= damage;
    if (attacker != nullptr)
        attacker->damageDealt += damage;
    hit.counted = true;
    hit.changed.push_back(unit->hashCode);
    hit.broadcast.HashCode = unit->hashCode;
    hit.broadcast.DamageSource = data.DamageSource;
    hit.broadcast.AttackHashCode = attacker ? attacker->hashCode : 0;
    hit.broadcast.CritMultiplier = data.CritMultiplier;
    hit.broadcast.Damage = damage;
    if (unit->hp <= 0.0f) {
        unit->hp = 0.0f;
        hit.deadly = true;
        hit.broadcast.Deadly = 1;
        Kill(*unit, attacker, nowMs, hit);
    }
    return hit;
}

void BattleReferee::Kill(BattleUnit& unit, BattleUnit* killer, std::int64_t nowMs, Hit& hit) {
    // Held at 255, since one more would wrap the byte to 0.
    unit.deaths = static_cast<std::uint8_t>(std::min(unit.deaths + 1, 255));
    if (unit.lives > 0)
        --unit.lives;
    // 0 means that no return is due. After the last life it stays 0, and Standing stops counting
    // the plane.
    unit.reviveAtMs = unit.lives > 0 ? nowMs + _rules.ReviveDelayMs() : 0;
    if (killer != nullptr) {
        killer->kills = static_cast<std::uint8_t>(std::min(killer->kills + 1, 255));
        killer->score += _rules.KillScore();
        hit.changed.push_back(killer->hashCode);
    }
    // A plane lost to the ground counts for the other camp as much as one shot down.
    (unit.camp == Camp::Red ? _blueScore : _redScore) += 1;
}

std::vector<std::uint8_t> BattleReferee::Revive(std::int64_t nowMs) {
    std::vector<std::uint8_t> born;
    for (BattleUnit& unit : _units) {
        // Clearing the time below makes each plane come back once per death. Rounds fired are not
        // reset, so a spent weapon stays spent in the next life.
        if (unit.reviveAtMs == 0 || unit.reviveAtMs > nowMs)
            continue;
        unit.reviveAtMs = 0;
        unit.hp = unit.loadout.MaxHp();
        unit.coord = unit.birth;
        born.push_back(unit.hashCode);
    }
    return born;
}

CampStanding BattleReferee::Standing() const {
    CampStanding standing;
    standing.redScore = _redScore;
    standing.blueScore = _blueScore;
    // A plane waiting to return still counts, so a camp whose planes are all down for the moment
    // is not yet out.
    const auto flying = [this](Camp camp) {
        return std::ranges::any_of(_units, [camp](const BattleUnit& unit) {
            return unit.camp == camp && (unit.IsAlive() || unit.reviveAtMs != 0);
        });
    };
    standing.redFlying = flying(Camp::Red);
    standing.blueFlying = flying(Camp::Blue);
    return standing;
}

} // namespace Zarn::Services
