#pragma once

#include "game/chests/reward_content_item.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include "engine/scene/task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zarn {

/// How a free chest shows: collectable now, collected, next in line with the wait running, or
/// not yet in line.
enum class FreeChestState : std::int32_t { WaitReceive = 0, Received = 1, Waiting = 2, Idle = 3 };

/// One free chest of the day: collected or not, what it gives and the task score it adds.
struct FreeChest {
    std::int32_t State = 0;
    std::optional<RewardContentItem> rewardItem;
    std::int32_t Score = 0;

    std::string ToString() const;
};

/// The day's row of free chests ("FreeChest": {"day", "time", "chest": {id: {"st", "jf", "rwd"}}}).
/// The chests are taken in id order; the next becomes collectable once the table's interval has
/// passed since the last collection, by the server's clock. The server keeps the row and starts a
/// new one each day; a profile of another day is stale and asks for it.
class FreeChestProfile : public JsonProfile, public IProfile {
public:
    const FreeChest* GetFreeChest(std::int32_t chestId) const;
    FreeChestState GetFreeChestState(std::int32_t chestId, double& timing) const;
    FreeChestState GetFreeChestStateBrief(std::int32_t chestId) const;
    std::int32_t CurTargetChestId() const { return _curTargetChestId; }
    std::int32_t MaxChestId() const { return _maxChestId; }
    bool AnyChestCanReceive() const;
    bool IsInFreeChestDay() const;
    bool IsStale() const;

    static engine::Task<JsonRPCResult> ReceiveFreeChest(std::int32_t chestId);
    static engine::Task<JsonRPCResult> RequestRefreshFreeChest();

    static std::shared_ptr<FreeChestProfile> Shared();

protected:
    void Load(const std::optional<std::string>& content) override;

private:
    double _lastReceiveTime = 0.0;
    std::string _day;
    std::map<std::int32_t, FreeChest> _chestDic;
    std::int32_t _curTargetChestId = -1;
    std::int32_t _maxChestId = 0;
};

} // namespace Zarn
