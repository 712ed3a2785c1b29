#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

struct SeasonManualCfgSeason;

/// The trial state of a season theme plane.
enum class ExperiencePlaneStatus : std::int32_t {
    NotThemePlane = 0,
    NotStarted = 1,
    Running = 2,
    Over = 3,
};

/// The player's season-manual record as the server keeps it ("SznMan"): the season score, the
/// privilege ticket, which level rewards were taken on which track, today's wins, the theme-plane
/// trials and the treasure. It answers what pages ask of it: the level reached, what may be
/// claimed today, whether a trial runs. The privilege counts only inside the record's own season,
/// so it lapses the moment a season closes, before the server has sent the next record.
class SeasonManualProfile : public JsonProfile, public IProfile {
public:
    static constexpr std::int32_t kCommonFlag = 0;
    static constexpr std::int32_t kRareFlag = 1;
    // Seasons after the third run under the newer rules of the manual.
    static constexpr std::int32_t kLastOrdinarySeason = 3;

    std::int32_t GetCurrentScore() const { return currentScore; }
    std::int32_t GetSeasonId() const { return seasonId; }
    std::int32_t GetTicket() const { return ticket; }
    /// Wins of today in the player's day zone; 0 when the last win was on another day.
    std::int32_t GetDailyWinCount() const;
    /// For an id below 1 the record's own season is meant.
    bool IsSpecialSeason(std::int32_t id) const;
    bool HasPrivilege() const;
    /// The highest level open to the player today: the schedule's, plus the privilege's head start.
    std::int32_t GetUnlockMaxLev() const;
    bool IsTreasureOpen() const;
    /// Whether the level's reward of the track (0 free, 1 privileged) counts as taken; a level or
    /// reward that does not exist counts as taken, so it is never offered.
    bool IsReceivedLevelReward(std::int32_t level, std::int32_t flag) const;
    bool IsReceivedCommonReward(std::int32_t level) const { return IsReceivedLevelReward(level, kCommonFlag); }
    bool IsReceivedRareReward(std::int32_t level) const { return IsReceivedLevelReward(level, kRareFlag); }
    /// Any untaken reward up to the level the score reaches, open today or not.
    bool HasAnyReward() const;
    /// Untaken rewards on the levels open today.
    std::int32_t GetCanReceiveRewardCount() const;
    double GetPlaneExperienceTimestamp(const std::string& planeCode) const;
    ExperiencePlaneStatus CheckExperiencePlaneStatus(const std::string& planeCode, double& secondsLeft) const;
    bool IsPlaneExperiencing(const std::string& planeCode) const;
    std::vector<std::string> GetExperiencingPlaneList() const;
    bool IsExperiencePlane(const std::string& planeCode) const;
    std::int32_t GetTreasureBatchAmount(const std::string& treasureType) const;
    const std::string& LastGotTreasure() const { return _lastGotTreasure; }
    std::int32_t LastGotTreasureAmount() const { return _lastGotTreasureAmount; }

    /// Claims a level's reward of a track (0 free, 1 privileged) by the blocking request: the bit is
    /// set at once, so that pages refreshed meanwhile show it received, and put back when the claim
    /// fails; on success `onSuccess` runs and the claim is reported.
    void ReceiveSznManLevReward(std::int32_t level, std::int32_t flag, std::function<void()> onSuccess);
    void ReceiveCommonReward(std::int32_t level, std::function<void()> onSuccess) {
        ReceiveSznManLevReward(level, kCommonFlag, std::move(onSuccess));
    }
    void ReceiveRareReward(std::int32_t level, std::function<void()> onSuccess) {
        ReceiveSznManLevReward(level, kRareFlag, std::move(onSuccess));
    }
    static engine::Task<JsonRPCResult> ReceiveAllLevelReward();
    static engine::Task<JsonRPCResult> PurchaseLevel();
    static engine::Task<JsonRPCResult> StartExperiencePlane(const std::string& planeCode);

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    const SeasonManualCfgSeason* RecordSeason() const;
    /// The level that the score reaches in the record's season.
    std::int32_t ScoreLevel() const;
    std::int32_t CountUnreceived(std::int32_t upToLevel) const;

    std::int32_t currentScore = 0;
    std::int32_t ticket = 0;
    std::int32_t seasonId = 0;
    std::map<std::int32_t, std::int32_t> taskRecordDic;
    std::map<std::int32_t, std::int32_t> receivedMaskDic;
    std::map<std::string, std::int32_t> tresureAmountDic;
    std::map<std::string, double> experiencePlaneDic;
    std::int32_t dailyWinCount = 0;
    double lastWinTimestamp = 0.0;
    std::string _lastGotTreasure;
    std::int32_t _lastGotTreasureAmount = 0;
};

} // namespace Zarn
