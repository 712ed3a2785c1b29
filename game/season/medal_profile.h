#pragma once

#include "engine/base/value.h"
#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A player's medals in one season, as the server reports them for this player and for others.
struct SeasonRecord {
    std::int32_t T = 0;
    std::int32_t max = 0;
    std::optional<std::string> startAt;
    std::int32_t rank = 0;
    bool hasChestReward = false;
};

/// How often one ladder node's reward was taken.
struct MedalLadderStageRecord {
    std::int32_t node = 0;
    std::int32_t receivedCnt = 0;
};

/// The player's medals ("MedalRecord"): this season's, the last one's and the best one's, the
/// general medal, the most medals ever held, and which ladder nodes were taken. A node, once
/// reached, stays claimable for the season even when a defeat takes medals away again.
class MedalProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::int32_t TopMedal = 10000;

    enum class NodeState : std::int32_t { Unreached = 0, Claimable = 1, Received = 2 };

    static std::shared_ptr<SeasonRecord> ParseSeason(const engine::ValueDict* record);

    /// Whether the server has sent a latest season record at all.
    bool HasCurrentRecord() const { return _currentSeason != nullptr; }
    /// Whether the latest record is of the season running now.
    bool IsInSeason() const;
    std::int32_t GetCurrentSeasonMedal() const;
    std::int32_t GetCurrentSeasonMaxMedal() const;
    std::int32_t GetGeneralMedal() const { return _generalMedal; }
    bool IsGeneralMedalOpen() const { return _openGeneralMedal; }
    std::int32_t GetBestSeasonMedal() const { return _bestSeason ? _bestSeason->T : 0; }
    std::int32_t GetBestSeasonMaxMedal() const { return _bestSeason ? _bestSeason->max : 0; }
    std::int32_t GetBestSeasonRank() const { return _bestSeason ? _bestSeason->rank : 0; }
    std::string GetBestSeasonTime() const;
    std::int32_t GetLastSeasonMedal() const { return _lastSeason ? _lastSeason->T : 0; }
    std::int32_t GetLastSeasonRank() const { return _lastSeason ? _lastSeason->rank : 0; }
    std::int32_t GetLastSeasonBestMedal() const { return _lastSeason ? _lastSeason->max : 0; }
    std::string GetLastSeasonTime() const;
    bool HasChestRewardInLastSeason() const { return _lastSeason && _lastSeason->hasChestReward; }
    std::int32_t GetMilitaryRank() const;
    std::int32_t GetMaxMedalInHistory() const;
    /// A battle's medals, counted at once; the server's next record applies even if unchanged.
    void UpdateMedal(std::int32_t addPoint);

    const MedalLadderStageRecord* GetLadderRecordItem(std::int32_t stage, std::int32_t node) const;
    NodeState GetLadderStageState(std::int32_t stage, std::int32_t node) const;
    std::int32_t GetMinStageHasReward() const;
    bool HasMedalReward() const { return GetMinStageHasReward() != 0; }
    std::vector<LeagueMedalStageRewardItem> GetAllCanReceiveItem() const;
    void SearchMinStageAndIndexCanReceive(std::int32_t& stage,
                                          std::optional<std::vector<LeagueMedalStageRewardItem>>& nodes) const;

    /// The blocking request "ReceiveLeagueMedalStageReward"; nothing changes here until the next
    /// "MedalRecord".
    static engine::Task<JsonRPCResult> ReceiveLadderStageReward(std::int32_t stage, std::int32_t node);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    void LoadLadder(const engine::ValueDict& ladder);
    void CheckSeason() const;

    std::shared_ptr<SeasonRecord> _bestSeason;
    std::shared_ptr<SeasonRecord> _currentSeason;
    std::shared_ptr<SeasonRecord> _lastSeason;
    std::int32_t _generalMedal = 0;
    bool _openGeneralMedal = false;
    std::int32_t _historyMaxMedal = 0;
    std::map<std::int32_t, std::vector<MedalLadderStageRecord>> _ladderData;
};

} // namespace Zarn
