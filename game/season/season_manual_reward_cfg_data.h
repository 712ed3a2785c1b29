#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One level of a season's track: the score that reaches it and what each track pays there.
struct SeasonManualRewardItem {
    std::int32_t level = 0;
    std::int32_t score = 0;
    /// The privileged track's reward string.
    std::string rareReward;
    /// The free track's reward string.
    std::string commonReward;
};

/// The level tracks of the seasons ("seasonManualReward_<season id>", one file a season), and the
/// weekly schedule by which levels open: one a day on weekdays, two on each day of the weekend,
/// and one extra on a season's first day, so that a player who logs in late still catches up.
class SeasonManualRewardCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kNone = 2147483647;
    static constexpr std::int32_t FirstDayAddLv = 1;
    static constexpr const char* kFilePrefix = "seasonManualReward_";

    std::string ConfigFileName() const override { return {}; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    /// Levels opened on a weekday, Monday 1 to Sunday 7.
    static std::int32_t OpenRwdCountInDayOfWeek(std::int32_t weekday);

    /// The season's rows by ascending level; null when the season has no track.
    const std::vector<SeasonManualRewardItem>* GetRewardItemList(std::int32_t seasonId) const;
    const SeasonManualRewardItem* GetRewardItem(std::int32_t seasonId, std::int32_t level) const;
    std::int32_t GetMaxLevel(std::int32_t seasonId) const;
    /// The level that the score reaches; at least 1 on a season with a track, 0 without one.
    std::int32_t GetLevel(std::int32_t seasonId, std::int32_t score) const;
    std::int32_t GetLevelMinScore(std::int32_t seasonId, std::int32_t level) const;
    std::int32_t GetLevelUpNeedScore(std::int32_t seasonId, std::int32_t level) const;
    /// The highest level the schedule has opened after that many season days.
    std::int32_t GetUnlockMaxLevel(std::int32_t seasonId, std::int32_t days, double timezone) const;
    /// The season day, 1 being the first, on which the schedule opens the level.
    std::int32_t GetRewardLevelOpenDay(std::int32_t seasonId, std::int32_t level, double timezone) const;
    /// The sum of the amounts paid under the reward key over the whole track: the privileged track
    /// always, the free one when asked.
    std::int32_t GetTotalAmount(std::int32_t seasonId, const std::string& rewardKey, bool containCommon) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void RealLoad();
    static std::vector<SeasonManualRewardItem> LoadSeasonData(const std::string& text, bool& isObject);
    /// The weekday (Monday 1) of the day the season started, in the zone; 0 for an unknown season.
    static std::int32_t StartWeekday(std::int32_t seasonId, double timezone);

    std::map<std::int32_t, std::vector<SeasonManualRewardItem>> _dataDic;
};

} // namespace Zarn
