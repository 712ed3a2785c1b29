#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One reward node of a ladder stage, or, with node -1, a drawn boundary that pays nothing.
struct LeagueMedalStageRewardItem {
    static constexpr std::int32_t kBoundaryNode = -1;

    std::int32_t needMedal = 0;
    std::int32_t stage = 0;
    std::int32_t node = 0;
    std::string reward;
};

/// The ladder's reward nodes ("leagueMedalStageReward"): within each stage, which is a military
/// rank, rewards at fixed medal counts. Stage 2 is the first that pays, and its track is drawn
/// from 100 medals.
class LeagueMedalStageRewardCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kFirstStage = 2;
    static constexpr std::int32_t kFirstStageTrackStart = 100;

    std::string ConfigFileName() const override { return "leagueMedalStageReward"; }

    std::int32_t MaxStage() const { return _maxStage; }
    const std::vector<LeagueMedalStageRewardItem>& GetAllRewardItem() const { return _dataList; }
    std::vector<LeagueMedalStageRewardItem> GetRewardItemInStage(std::int32_t stage) const;
    /// The nodes drawn on the stage's track, with its boundaries.
    std::vector<LeagueMedalStageRewardItem> GetDisplayRewardItemInStage(std::int32_t stage) const;
    std::optional<LeagueMedalStageRewardItem> GetRewardItem(std::int32_t stage, std::int32_t node) const;
    std::int32_t GetStageByMedal(std::int32_t medal) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<LeagueMedalStageRewardItem> _dataList;
    std::int32_t _maxStage = 0;
};

} // namespace Zarn
