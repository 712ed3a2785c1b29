#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

enum class GameMode : std::int32_t;

/// Where a dated activity stands now.
enum class PeriodStatus : std::int32_t {
    /// No period open, and none announced.
    Empty = 0,
    /// A period is coming and its notice time has passed.
    AdvanceNotice = 1,
    Active = 2,
};

/// One dated period of a limited-time mode, on the player-zone clock.
struct ActModePeriodItem {
    std::int32_t id = 0;
    engine::DateTime noticeTime;
    engine::DateTime startTime;
    engine::DateTime endTime;

    std::string ToString() const;
};

/// What `CalcPeriodStatus` finds: the status, the period it concerns and a time in seconds (to
/// the open period's end, or to the nearest coming period's start); -1 for either when none.
struct PeriodStatusInfo {
    PeriodStatus status = PeriodStatus::Empty;
    std::int32_t periodId = -1;
    std::int32_t timeTo = -1;
};

/// The periods of the limited-time modes ("limitedTimeActPeriod"): per `GameMode` name a list of
/// {"id", "s" start date-time, "h" length in hours, "p" notice in hours}, in the order searched.
class LimitedTimeActivityCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "limitedTimeActPeriod"; }

    /// Scanning from the last period to the first, an open one wins at once; else the nearest coming
    /// one is named, and the status is `AdvanceNotice` when some coming period's notice has begun.
    PeriodStatusInfo CalcPeriodStatus(engine::DateTime now, GameMode mode) const;
    const ActModePeriodItem* GetPeriod(GameMode mode, std::int32_t periodId) const;
    bool IsGameModeActive(GameMode mode, std::int32_t periodId, engine::DateTime now) const;
    const std::map<GameMode, std::vector<ActModePeriodItem>>& Periods() const { return _periodDataDic; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<GameMode, std::vector<ActModePeriodItem>> _periodDataDic;
};

} // namespace Zarn
