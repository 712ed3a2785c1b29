#pragma once

#include "game/activities/invite/invite_task_type.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One goal of the pilot league: invite a number of players, or have one invited player reach a
/// level, a number of planes or a military rank.
struct InviteTask {
    InviteTaskType Type = InviteTaskType::Invite;
    /// The invited players that complete it: the count itself for an invite goal, 1 for the others.
    std::int32_t TargetAmount = 0;
    /// The level, plane count or rank an invited player must reach; 0 for an invite goal.
    std::int32_t Data = 0;
    std::vector<RewardContentItem> Rewards;
};

/// The pilot league, file "invite": the bind rewards ("bindRewards"), how many invited players
/// are listed ("num"), the window in which a new player may bind an inviter (below "level", or
/// within "day" days of his account's creation), the invite goals ("inviteTasks", rewards by
/// target count), the league goals ("leagueTasks", rewards by kind and threshold, "Level_10")
/// and the channels the league is open for ("channel", "*" for all).
///
/// A file that does not read, or a goal whose key does not, is logged; the goals read before it
/// stay, so that the rest of the activity centre still shows.
class InviteCfgData : public TextCfgData {
public:
    /// A goal list holds at most this many: goal i is bit i of a 32-bit received mask.
    static constexpr std::size_t kMaxTasks = 31;

    std::vector<RewardContentItem> BindRewards;
    std::int32_t Num = 0;
    std::int32_t Level = 0;
    std::int32_t Day = 0;
    std::vector<InviteTask> InviteTaskList;
    std::vector<InviteTask> LeagueTaskList;
    std::vector<std::string> channelList;

    std::string ConfigFileName() const override { return "invite"; }

    /// Goal `index` of the invite list or of the league list; none beyond its end.
    const InviteTask* GetTask(bool isInvite, std::int32_t index) const;
    const std::vector<InviteTask>& Tasks(bool isInvite) const { return isInvite ? InviteTaskList : LeagueTaskList; }
    /// Whether the league is open for this build's channel.
    bool IsActActive() const;
    /// The same for a named channel.
    bool IsOpenFor(const std::string& channelId) const;

protected:
    void Load(const std::optional<std::string>& text) override;
};

} // namespace Zarn
