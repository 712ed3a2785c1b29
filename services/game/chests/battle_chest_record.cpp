/*
 * Works on a copy of the player's "BattleChest" entry and derives slot states and unlock times
 * from it. The constructor reads the copy, the other methods edit it in place through references
 * into its dictionaries, and nothing reaches the profile until Save. Most access goes through
 * Slot, which creates the fixed slots on demand and returns null for one not bought. No timer
 * runs: a chest's end is computed from its start, length and wait whenever someone asks.
 */
#include "services/game/chests/battle_chest_record.h"

#include "services/game/profile_json.h"

#include "engine/base/number_parse.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Zarn::Services {
namespace {

// The order matters: Award walks it from the front, and the first kFixedSlots entries must be the
// slots that need no purchase.
constexpr std::array<const char*, 6> kSlots = {"s1", "s2", "s3", "s4", "s5", "s6"};
constexpr std::size_t kFixedSlots = 4;

bool IsFixed(const std::string& slotId) {
    // The search stops after the fourth entry, so "s5" and unknown ids end at the bound and are
    // not fixed.
    return std::find(kSlots.begin(), kSlots.begin() + kFixedSlots, slotId) != kSlots.begin() + kFixedSlots;
}

engine::ValueDict EmptySlot() {
    engine::ValueDict slot;
    slot.Set("st", BattleChestRecord::kEmpty);
    return slot;
}

} // namespace

BattleChestRecord::BattleChestRecord(GameCall& call)
    : _call(call), _record(ProfileJson::ReadObject(call.Player().profile, "BattleChest")) {}

engine::ValueDict& BattleChestRecord::Slots() {
    engine::Value* slots = _record.Find("slots");
    if (slots == nullptr || slots->AsDict() == nullptr) {
        _record.Set("slots", engine::Value(std::make_shared<engine::ValueDict>()));
        // Looked up again because the earlier pointer may be null or refer to the value just
        // replaced.
        slots = _record.Find("slots");
    }
    return *slots->AsDict();
}

engine::ValueDict* BattleChestRecord::Slot(const std::string& slotId) {
    engine::ValueDict& slots = Slots();
    engine::Value* slot = slots.Find(slotId);
    // A fixed slot that is missing or malformed is put in as empty, so even a query can change the
    // working copy. Other ids stay null, which is how an unbought slot is recognised.
    if ((slot == nullptr || slot->AsDict() == nullptr) && IsFixed(slotId)) {
        slots.Set(slotId, engine::Value(std::make_shared<engine::ValueDict>(EmptySlot())));
        slot = slots.Find(slotId);
    }
    return slot != nullptr ? slot->AsDict().get() : nullptr;
}

engine::ValueDict& BattleChestRecord::ChestIn(const std::string& slotId) {
    engine::ValueDict* slot = Slot(slotId);
    if (slot == nullptr)
        Fail(kSlotNotOwned, "the chest slot " + slotId + " is not yours");
    if (IntOf(*slot, "st") == kEmpty)
        Fail(kNoChest, "there is no chest in the slot " + slotId);
    // The reference points into the record, so a caller's edits are kept by the next Save.
    return *slot;
}

void BattleChestRecord::AddSlot(const std::string& slotId) {
    // This overwrites a slot that exists, chest included, so the caller must first check that it
    // is not owned.
    Slots().Set(slotId, engine::Value(std::make_shared<engine::ValueDict>(EmptySlot())));
}

bool BattleChestRecord::Holds(std::int32_t chestId) {
    for (const char* slotId : kSlots) {
        const engine::ValueDict* slot = Slot(slotId);
        if (slot != nullptr && IntOf(*slot, "st") != kEmpty && IntOf(*slot, "q") == chestId)
            return true;
    }
    return false;
}

std::string BattleChestRecord::Award(std::int32_t chestId, std::int32_t league, std::int32_t sustain,
                                     std::int32_t missionId) {
    for (const char* slotId : kSlots) {
        engine::ValueDict* slot = Slot(slotId);
        if (slot == nullptr || IntOf(*slot, "st") != kEmpty)
            continue;
        slot->Set("st", kGot);
        slot->Set("lg", league);
        slot->Set("q", chestId);
        // The start and the wait stay 0 until the chest is started or queued; only its length is
        // known now.
        slot->Set("tm", 0);
        slot->Set("sn", sustain);
        slot->Set("wt", 0);
        slot->Set("ml", missionId);
        // Counts chests awarded, not slots in use, so opening a chest does not lower it.
        _record.Set("nd", IntOf(_record, "nd") + 1);
        return slotId;
    }
    Fail(kSlotsFull, "every chest slot holds a chest");
}

bool BattleChestRecord::HasEmptySlot() {
    for (const char* slotId : kSlots) {
        const engine::ValueDict* slot = Slot(slotId);
        if (slot != nullptr && IntOf(*slot, "st") == kEmpty)
            return true;
    }
    return false;
}

std::map<std::int32_t, std::int32_t> BattleChestRecord::Counters() const {
    std::map<std::int32_t, std::int32_t> counters;
    const engine::Value* ep = _record.Find("ep");
    if (ep == nullptr || ep->AsDict() == nullptr)
        return counters;
    for (const auto& [key, value] : *ep->AsDict()) {
        // Keys that are not integers are passed over, while an unreadable value counts as 0.
        if (const auto id = engine::NumberParse::TryParseInt32(key))
            counters[*id] = value.TryToInt32().value_or(0);
    }
    return counters;
}

void BattleChestRecord::SetCounters(const std::map<std::int32_t, std::int32_t>& counters) {
    auto ep = std::make_shared<engine::ValueDict>();
    for (const auto& [id, value] : counters)
        ep->Set(std::to_string(id), value);
    // Replaces the whole entry, so ids absent from the map are dropped.
    _record.Set("ep", engine::Value(ep));
}

std::int32_t BattleChestRecord::IntOf(const engine::ValueDict& slot, const char* key) {
    const engine::Value* value = slot.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

double BattleChestRecord::StartOf(const engine::ValueDict& slot) {
    const engine::Value* value = slot.Find("tm");
    return value != nullptr ? value->TryToDouble().value_or(0.0) : 0.0;
}

double BattleChestRecord::SecondsLeft(const engine::ValueDict& slot, double now) {
    const double sustain = IntOf(slot, "sn");
    if (IntOf(slot, "st") != kTiming)
        return sustain;
    const double end = StartOf(slot) + sustain + IntOf(slot, "wt");
    // The wait moves the end, but the answer never exceeds the chest's own length. With start
    // 1000, length 600 and wait 300 the end is 1900: at 1100 it gives 600, at 1500 it gives 400,
    // at 2000 it gives 0.
    return std::max(0.0, std::min(end - now, sustain));
}

double BattleChestRecord::QueueEnd(double now) {
    double end = now;
    for (const auto& [slotId, value] : Slots()) {
        const auto slot = value.AsDict();
        // Finished chests still in their slots are included, but cannot pull the result below now.
        // With ends at 1600 and 1900 and now at 1700 the answer is 1900, so a chest queued then
        // waits 200 seconds.
        if (slot != nullptr && IntOf(*slot, "st") == kTiming)
            end = std::max(end, StartOf(*slot) + IntOf(*slot, "sn") + IntOf(*slot, "wt"));
    }
    return end;
}

bool BattleChestRecord::AnyCountingDown(double now) {
    // A chest that ends exactly now no longer counts as running.
    return QueueEnd(now) > now;
}

void BattleChestRecord::Save() {
    // Keys are paid through the wallet, which writes them to the stored record itself.
    const engine::ValueDict stored = ProfileJson::ReadObject(_call.Player().profile, "BattleChest");
    // The working copy may predate a payment: if it says 5 keys and the wallet has since stored 3,
    // the 3 must survive. Save therefore belongs after the payment.
    _record.Set("kc", IntOf(stored, "kc"));
    ProfileJson::Write(_call, "BattleChest", _record);
}

} // namespace Zarn::Services
