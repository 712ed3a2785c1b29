#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// "rndBonusPkg": when the server may drop a small resource package on the campaign map, and what
/// each package holds. One object: "interval" (seconds after the last drop before another is due,
/// 600 when absent), "maxCnt" (drops a day, 0), "limitCnt" (packages on the map at once, 0),
/// "bonus" (package id → {"t": resource, "v": amount}) and "pos" (the map positions a package may
/// take, which the server draws from). A fault is logged; what was read before it stays.
class RndBonusPkgCfgData : public TextCfgData {
public:
    static constexpr std::int32_t kDefaultInterval = 600;

    std::string ConfigFileName() const override { return "rndBonusPkg"; }

    std::int32_t Interval() const { return interval; }
    std::int32_t MaxCnt() const { return maxCnt; }
    std::int32_t LimitCnt() const { return limitCnt; }
    const std::map<std::int32_t, ResCost>& BonusDic() const { return bonusDic; }
    const std::vector<std::string>& Positions() const { return positions; }
    /// The package's resource and amount; the empty cost for an id the table lacks.
    const ResCost& GetBonus(std::int32_t bonusId) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t interval = kDefaultInterval;
    std::int32_t maxCnt = 0;
    std::int32_t limitCnt = 0;
    std::map<std::int32_t, ResCost> bonusDic;
    std::vector<std::string> positions;
};

} // namespace Zarn
