#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zarn::Services {

/// The player's chest slots as the server keeps them: the profile key "BattleChest", in the
/// very layout the client reads ("slots" by slot id, each with "st", "lg", "q", "tm", "sn",
/// "wt", "ml"; the keys "kc", the ordinal "nd" and the first-chest flag "fwc"). Times are Unix
/// seconds on the server clock, which alone decides when a chest is ready.
class BattleChestRecord {
public:
    static constexpr std::int32_t kEmpty = 0;
    static constexpr std::int32_t kGot = 1;
    static constexpr std::int32_t kTiming = 2;
    static constexpr std::int32_t kFirstWoodenChest = 201;
    static constexpr std::int32_t kWoodenChest = 202;

    /// Reply codes of the chest methods.
    static constexpr std::int32_t kNoChest = -90201;
    static constexpr std::int32_t kSlotNotOwned = -90202;
    static constexpr std::int32_t kSlotOwned = -90203;
    static constexpr std::int32_t kChestStarted = -90204;
    static constexpr std::int32_t kOtherUnlocking = -90205;
    static constexpr std::int32_t kNoPrivilege = -90206;
    static constexpr std::int32_t kSlotsFull = -90207;

    BattleChestRecord(GameCall& call);

    /// The slot's record, or null for a slot that is not owned ("s1" to "s4" always are).
    engine::ValueDict* Slot(const std::string& slotId);
    /// Like `Slot`, but fails for a slot not owned or one without a chest.
    engine::ValueDict& ChestIn(const std::string& slotId);
    void AddSlot(const std::string& slotId);
    void MarkFirstWoodenChest() { _record.Set("fwc", 1); }
    bool FirstWoodenChestGiven() const { return IntOf(_record, "fwc") != 0; }
    std::int32_t Ordinal() const { return IntOf(_record, "nd"); }
    bool HasEmptySlot();
    /// Whether a slot holds a chest of that id.
    bool Holds(std::int32_t chestId);
    /// The draw's pity counters ("ep"), by chest id.
    std::map<std::int32_t, std::int32_t> Counters() const;
    void SetCounters(const std::map<std::int32_t, std::int32_t>& counters);
    /// Puts a won chest into the first empty slot, with the mission it was won at (0 for none:
    /// the slot is then titled by its league); fails when every slot holds one.
    std::string Award(std::int32_t chestId, std::int32_t league, std::int32_t sustain, std::int32_t missionId);

    static std::int32_t IntOf(const engine::ValueDict& slot, const char* key);
    static double StartOf(const engine::ValueDict& slot);
    /// Seconds until a chest can open at `now`; a chest not started counts its whole time.
    static double SecondsLeft(const engine::ValueDict& slot, double now);
    /// The latest moment at which a started chest finishes, or `now` when none is started.
    double QueueEnd(double now);
    bool AnyCountingDown(double now);

    /// Stores the record and sends it back to the client.
    void Save();

private:
    engine::ValueDict& Slots();

    GameCall& _call;
    engine::ValueDict _record;
};

} // namespace Zarn::Services
