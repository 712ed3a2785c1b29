#pragma once

#include "engine/scene/task.h"
#include "game/chests/battle_chest.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The player's chest slots ("BattleChest"): four fixed slots, two more that can be bought, the
/// chest keys, and the draw counters of battle chests. The server makes every change; the
/// profile answers the pages about the slots, sends the four chest requests, and works out the
/// time left and the diamond price of opening a chest early.
class BattleChestProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::array<const char*, 4> FIXED_SLOTS = {"s1", "s2", "s3", "s4"};
    static constexpr std::array<const char*, 2> EXTRA_SLOTS = {"s5", "s6"};
    static constexpr std::int32_t FIRST_WOODEN_CHEST = 201;
    static constexpr std::int32_t WOODEN_CHEST = 202;

    bool NeverGainChest() const { return _nextChestOrdId == 0; }
    bool FirstWoodChest() const { return _firstWoodChest == 0; }
    /// The slots the chest page shows: the fixed ones and the next one for sale (5 or 6).
    std::int32_t SlotCount() const;
    /// The fixed slots, then each owned extra slot.
    std::vector<std::string> GetAllSlots() const;
    /// The chest of an owned slot; a fixed slot without a record gets an empty one. An extra slot
    /// not owned gives none.
    std::shared_ptr<BattleChest> GetBattleChest(const std::string& slotId);
    std::int32_t GetOwnKeyAmt() const { return _ownKeyAmt; }
    bool IsAnyOneCountingDown() const;
    bool IsAnyOneInWaitingQueue() const;
    /// Diamonds to open the slot's chest now: one per started ten minutes left.
    std::int32_t GetAdvancePrice(const std::string& slotId);
    static std::int32_t AdvancePriceOf(double secondsLeft);
    const std::map<std::int32_t, std::int32_t>& DrawCounters() const { return _extraAddUpProbDic; }

    static void UnlockSlot(const std::string& slotId);
    static engine::Task<JsonRPCResult> UnlockChest(const std::string& slotId);
    static engine::Task<JsonRPCResult> JoinUnlockQueue(const std::string& slotId);
    static engine::Task<JsonRPCResult> OpenChest(const std::string& slotId, bool useKey);

    /// The client's own draw of a battle's chest into the first empty slot, where it stands
    /// until the server's next chest data replaces it; none when no slot is empty.
    std::shared_ptr<BattleChest> SimulateGenerateBattleChest(std::int32_t leagueLevel, std::int32_t randomValue,
                                                             const std::string& battleTag, std::int32_t missionId);
    std::shared_ptr<BattleChest> SimulateGenerateBattleChest(std::shared_ptr<BattleChest> chest,
                                                             std::int32_t rewardChestId, std::int32_t leagueLevel);
    std::shared_ptr<BattleChest> GetDesignatedBattleChest(std::int32_t chestId);
    std::shared_ptr<BattleChest> GetEmptyChest();

    static std::string MarkerKey(const std::string& slotId) { return "btSt_" + slotId; }

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    bool Owns(const std::string& slotId) const { return _chestDic.contains(slotId); }

    std::map<std::string, std::shared_ptr<BattleChest>> _chestDic;
    std::int32_t _nextChestOrdId = 0;
    std::int32_t _firstWoodChest = 0;
    std::map<std::int32_t, std::int32_t> _extraAddUpProbDic;
    std::int32_t _ownKeyAmt = 0;
};

} // namespace Zarn
