#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/missions/tasks/achievement_cfg_data.h"
#include "game/net/json_rpc_result.h"
#include "game/planes/catalogue/plane_category.h"

#include "engine/scene/task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One notice of a group that gained stars: its shown name, the stars before and those to show.
struct UnlockAchievementInfo {
    std::string name;
    std::int32_t fromStar = 0;
    std::int32_t toStar = 0;
};

/// The achievements' states ("Achievements": id → state) and their counting. The server keeps
/// what is claimed; the client counts progress from the player's records and marks an achievement
/// claimable as soon as its counter reaches the target, until the next text replaces all states.
/// Each comparison with the states seen at the one before queues a notice for every group that
/// gained a star; the first comparison after start or logout only remembers.
class AchievementProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::int32_t STATE_WaitReceive = 1;
    static constexpr std::int32_t STATE_Received = 2;

    AchievementState GetAchievementState(std::int32_t id) const;
    static bool IsReachAchievement(AchievementState state) {
        return state == AchievementState::WaitReceive || state == AchievementState::Received;
    }
    std::int32_t GetStarNum(const std::string& tag);
    /// The group's first achievement not yet received, its last when all are; -1 for none.
    std::int32_t GetActiveAchievementId(const std::string& tag);
    /// The achievement the list shows for the group; none for the hidden group "S2".
    const Achievement* GetAchievement(const std::string& tag);
    /// State, target, count and progress of an achievement; counting may promote it to claimable.
    void CalcAchievementDetail(std::int32_t id, AchievementState& state, std::int32_t& target, std::int32_t& current,
                               float& progress);
    std::int32_t GetAchievementCurrentValue(const std::string& tag) const;
    /// Planes whose technology is full, sold ones counted with `includeSellPlane`.
    static std::int32_t GetFullTechCount(bool includeSellPlane);
    /// Planes of a category the player holds, or with `includeSellPlane` also sold.
    static std::int32_t GetPlaneCount(PlaneCategory category, bool includeSellPlane);
    std::int32_t GetWaitReceiveAchiCnt();

    /// Counts every achievement again and pops the notice for the groups that gained a star.
    void RefreshAchievement();
    static engine::Task<JsonRPCResult> ReceiveAchievement(std::int32_t id);
    /// Forgets the states of the last comparison (at logout), so the next one shows nothing.
    static void UnloadAchievementCache();
    static bool NeedPopAchievementUI();

    /// The notices the last comparison queued (the notice page takes them).
    static std::vector<UnlockAchievementInfo> TakeNotices();

    static std::shared_ptr<AchievementProfile> Shared();

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    void CompareAchievements();

    std::map<std::int32_t, std::int32_t> _achievementsState;
    static std::optional<std::map<std::int32_t, std::int32_t>> _achievementsStateCache;
    static std::vector<UnlockAchievementInfo> _notices;
};

} // namespace Zarn
