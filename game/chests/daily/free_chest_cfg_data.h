#pragma once

#include "game/core/time/time_period.h"
#include "game/data/tables/text_cfg_data.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// "freeChestCfgData": the periods of the week in which the daily task page's free chests count
/// down, and the wait between two collections. The text is {"interval": s, "score": n, "period":
/// {name: {"from": {"d", "h", "m"}, "sustain": {"d", "h", "m"}}, ...}}; a text without "period",
/// or a time that lacks a part or holds no integer, is logged and leaves no period.
class FreeChestCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kNoInterval = 99999;

    std::string ConfigFileName() const override { return "freeChestCfgData"; }
    const std::vector<TimePeriod>& GetAllPeriod() const { return allPeriod; }
    std::int32_t Interval() const { return interval; }
    std::int32_t Score() const { return _score; }

    /// The seconds of the time object under `key`; 0 when there is none.
    static std::int32_t ReadTime(const std::string& key, const engine::ValueDict& dic);
    /// Seconds from a week offset to the start of the next period, next week's first after the last.
    double TimeToNextNearestPeriod(double totalSecFromMonday) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<TimePeriod> allPeriod;
    std::int32_t interval = kNoInterval;
    std::int32_t _score = 0;
};

} // namespace Zarn
