#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/missions/act_mode.h"
#include "game/missions/battle/weekly_period_cfg_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// The weekly window of each tier of the paid team activity ("commonPayActPeriod"): an object of
/// act mode names, each with one weekly schedule entry. Tiers keep the file's order, which decides
/// which tier counts as open when two windows overlap.
class CommonPayActivityCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "commonPayActPeriod"; }

    const WeeklyPeriodCfgInfo* GetPeriod(ActMode mode) const;
    bool IsActModeActive(ActMode mode, engine::DateTime now) const;
    /// The first open tier in file order with the seconds until it closes; `None` when none is
    /// open, with the rest time computed for the last tier of the file.
    ActMode GetActiveActMode(engine::DateTime now, std::int32_t& restTime) const;
    /// Seconds since the tier's window last closed, this week or the week before; -1 without one.
    std::int32_t SecondsAfterPeriodFinish(ActMode mode, engine::DateTime now) const;
    const std::vector<std::pair<ActMode, WeeklyPeriodCfgInfo>>& Periods() const { return _periodDic; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::pair<ActMode, WeeklyPeriodCfgInfo>> _periodDic;
};

} // namespace Zarn
