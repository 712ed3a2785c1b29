#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// A time window of every day: it opens `startOffset` seconds after the player's midnight and
/// lasts `sustain` seconds; its id (0 to 30) is its bit in the day's claim flags.
struct DailyPeriodRwdCfgItem {
    std::int32_t id = 0;
    std::string tag;
    float startOffset = 0.0f;
    float sustain = 0.0f;
    std::string reward;

    std::string ToString() const;
};

/// "dailyPeriodRwd": the windows of the day, in the order shown: {"id", "tag", "s" hours after
/// midnight, "h" hours long, "rwd"}. A window with a negative id is skipped; a window without "s"
/// or "h" fails the load, and the windows of the last good load stay.
class DailyPeriodRwdCfgData : public TextCfgData {
public:
    /// Window ids are bits of a signed 32-bit mask.
    static constexpr std::int32_t kMaxWindowId = 30;

    std::string ConfigFileName() const override { return "dailyPeriodRwd"; }

    /// The first window open at the time of day of `now`, both ends excluded; null for none.
    const DailyPeriodRwdCfgItem* GetActivePeriod(engine::DateTime now) const;
    const DailyPeriodRwdCfgItem* GetPeriod(std::int32_t id) const;
    /// Null before a first good load.
    const std::vector<DailyPeriodRwdCfgItem>* GetAllPeriod() const { return _loaded ? &allItems : nullptr; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<DailyPeriodRwdCfgItem> allItems;
    bool _loaded = false;
};

} // namespace Zarn
