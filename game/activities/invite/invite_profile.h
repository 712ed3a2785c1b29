#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/task.h"
#include "game/activities/invite/invite_cfg_data.h"
#include "game/activities/reward_task_state.h"
#include "game/data/profiles/iprofile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A player one has invited, as the pilot league lists him.
struct InvitePlayer {
    std::int32_t Id = 0;
    /// Always 0: the list carries no team.
    std::int32_t TeamId = 0;
    std::string UserAlias;
    /// The end of his VIP status, Unix seconds.
    std::int32_t Vip = 0;
    /// The level of his experience ("Exp").
    std::int32_t Level = 0;
    std::int32_t Medal = 0;
    std::int32_t PlaneCnt = 0;
    /// 1 while he holds the season manual's privilege ("SMT").
    std::int32_t SMTicket = 0;
};

/// The player's side of the pilot league, read from every reply: the inviter he bound ("Invite":
/// "Inviter", with the goals received as a JSON text "Receive" of two bit masks, "iRcv" and
/// "lRcv"), and the players he invited ("InviteData": "InviterAvatar" and "Players"). A member the
/// reply lacks leaves its fields as they were.
class InviteProfile : public IProfile {
public:
    std::int32_t InviterId = 0;
    bool IsBound = false;
    std::int32_t InviteRcv = 0;
    std::int32_t LeagueRcv = 0;
    std::string InviterAvatar;
    /// Highest medals first.
    std::vector<InvitePlayer> InvitePlayers;
    std::int32_t InviteCnt = 0;

    /// The signed-in player's record.
    static std::shared_ptr<InviteProfile> Own();
    /// Called with every reply.
    void LoadProfile(const engine::ValueDict& reply);

    /// The player's own code: his scrambled id as a nine-character tag.
    std::string GetInviteCode() const;
    /// The number a player's code spells.
    static std::int32_t CalcConfusePlayerId(std::int32_t playerId);
    /// The scrambled id that a typed code spells; none for a text that is no code. Blanks round it
    /// go and letters are read as capitals.
    static std::optional<std::int32_t> DecodeInviteCode(const std::string& code);

    std::int32_t GetTaskAmount(const InviteTask& task) const;
    RewardTaskState GetTaskState(bool isInvite, std::int32_t index, std::int32_t& amount) const;
    /// The goals that can be received now: of one list, or of both without a value.
    std::int32_t GetRewardCount(std::optional<bool> isInvite = std::nullopt) const;

    engine::Task<JsonRPCResult> Bind(const std::string& code);
    engine::Task<JsonRPCResult> RefreshPlayers();

private:
    std::int32_t RankOf(std::int32_t medal) const;
};

} // namespace Zarn
