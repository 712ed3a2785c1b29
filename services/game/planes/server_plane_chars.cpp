/*
 * Holds a player's plane characters as one object, read from the profile on construction, changed
 * in memory and saved by Write. Under each plane code lies a list of slot records, and beside
 * those lie two maps, one for results waiting to be taken and one counting developments. Changing
 * methods take out the nested part, alter it and put it back level by level, and nothing is kept
 * until Write runs. The static helpers build and read single records, with defaults for missing or
 * malformed fields.
 */
#include "services/game/planes/server_plane_chars.h"

#include "services/game/profile_json.h"

#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"
#include "game/planes/progression/tech_profile.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr const char* kKey = "OwnerPlaneCharacter";
// These two keys share the root object with the plane codes, so no plane may have either of them
// as its code.
constexpr const char* kPending = "tmpValue";
constexpr const char* kCounts = "devCnt";
// The id of a slot that is active but holds no character.
constexpr const char* kNone = "0";

// Gives an empty dictionary for a missing key or a value of another type, so lookups can be nested
// without a check at each level.
engine::ValueDict DictOf(const engine::ValueDict& parent, const std::string& key) {
    const engine::Value* value = parent.Find(key);
    const auto dict = value != nullptr ? value->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

engine::ValueList ListOf(const engine::ValueDict& parent, const std::string& key) {
    const engine::Value* value = parent.Find(key);
    const auto list = value != nullptr ? value->AsList() : nullptr;
    return list ? *list : engine::ValueList();
}

// Moves a dictionary into the shared pointer that a value holds it by, ready to be set in its
// parent.
engine::Value Wrap(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}
engine::Value Wrap(engine::ValueList list) {
    return engine::Value(std::make_shared<engine::ValueList>(std::move(list)));
}

} // namespace

ServerPlaneChars::ServerPlaneChars(const PlayerRecord& player) : _root(ProfileJson::ReadObject(player.profile, kKey)) {}

std::int32_t ServerPlaneChars::ActiveSlots(const std::string& planeCode) const {
    // Slots are added in order from 0, so the count is also the number of the next slot to
    // activate: a count of 2 means slots 0 and 1 are active and 2 is next. An unknown plane has 0.
    return static_cast<std::int32_t>(ListOf(_root, planeCode).Count());
}

engine::ValueDict ServerPlaneChars::Slot(const std::string& planeCode, std::int32_t slot) const {
    const engine::ValueList slots = ListOf(_root, planeCode);
    // The negative test comes first because the cast would turn -1 into a huge index. Callers also
    // rely on this failure to refuse a slot that is not active.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.Count())
        Fail(GameCode::kDataError, "character slot " + std::to_string(slot) + " of " + planeCode + " is not active");
    const auto record = slots[static_cast<std::size_t>(slot)].AsDict();
    // An entry that is no dictionary gives an empty record, which the helpers read as no
    // character, level 1 and unlocked.
    return record ? *record : engine::ValueDict();
}

// Does not test the range itself: the slot must be active, which callers make sure of by calling
// Slot first.
void ServerPlaneChars::SetSlot(const std::string& planeCode, std::int32_t slot, engine::ValueDict record) {
    engine::ValueList slots = ListOf(_root, planeCode);
    slots[static_cast<std::size_t>(slot)] = Wrap(std::move(record));
    _root.Set(planeCode, Wrap(std::move(slots)));
}

// The new record takes the next free number, so the caller has to check that this is the slot it
// means to activate.
void ServerPlaneChars::AddSlot(const std::string& planeCode, engine::ValueDict record) {
    engine::ValueList slots = ListOf(_root, planeCode);
    slots.Add(Wrap(std::move(record)));
    _root.Set(planeCode, Wrap(std::move(slots)));
}

engine::ValueDict ServerPlaneChars::Pending(const std::string& planeCode, std::int32_t slot) const {
    // Results lie under the plane code and then "t" with the slot number, such as "t2" for slot 2.
    // An empty dictionary means that none is waiting.
    return DictOf(DictOf(DictOf(_root, kPending), planeCode), "t" + std::to_string(slot));
}

// Replaces a result already waiting for the slot, so Development checks for one before it draws.
void ServerPlaneChars::SetPending(const std::string& planeCode, std::int32_t slot, engine::ValueDict result) {
    engine::ValueDict pending = DictOf(_root, kPending);
    engine::ValueDict plane = DictOf(pending, planeCode);
    plane.Set("t" + std::to_string(slot), Wrap(std::move(result)));
    // The copies go back from the inside out; leaving out a step would lose the change.
    pending.Set(planeCode, Wrap(std::move(plane)));
    _root.Set(kPending, Wrap(std::move(pending)));
}

void ServerPlaneChars::ClearPending(const std::string& planeCode, std::int32_t slot) {
    engine::ValueDict pending = DictOf(_root, kPending);
    engine::ValueDict plane = DictOf(pending, planeCode);
    plane.Remove("t" + std::to_string(slot));
    // A plane without pending results leaves the map, as the client's give-up looks for the plane.
    if (plane.Count() == 0)
        pending.Remove(planeCode);
    else
        pending.Set(planeCode, Wrap(std::move(plane)));
    _root.Set(kPending, Wrap(std::move(pending)));
}

// The count is separate from the waiting result, so taking or giving up a result does not lower
// it.
void ServerPlaneChars::CountDevelopment(const std::string& planeCode, std::int32_t slot) {
    engine::ValueDict counts = DictOf(_root, kCounts);
    engine::ValueDict plane = DictOf(counts, planeCode);
    const std::string name = "c" + std::to_string(slot);
    const engine::Value* count = plane.Find(name);
    // A missing or unreadable count is taken as 0, so the first development stores 1.
    plane.Set(name, (count != nullptr ? count->TryToInt32().value_or(0) : 0) + 1);
    counts.Set(planeCode, Wrap(std::move(plane)));
    _root.Set(kCounts, Wrap(std::move(counts)));
}

// Leaves out the slot being developed, so its present type may be drawn again. With three active
// slots and slot 2 excepted, the types of slots 0 and 1 are returned.
std::vector<std::string> ServerPlaneChars::HeldTypes(const std::string& planeCode, std::int32_t exceptSlot) const {
    std::vector<std::string> types;
    const engine::ValueList slots = ListOf(_root, planeCode);
    for (std::size_t i = 0; i < slots.Count(); ++i) {
        const auto record = slots[i].AsDict();
        // The null test has to come before IdOf, which needs a record; empty slots hold no type to
        // exclude.
        if (!record || static_cast<std::int32_t>(i) == exceptSlot || IdOf(*record) == kNone)
            continue;
        types.push_back(PlaneCharacterCfgData::GetTypeIdByFullTypeId(IdOf(*record)));
    }
    return types;
}

void ServerPlaneChars::Write(GameCall& call) {
    // Saves slots, waiting results and counts together, so one call covers several changes.
    ProfileJson::Write(call, kKey, _root);
}

engine::ValueDict ServerPlaneChars::Record(const std::string& id, std::int32_t level, bool locked) {
    engine::ValueDict record;
    record.Set("id", id);
    record.Set("lv", level);
    // The lock is stored as the number 1 or 0, which is the form LockedOf reads.
    record.Set("lk", locked ? 1 : 0);
    return record;
}

std::string ServerPlaneChars::IdOf(const engine::ValueDict& record) {
    const engine::Value* id = record.Find("id");
    // Only text counts as an id; a number stored there reads as no character.
    return id != nullptr && id->Is<std::string>() ? id->Get<std::string>() : std::string(kNone);
}

std::int32_t ServerPlaneChars::LevelOf(const engine::ValueDict& record) {
    const engine::Value* level = record.Find("lv");
    return level != nullptr ? level->TryToInt32().value_or(1) : 1;
}

bool ServerPlaneChars::LockedOf(const engine::ValueDict& record) {
    const engine::Value* locked = record.Find("lk");
    // Exactly 1 means locked. A missing field does not, which covers waiting results, as they
    // carry no lock.
    return locked != nullptr && locked->TryToInt32().value_or(0) == 1;
}

float ServerPlaneChars::TechProgress(const PlayerRecord& player, const std::string& planeCode) {
    TechProfile tech;
    const engine::Value* text = player.profile.Find("OwnerTechnology");
    // The profile has to be loaded before progress is worked out; a missing or non-text entry is
    // passed on as no value.
    tech.LoadProfile(text != nullptr && text->Is<std::string>() ? std::optional<std::string>(text->Get<std::string>())
                                                                : std::nullopt);
    return tech.CaclTechProgress(planeCode);
}

void ServerPlaneChars::ActivateExclusiveSlotIfReached(GameCall& call, const std::string& planeCode) {
    ServerPlaneChars chars(call.Player());
    // An existing slot ends the call before the technology is read, so calling this again never
    // adds a second slot 0.
    if (chars.ActiveSlots(planeCode) > 0 ||
        TechProgress(call.Player(), planeCode) <
            CfgDataCollection::GetMiscCfgData()->UnlockCharRequireTechProgressSloat0())
        return;
    const auto own = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>()->GetPlaneExclusiveChar(planeCode);
    // A plane without a character of its own still gets slot 0, holding none.
    if (own == nullptr) {
        chars.AddSlot(planeCode, Record(kNone, 1, false));
    } else {
        std::int32_t min = 1;
        std::int32_t max = 1;
        CfgDataCollection::GetTextCfg<PlaneCharacterMiscCfgData>()->GetPlaneCharQualityMinMaxLevel(own->CharQuality,
                                                                                                   min, max);
        // The plane's own character starts at the lowest level of its quality; the highest is
        // fetched only because the lookup returns both.
        chars.AddSlot(planeCode, Record(own->CharFullTypeId, min, false));
    }
    chars.Write(call);
}

} // namespace Zarn::Services
