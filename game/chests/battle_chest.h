#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// What a chest slot holds: nothing, a locked chest, or a chest whose timer has started (waiting
/// in the queue, counting down, or ready to open).
enum class BattleChestState : std::int32_t { Empty = 0, Got = 1, Timing = 2 };

/// The chest in one slot, as the server last reported it. Times are Unix seconds on the server
/// clock; a started chest first waits `waitTime` seconds in the queue, then counts `sustain`.
class BattleChest {
public:
    explicit BattleChest(std::string slot) : slotId(std::move(slot)) {}

    std::string slotId;
    std::int32_t league = 0;
    std::int32_t chestId = 0;
    double startTime = 0.0;
    std::int32_t sustain = 0;
    std::int32_t waitTime = 0;
    std::int32_t missionLev = 0;

    BattleChestState RealtimeState() const { return _state; }
    void SetState(BattleChestState state) { _state = state; }

    std::int32_t TotalSustain() const { return sustain + waitTime; }
    bool IsWaiting() const { return IsWaitingAt(Now()); }
    bool IsCountingDown() const { return IsCountingDownAt(Now()); }
    bool CanOpen() const { return CanOpenAt(Now()); }
    /// Seconds until the chest can open; for a chest not started, the time its timer will take.
    double Time2Finish() const { return Time2FinishAt(Now()); }
    /// The unlock time the player sees, shortened by the VIP and acceleration rates before the
    /// timer starts.
    std::int32_t RealSustain() const;

    bool IsWaitingAt(double now) const;
    bool IsCountingDownAt(double now) const;
    bool CanOpenAt(double now) const;
    double Time2FinishAt(double now) const;
    /// The share of unlock time taken off before a chest starts, capped at the whole of it.
    static float UnlockRate();

    std::string ToString() const;

private:
    static double Now();

    BattleChestState _state = BattleChestState::Empty;
};

} // namespace Zarn
