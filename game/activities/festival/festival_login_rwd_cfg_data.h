#pragma once

#include "game/activities/activity_periods.h"

#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// A festival of daily login rewards: its window and one reward string per day, day 1 first.
struct FestivalLoginCfgItem : BasicActivityCfgPeriod {
    std::vector<std::string> rewardList;

    std::string ToString() const;
};

/// "festivalLoginRwd": the festivals of login rewards, searched in file order. Each is a period of
/// the shared format with "rwd", its day rewards. A festival without "s", "h" or "rwd" fails the
/// load; those read before it stay.
class FestivalLoginRwdCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "festivalLoginRwd"; }

    /// The first festival open strictly inside its window at `now`, or null.
    std::shared_ptr<const FestivalLoginCfgItem> GetActiveFestival(engine::DateTime now) const;
    std::shared_ptr<const FestivalLoginCfgItem> GetFestival(std::int32_t id) const;
    const std::vector<std::shared_ptr<const FestivalLoginCfgItem>>& GetAllFestival() const { return allFestivalItems; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const FestivalLoginCfgItem>> allFestivalItems;
};

} // namespace Zarn
