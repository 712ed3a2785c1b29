#include "services/relay/plugin/fight_chars.h"

#include "game/battle/net/missile_property.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace Zarn::Services {
namespace {

using Meeting = FightChars::Meeting;

constexpr std::string_view kPerEnemy = "T_45";

/// The conditions that compare one reading of the plane's flight with a range, both ends included.
enum class Reading { Speed, Energy, Height };
struct RangeCondition {
    std::string_view id;
    Reading reading;
    float min;
    float max;
};
constexpr RangeCondition kRanges[] = {
    {"T_21", Reading::Speed, 0.1f, 100.0f},       {"T_22", Reading::Speed, 100.0f, 240.0f},
    {"T_23", Reading::Speed, 240.0f, 2400.0f},    {"T_24", Reading::Energy, 0.1f, 5.0f},
    {"T_31", Reading::Height, -600.0f, 400.0f},   {"T_32", Reading::Height, -600.0f, 800.0f},
    {"T_33", Reading::Height, 800.0f, 3000.0f},   {"T_34", Reading::Height, 3000.0f, 30000.0f},
    {"T_35", Reading::Height, 1200.0f, 12000.0f},
};

/// The rings of enemies around the plane, measured flat (height left out), both ends excluded.
struct RingCondition {
    std::string_view id;
    float min;
    float max;
};
constexpr RingCondition kRings[] = {
    {"T_41", 0.0f, 600.0f}, {"T_42", 600.0f, 1600.0f}, {"T_43", 1000.0f, 1600.0f}, {"T_45", 0.0f, 2000.0f}};
constexpr float kNoEnemyWithin = 1600.0f;

/// The conditions the room has no way to judge: hits from the ground and locks on ground targets
/// (a versus battle has no ground units), a missile's lock on the plane, and the one never met.
constexpr std::string_view kNeverHold[] = {"T_51", "T_52", "T_54", "T_81"};
constexpr std::string_view kAlwaysHolds = "T_53";
/// "T_6n": the plane carries missile n.
constexpr std::string_view kMissilePrefix = "T_6";

/// The height cut down to whole tens, as the characters read it.
float Height(float y) {
    const auto h = static_cast<std::int32_t>(std::nearbyint(y));
    const std::int32_t r = h % 10;
    return static_cast<float>(h - r + (r < 0 ? 10 : 0));
}

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float Apart(const engine::Vector3& a, const engine::Vector3& b) {
    const float dy = a.y - b.y;
    return std::sqrt(Flat(a, b) + dy * dy);
}

bool Flying(const BattleUnit& unit) {
    return unit.IsAlive() && unit.flight.known;
}

/// Enemies whose flat distance lies strictly between the two.
std::int32_t EnemiesBetween(const BattleUnit& unit, const std::vector<BattleUnit>& units, float min, float max) {
    std::int32_t count = 0;
    for (const BattleUnit& other : units) {
        if (other.camp == unit.camp || !Flying(other))
            continue;
        const float d = Flat(unit.flight.position, other.flight.position);
        count += d > min * min && d < max * max ? 1 : 0;
    }
    return count;
}

/// The missile the plane carries now: its bought one, or the free one once that is used up.
std::string MissileName(const BattleUnit& unit) {
    const auto& records = unit.loadout.records;
    const auto& missile = unit.missilesEmpty && records.freeMissile ? records.freeMissile : records.missile;
    return missile ? missile->WeaponName : std::string();
}

void TimeRunsOut(PilotChar& character, std::int32_t now) {
    if (character.active && character.seconds != 0 && character.endTime - now < 1)
        character.Stop();
}

/// One character's step: its effect starts, restarts, runs on or ends.
void Step(PilotChar& character, const std::optional<Meeting>& meeting, std::int32_t now) {
    if (!meeting) {
        TimeRunsOut(character, now);
        return;
    }
    if (meeting->met) {
        const bool restartsWhileMet =
            character.dispType == static_cast<std::int32_t>(PlaneCharDispType::TriggerEndByTime) &&
            character.seconds != 0;
        if (character.active && !restartsWhileMet && character.meetCnt == meeting->count)
            TimeRunsOut(character, now);
        else
            character.Start(now, meeting->count);
        return;
    }
    if (character.seconds != 0)
        TimeRunsOut(character, now);
    else
        character.Stop();
}

std::string TypeOf(const PilotChar& character) {
    return character.id.substr(0, 7);
}

/// The team's characters as this plane has them: of each kind the strongest within its area, and
/// its own ones that a teammate's outshines, off.
std::vector<BattleUnit::SharedChar> TeamChars(const BattleUnit& unit, const std::vector<BattleUnit>& units) {
    std::map<std::string, BattleUnit::SharedChar> acting;
    std::map<std::string, BattleUnit::SharedChar> outshone;
    for (const BattleUnit& giver : units) {
        const bool own = &giver == &unit;
        if (giver.camp != unit.camp || (!own && !(Flying(giver) && Flying(unit))))
            continue;
        for (const PilotChar& character : giver.loadout.planeChars) {
            if (!character.ForTeam() || !character.active)
                continue;
            if (!own && Apart(giver.flight.position, unit.flight.position) > character.area)
                continue;
            const std::string type = TypeOf(character);
            BattleUnit::SharedChar shared{character, giver.hashCode, false};
            const auto held = acting.find(type);
            if (held == acting.end()) {
                acting.emplace(type, std::move(shared));
            } else if (character.add > held->second.character.add) {
                if (held->second.giver == unit.hashCode)
                    outshone[type] = BattleUnit::SharedChar{held->second.character, unit.hashCode, true};
                held->second = std::move(shared);
            } else if (own) {
                outshone[type] = BattleUnit::SharedChar{character, unit.hashCode, true};
            }
        }
    }
    std::vector<BattleUnit::SharedChar> list;
    for (auto& [type, shared] : acting)
        list.push_back(std::move(shared));
    for (auto& [type, shared] : outshone)
        list.push_back(std::move(shared));
    return list;
}

bool SameList(const std::vector<BattleUnit::SharedChar>& a, const std::vector<BattleUnit::SharedChar>& b) {
    const auto key = [](const BattleUnit::SharedChar& s) {
        return std::tie(s.character.id, s.character.active, s.character.endTime, s.character.meetCnt, s.giver,
                        s.disabled);
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (key(a[i]) != key(b[i]))
            return false;
    return true;
}

void Add(PlaneAttrValues& values, const PilotChar& character, bool fromTeam) {
    if (!character.active)
        return;
    const float times = character.conId == kPerEnemy ? static_cast<float>(character.meetCnt) : 1.0f;
    for (auto [type, value] : character.affecteds) {
        // What a character gives to teammates arrives as what the plane receives.
        if (fromTeam && type == PlaneAttrType::TeammateMTraceAbilityAddScale)
            type = PlaneAttrType::MTraceAbilityAddScaleByTeammate;
        else if (fromTeam && type == PlaneAttrType::TeammateCPrecisionAddScale)
            type = PlaneAttrType::CPrecisionAddScaleByTeammate;
        values[type] += value * times;
    }
}

} // namespace

std::optional<Meeting> FightChars::Meets(std::string_view conId, const BattleUnit& unit,
                                         const std::vector<BattleUnit>& units) {
    const BattleUnit::Flight& flight = unit.flight;
    for (const RangeCondition& range : kRanges) {
        if (range.id != conId)
            continue;
        if (!flight.known)
            return Meeting{};
        const float value = range.reading == Reading::Speed    ? flight.speed
                            : range.reading == Reading::Energy ? flight.energy
                                                               : Height(flight.position.y);
        return Meeting{range.min <= value && value <= range.max, 0};
    }
    for (const RingCondition& ring : kRings) {
        if (ring.id != conId)
            continue;
        const std::int32_t count = flight.known ? EnemiesBetween(unit, units, ring.min, ring.max) : 0;
        return Meeting{count > 0, count};
    }
    if (conId == "T_44")
        return Meeting{flight.known && EnemiesBetween(unit, units, 0.0f, kNoEnemyWithin) == 0, 0};
    if (conId == "T_25") {
        // The nose above the horizon: less than a right angle from straight up.
        return Meeting{flight.known && flight.forward.y > 0.0f, 0};
    }
    if (conId == kAlwaysHolds)
        return Meeting{true, 0};
    for (std::string_view never : kNeverHold)
        if (never == conId)
            return Meeting{};
    if (conId.size() == kMissilePrefix.size() + 1 && conId.starts_with(kMissilePrefix) && conId.back() >= '1' &&
        conId.back() <= '5')
        return Meeting{MissileName(unit) == "M" + std::string(1, conId.back()), 0};
    return std::nullopt;
}

FightChars::Changes FightChars::Update(std::vector<BattleUnit>& units, std::int32_t now) {
    Changes changes;
    std::vector<bool> stepped(units.size(), false);
    // A dead plane's effects keep their state until it is born again.
    for (std::size_t i = 0; i < units.size(); ++i) {
        BattleUnit& unit = units[i];
        if (!unit.IsAlive())
            continue;
        for (PilotChar& character : unit.loadout.planeChars) {
            // A timer restarted within the same second shows no change.
            const auto before = std::tuple(character.active, character.endTime, character.meetCnt);
            Step(character, Meets(character.conId, unit, units), now);
            stepped[i] = stepped[i] || before != std::tuple(character.active, character.endTime, character.meetCnt);
        }
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        BattleUnit& unit = units[i];
        if (!unit.loadout.build)
            continue;
        std::vector<BattleUnit::SharedChar> team = TeamChars(unit, units);
        const bool teamChanged = !SameList(team, unit.teamChars);
        unit.teamChars = std::move(team);
        if (stepped[i] || teamChanged) {
            unit.charsChanged = true;
            changes.lists.push_back(unit.hashCode);
        }
        PlaneAttrValues additions = Additions(unit);
        if (additions != unit.additions) {
            unit.additions = std::move(additions);
            changes.additions.push_back(unit.hashCode);
        }
    }
    return changes;
}

PlaneAttrValues FightChars::Additions(const BattleUnit& unit) {
    PlaneAttrValues values;
    for (const BattleUnit::SharedChar& shared : unit.teamChars)
        if (!shared.disabled)
            Add(values, shared.character, true);
    for (const PilotChar& character : unit.loadout.planeChars)
        Add(values, character, false);
    return values;
}

} // namespace Zarn::Services
