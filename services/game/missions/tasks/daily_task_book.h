#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The player's daily records as the server keeps them, in the profile keys the client reads:
/// the task slots ("CommonTask"), the day's free chests ("FreeChest"), the task score against the
/// score chest ("ScoreChest") and the PvP supply package ("PvpBonusPkg").
///
/// A day of the player's calendar (the server's clock in his zone) gives every slot a task drawn
/// by weight among the slot's tasks, an empty row of free chests and a score of 0; the one
/// replacement by hand is the day's as well. A claimed slot waits its interval, then the refresh
/// draws its next task. Battles and spending count into the slots whose task asks for them.
/// Everything is loaded at construction, brought to the current day, and written back by `Save`.
class DailyTaskBook {
public:
    /// What a task counts (its "typeId") and where (its "cond").
    enum Kind : std::int32_t { kFly = 1, kWin = 2, kShootDown = 3, kSpendGold = 4, kSpendDiamonds = 5 };
    enum Where : std::int32_t { kAnywhere = 0, kCampaign = 1, kVersus = 2 };
    static constexpr std::int32_t kSlots = 3;
    /// A claimed slot waits this long for its next task.
    static constexpr std::int32_t kSlotInterval = 1800;

    explicit DailyTaskBook(GameCall& call);

    engine::ValueDict& Slot(const std::string& slotKey);
    bool HasSlot(const std::string& slotKey) const;
    /// Draws the slot's next task, another than the one it holds when the slot has more.
    void Draw(const std::string& slotKey);
    void Count(Kind kind, Where where, std::int32_t amount);
    /// The day written as the client writes it, "yyyy-MM-dd".
    std::string TodayText() const;
    const std::string& ReplacedOn() const;
    void MarkReplaced();

    engine::ValueDict& FreeChests() { return _freeChests; }
    engine::ValueDict& ScoreChest() { return _scoreChest; }
    engine::ValueDict& PvpPackage() { return _pvp; }
    void AddScore(std::int32_t score);
    double Now() const;

    /// Writes back what changed, as changed profile keys.
    void Save();

private:
    void StartDay();
    engine::ValueDict& Slots();

    GameCall& _call;
    engine::ValueDict _tasks;
    engine::ValueDict _freeChests;
    engine::ValueDict _scoreChest;
    engine::ValueDict _pvp;
    std::string _before;
};

} // namespace Zarn::Services
