#pragma once

#include "game/activities/activity_periods.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// "festivalShareRwd": the festival periods of the share task, each of the shared period format
/// with "amt", the shares needed on one day, and "rwd", what the day's claim pays. A text that is
/// no list leaves the table empty; a period without "s" or "h" fails the load, keeping those
/// before it.
class FestivalShareCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "festivalShareRwd"; }

    std::shared_ptr<const RewardSharePeriod> GetActivePeriod(engine::DateTime now) const;
    std::shared_ptr<const RewardSharePeriod> GetPeriod(std::int32_t id) const;
    const std::vector<std::shared_ptr<const RewardSharePeriod>>& GetAllPeriod() const { return allItems; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const RewardSharePeriod>> allItems;
};

} // namespace Zarn
