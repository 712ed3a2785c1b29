#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The player's plane characters as stored under "OwnerPlaneCharacter", in the shape the client's
/// profile reads: per plane its active slots ({"id", "lv", "lk"}, slot order), the pending results
/// under "tmpValue" ("t" + slot) and the development counts under "devCnt" ("c" + slot). One
/// object is read at the start of a call and written back once, so a refused call changes nothing.
class ServerPlaneChars {
public:
    explicit ServerPlaneChars(const PlayerRecord& player);

    /// How many slots of the plane are active.
    std::int32_t ActiveSlots(const std::string& planeCode) const;
    /// The slot's stored record; fails the call when the slot is not active.
    engine::ValueDict Slot(const std::string& planeCode, std::int32_t slot) const;
    void SetSlot(const std::string& planeCode, std::int32_t slot, engine::ValueDict record);
    void AddSlot(const std::string& planeCode, engine::ValueDict record);
    /// The slot's pending result, or an empty object.
    engine::ValueDict Pending(const std::string& planeCode, std::int32_t slot) const;
    void SetPending(const std::string& planeCode, std::int32_t slot, engine::ValueDict result);
    void ClearPending(const std::string& planeCode, std::int32_t slot);
    void CountDevelopment(const std::string& planeCode, std::int32_t slot);
    /// The type ids (7 characters) the plane holds, leaving out one slot (-1 leaves out none).
    std::vector<std::string> HeldTypes(const std::string& planeCode, std::int32_t exceptSlot) const;

    void Write(GameCall& call);

    static engine::ValueDict Record(const std::string& id, std::int32_t level, bool locked);
    static std::string IdOf(const engine::ValueDict& record);
    static std::int32_t LevelOf(const engine::ValueDict& record);
    static bool LockedOf(const engine::ValueDict& record);

    /// How far the plane's technology tree is researched, as the client's technology profile counts it.
    static float TechProgress(const PlayerRecord& player, const std::string& planeCode);
    /// Activates the plane's exclusive slot once its technology reaches the table's threshold:
    /// the slot holds the plane's own character at the lowest level of its quality.
    static void ActivateExclusiveSlotIfReached(GameCall& call, const std::string& planeCode);

private:
    engine::ValueDict _root;
};

} // namespace Zarn::Services
