/*
 * Builds the tables and delta records that tell clients about a plane. DataTable and Changes share
 * two pieces of state: both advance `sequence` and both overwrite `sent`, the baseline for the
 * next delta. A result that is built but not sent therefore leaves its changes out of later
 * deltas. The change flags are consumed by DataTable alone, and JoinTable runs through it, adding
 * what a client needs to create the plane.
 */
#include "services/relay/plugin/battle_unit.h"

#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_key.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace Zarn::Services {

using engine::Value;

engine::ByteDict BattleUnit::DataTable(bool withCoord) {
    engine::ByteDict table;
    table.Set(CloudMsgKey::HashCode, Value(hashCode));
    // Incremented before use, so a fresh unit's first update carries 1.
    table.Set(CloudMsgKey::Sequence, Value(++sequence));
    table.Set(CloudMsgKey::Hp, Value(hp));
    table.Set(CloudMsgKey::LifeCount, Value(lives));
    table.Set(CloudMsgKey::DieCount, Value(deaths));
    table.Set(CloudMsgKey::KillCount, Value(kills));
    table.Set(CloudMsgKey::Score, Value(score));
    if (withCoord)
        table.Set(CloudMsgKey::Coord, Value(std::make_shared<Coord>(coord)));
    if (charsChanged)
        table.Set(CloudMsgKey::PlayerPlaneChar, Value(PlaneCharsJson()));
    // Cleared once the list is in the table. Changes carries no characters, so the flag waits
    // through any number of delta records for the next table.
    charsChanged = false;
    if (recordsChanged)
        SetRemadeRecords(table);
    recordsChanged = false;
    // Moves the baseline, so the next Changes marks only what departs from this table.
    sent = Sent{hp, lives, deaths, kills, score};
    return table;
}

std::shared_ptr<ChangedUnitData> BattleUnit::Changes() {
    auto record = std::make_shared<ChangedUnitData>();
    record->SetHashCode(hashCode);
    record->SetSequence(++sequence);
    // The known values first, unmarked: the setters then mark only what differs from them.
    record->Put(CloudMsgKey::Hp, Value(sent.hp));
    record->Put(CloudMsgKey::LifeCount, Value(sent.lives));
    record->Put(CloudMsgKey::DieCount, Value(sent.deaths));
    record->Put(CloudMsgKey::KillCount, Value(sent.kills));
    record->Put(CloudMsgKey::Score, Value(sent.score));
    // With 100 hit points last sent and 70 now, Hp is marked; a kill count still equal to the one
    // sent stays unmarked.
    record->SetHP(hp);
    record->SetLifeCount(lives);
    record->SetDieCount(deaths);
    record->SetKillCount(kills);
    record->SetScore(score);
    sent = Sent{hp, lives, deaths, kills, score};
    return record;
}

namespace {

// The condition whose effect counts once per enemy that meets it.
constexpr std::string_view kPerEnemy = "T_45";

Value CharEntry(const PilotChar& character, std::uint8_t plane, bool disabled) {
    Value entry = Value::NewDict();
    const auto dic = entry.AsDict();
    dic->Set("id", character.id);
    dic->Set("add", character.add);
    dic->Set("add2", character.add2);
    dic->Set("et", character.endTime);
    // True for an effect without a time limit. Start leaves endTime alone for those, so "et" means
    // nothing then.
    dic->Set("it", character.seconds == 0);
    dic->Set("phc", static_cast<std::int32_t>(plane));
    dic->Set("at", character.active);
    // "dis" is written only when true, and "mcnt" only for a per-enemy effect that is on and not
    // outshone.
    if (disabled)
        dic->Set("dis", true);
    else if (character.active && character.conId == kPerEnemy)
        dic->Set("mcnt", character.meetCnt);
    return entry;
}

} // namespace

// The plane's own team characters are skipped in the first loop because they arrive through
// teamChars with this plane as giver; listing them in both would duplicate them. teamChars is
// filled by FightChars::Update from active characters, so an own team character that is off does
// not appear.
std::string BattleUnit::PlaneCharsJson() const {
    // The own characters in slot order, then those acting on teammates as this plane has them.
    Value list = Value::NewList();
    for (const PilotChar& character : loadout.planeChars)
        if (!character.ForTeam())
            list.AsList()->Add(CharEntry(character, hashCode, false));
    for (const SharedChar& shared : teamChars)
        list.AsList()->Add(CharEntry(shared.character, shared.giver, shared.disabled));
    return engine::Json::Write(list);
}

void BattleUnit::SetRemadeRecords(engine::ByteDict& table) const {
    const PropertyCfg::PlaneRecords& records = loadout.records;
    if (records.plane)
        table.Set(CloudMsgKey::UnitProperty, Value(records.plane));
    // A weapon's record carries its rounds: a remade one carries those still left, and none goes
    // out for a bought weapon used up, since the plane flies its free one then.
    if (records.cannon && !cannonEmpty) {
        // The loadout shares this record by pointer, so the count is lowered on a copy. With 200
        // rounds and 50 fired the copy says 150; lowering the original would subtract the same 50
        // again at the next send.
        auto cannon = std::make_shared<CannonProperty>(*records.cannon);
        // Held at 0 in case more rounds were fired than the record carries.
        cannon->Count = std::max(cannon->Count - cannonFired, 0);
        table.Set(CloudMsgKey::CannonProperty, Value(cannon));
    }
    if (records.missile && !missilesEmpty) {
        auto missile = std::make_shared<MissileProperty>(*records.missile);
        missile->Count = std::max(missile->Count - missilesFired, 0);
        table.Set(CloudMsgKey::MissileProperty, Value(missile));
    }
}

engine::ByteDict BattleUnit::JoinTable() {
    // A joining client builds the plane with its characters.
    charsChanged = true;
    // A join also takes a sequence number and renews `sent`.
    engine::ByteDict table = DataTable(true);
    table.Set(CloudMsgKey::Camp, Value(static_cast<std::uint8_t>(camp)));
    table.Set(CloudMsgKey::RoomUnitType, Value(static_cast<std::uint8_t>(kind)));
    table.Set(CloudMsgKey::TotalLifeCount, Value(totalLives));
    // A copy, so later changes to the unit's properties do not reach into this table.
    table.Set(CloudMsgKey::ActorProperties, Value(std::make_shared<engine::ByteDict>(actorProperties)));
    table.Set(CloudMsgKey::UnitCode, Value(loadout.planeCode));
    table.Set(CloudMsgKey::NickName, Value(loadout.nickName));
    table.Set(CloudMsgKey::Position, Value(coord.Position));
    table.Set(CloudMsgKey::Rotation, Value(coord.Angle));
    // The kind is tested before IsComputer, so a wave plane with an empty client id is still
    // Planes; a computer's seat becomes RobotPlanes and a human's falls through to Planes.
    const SpecificType specific = kind == RoomUnitType::BossPlane  ? SpecificType::BossPlanes
                                  : kind == RoomUnitType::NPCPlane ? SpecificType::Planes
                                  : IsComputer()                   ? SpecificType::RobotPlanes
                                                                   : SpecificType::Planes;
    table.Set(CloudMsgKey::SpecificType, Value(static_cast<std::uint8_t>(specific)));
    table.Set(CloudMsgKey::UnitFlag, Value(std::int32_t{0}));
    if (IsComputer())
        table.Set(CloudMsgKey::AIId, Value(loadout.aiId));
    const PropertyCfg::PlaneRecords& records = loadout.records;
    if (records.plane)
        table.Set(CloudMsgKey::UnitProperty, Value(records.plane));
    if (records.cannon)
        table.Set(CloudMsgKey::CannonProperty, Value(records.cannon));
    if (records.missile)
        table.Set(CloudMsgKey::MissileProperty, Value(records.missile));
    // The free weapons go out only with this table; SetRemadeRecords leaves them out.
    if (records.freeCannon)
        table.Set(CloudMsgKey::FreeCannonProperty, Value(records.freeCannon));
    if (records.freeMissile)
        table.Set(CloudMsgKey::FreeMissileProperty, Value(records.freeMissile));
    return table;
}

} // namespace Zarn::Services
