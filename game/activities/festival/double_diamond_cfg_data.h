#pragma once

#include "game/activities/activity_periods.h"

#include <memory>
#include <string>

namespace Zarn {

/// "doubleDiamond": the one period of the double-diamond promotion of the store's diamonds, as a
/// single object {"id", "tag", "s", "h"}. A text that fails to load leaves a period that is never
/// open.
class DoubleDiamondCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "doubleDiamond"; }

    /// The period while it is open at `now` (strictly inside its window), else null.
    std::shared_ptr<const RewardTaskPeriod> GetActivePeriod(engine::DateTime now) const;
    const std::shared_ptr<RewardTaskPeriod>& Period() const { return _period; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::shared_ptr<RewardTaskPeriod> _period = std::make_shared<RewardTaskPeriod>();
};

} // namespace Zarn
