#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/missions/battle/weekly_period_cfg_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The weekly windows of an officer mission and the stages of its run: {"maxStage": 8, "period":
/// [{"id": 1, "from": {"days", "hours", "minutes"}, "sustain": hours}, ...]}. A window without its
/// "from" fails the load.
class OfficerPeriodCfgData : public TextCfgData {
public:
    std::int32_t MaxStage() const { return _maxStage; }
    const std::vector<WeeklyPeriodCfgInfo>& Periods() const { return _periods; }
    /// The first window with that id, or none.
    const WeeklyPeriodCfgInfo* GetPeriod(std::int32_t id) const;
    /// The id of the window open at `now` with the seconds until it closes, else -1 with the
    /// seconds until the nearest opens.
    std::int32_t CalcOpenStatus(engine::DateTime now, std::int32_t& restTime) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _maxStage = 0;
    std::vector<WeeklyPeriodCfgInfo> _periods;
};

/// Col Sato's weekly windows.
class ColSatoCfgData : public OfficerPeriodCfgData {
public:
    std::string ConfigFileName() const override { return "colSatoPeriod"; }
};

/// Lt Gen Victor's weekly windows.
class LtGenVictorCfgData : public OfficerPeriodCfgData {
public:
    std::string ConfigFileName() const override { return "ltGenVictorPeriod"; }
};

} // namespace Zarn
