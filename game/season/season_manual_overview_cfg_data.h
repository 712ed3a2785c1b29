#pragma once

#include "game/chests/reward_content_item.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One period in which the activity centre shows the season manual's overview.
struct SeasonManualOverviewCfgItem {
    std::int32_t id = 0;
    std::string tag;
    double startTimestamp = 0.0;
    double endTimestamp = 0.0;
};

/// What the activity centre shows of each season ("seasonManualOverview"): when, with which
/// background and privilege-card effects, and the rewards worth highlighting, summed over the
/// season's privileged track.
class SeasonManualOverviewCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kAvatarIdOffset = 100;

    std::string ConfigFileName() const override { return "seasonManualOverview"; }

    const SeasonManualOverviewCfgItem* GetActiveSeasonManualOverview() const;
    static std::int32_t GetAvatarId(std::int32_t seasonId) { return seasonId + kAvatarIdOffset; }
    /// The highlighted rewards of the season, one per highlighted key, built once and kept.
    const RewardList& GetImportRewards(std::int32_t seasonId);
    std::string GetBgEffectName(std::int32_t seasonId, std::size_t index) const;
    std::string GetPrivilegeCardEffectName(std::int32_t seasonId) const;

    static const std::vector<std::string>& ImportRewardKeyList();
    const std::vector<SeasonManualOverviewCfgItem>& AllFestivalItems() const { return _allFestivalItems; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<SeasonManualOverviewCfgItem> _allFestivalItems;
    std::map<std::int32_t, std::vector<std::string>> _bgEffectDict;
    std::map<std::int32_t, std::string> _privilegeCardEffectDict;
    std::map<std::int32_t, RewardList> _importRewardDict;
};

} // namespace Zarn
