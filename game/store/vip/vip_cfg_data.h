#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <vector>

namespace Zarn {

/// One VIP offer: its id, its price and how long it lasts, in seconds.
struct VipCfgInfo {
    std::int32_t id = 0;
    ResCost price;
    double sustain = 0.0;
};

/// The VIP offers ("vipData"), in file order: one JSON object whose members are offers keyed by
/// id, each with "p" (a cost, "diamond:60") and "t" (whole days). An offer that cannot be read
/// is logged with its id and skipped.
class VipCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "vipData"; }
    const std::vector<VipCfgInfo>& GetAll() const { return _rows; }
    const VipCfgInfo* GetVipCfgInfo(std::int32_t id) const;
    bool ValidateId(std::int32_t id) const { return GetVipCfgInfo(id) != nullptr; }
    /// The days of an offer as the store writes them: "7 days".
    static std::string DayText(const VipCfgInfo& row);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<VipCfgInfo> _rows;
};

} // namespace Zarn
