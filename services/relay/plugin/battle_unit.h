#pragma once

#include "services/relay/plugin/pilot_loadout.h"

#include "engine/base/ordered_dict.h"
#include "game/battle/modes/camp.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/data/coord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChangedUnitData;
}

namespace Zarn::Services {

/// One plane of a refereed battle with the values the room decides: hit points, lives, kills,
/// deaths and score, and where it was last born. A human's plane belongs to a client id; a
/// computer pilot's seat belongs to nobody and is flown by the master client.
///
/// Every change that goes out carries the next sequence number, so a client drops an update that
/// arrives after a newer one.
struct BattleUnit {
    std::uint8_t hashCode = 0;
    Camp camp = Camp::Null;
    /// Empty for a computer pilot.
    std::string clientId;
    /// A seat of the battle (a player's or a computer's stand-in for one), or a plane of the
    /// room's own waves: a computer plane or the officer himself.
    RoomUnitType kind = RoomUnitType::Player;
    /// The seat's properties as the players see them (client id, camp, hash code, nickname...).
    engine::ByteDict actorProperties;
    PilotLoadout loadout;

    std::uint8_t totalLives = 0;
    std::uint8_t lives = 0;
    float hp = 0.0f;
    std::uint8_t kills = 0;
    std::uint8_t deaths = 0;
    std::int32_t score = 0;
    /// Damage this plane dealt to the other camp this battle.
    float damageDealt = 0.0f;
    std::int16_t sequence = 0;
    Coord coord;
    /// Where the seat is born, at the start and at each revival.
    Coord birth;
    /// Rounds of the bought cannon and missiles fired this battle (the free ones are not counted),
    /// and whether the pilot has been told that one ran out.
    std::int32_t cannonFired = 0;
    std::int32_t missilesFired = 0;
    bool cannonEmpty = false;
    bool missilesEmpty = false;
    /// The characters changed since the clients were last sent them, and the battle values with
    /// them.
    bool charsChanged = false;
    bool recordsChanged = false;
    /// The plane's flight as its owner last sent it.
    struct Flight {
        bool known = false;
        engine::Vector3 position;
        engine::Vector3 forward;
        float speed = 0.0f;
        float energy = 0.0f;
    } flight;
    /// A character of a teammate (or the plane's own) that acts on teammates, as this plane lists it:
    /// acting on it, or its own one outshone by a teammate's and so off.
    struct SharedChar {
        PilotChar character;
        std::uint8_t giver = 0;
        bool disabled = false;
    };
    std::vector<SharedChar> teamChars;
    /// The additions the battle values were last made with.
    PlaneAttrValues additions;
    /// The room clock at which a dead plane is born again; 0 while it flies or has no life left.
    std::int64_t reviveAtMs = 0;
    /// The values the clients were last sent, against which a delta record marks what changed.
    struct Sent {
        float hp = 0.0f;
        std::uint8_t lives = 0;
        std::uint8_t deaths = 0;
        std::uint8_t kills = 0;
        std::int32_t score = 0;
    } sent;

    bool IsComputer() const { return clientId.empty(); }
    bool IsAlive() const { return hp > 0.0f; }

    /// The whole unit data table that a joining client builds the plane from.
    engine::ByteDict JoinTable();
    /// The room's values of the plane, with the next sequence number; with the birth coordinate
    /// when the plane was just born, and with the characters when they changed.
    engine::ByteDict DataTable(bool withCoord);
    /// What changed since the clients were last sent the unit's values, with the next sequence
    /// number: the delta record of a hit.
    std::shared_ptr<ChangedUnitData> Changes();
    /// The plane's characters as the clients load them: a JSON list of one object per character.
    std::string PlaneCharsJson() const;
    /// The plane's and its weapons' battle values made again in the fight; a weapon's with the
    /// rounds still left.
    void SetRemadeRecords(engine::ByteDict& table) const;
};

} // namespace Zarn::Services
