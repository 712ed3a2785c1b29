#pragma once

#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The player's cross-promotion, from the reply key "QWRecommendWV6" (a JSON text): the players
/// this player recommended, the progress of the other game's tasks (negative once claimed) and
/// this game's claimed tasks (1). Every reply that carries the key reloads it whole.
class QWRecommendWV6Profile : public IProfile {
public:
    static std::shared_ptr<QWRecommendWV6Profile> Own();

    void LoadProfile(const std::optional<std::string>& text);

    /// The other game's first task is claimed: the main page's tip and the store's entry go.
    bool HasReceiveFirstRwd() const;
    /// The other game's task is marked claimed by the record.
    bool HasReceivedWV6Rwd(const std::string& taskId) const;
    bool HasReceivedKQ3Rwd(const std::string& taskId) const;
    std::int32_t GetWV6TaskAmt(const std::string& taskId, std::int32_t targetAmt) const;
    std::int32_t GetKQ3TaskAmt() const { return static_cast<std::int32_t>(RecommendPlayers.size()); }
    std::int32_t GetWV6CanReceiveCnt() const;
    std::int32_t GetKQ3CanReceiveCnt() const;

    void ReceiveWV6TaskReward(const std::string& taskId, const RecommendTaskItem& task) const;
    void ReceiveKQ3TaskReward(const std::string& taskId, const RecommendTaskItem& task) const;

    /// The code a friend enters in the other game: "V2" and the nine characters of the signed-in
    /// player's scrambled id; empty for an id the scramble does not take.
    static std::string GetInviteCode();
    /// The other game's invitation page, as the server names it, with the code, the build and
    /// the player's name in its query.
    static std::string GetInvitationUrl();
    /// The scramble of the pilot invitation's codes, which the server undoes.
    static std::int32_t CalcConfusePlayerId(std::int64_t playerId);

    std::vector<std::int32_t> RecommendPlayers;
    std::map<std::string, std::int32_t> Task;
    std::map<std::string, std::int32_t> RecommendTaskRcv;
};

} // namespace Zarn
