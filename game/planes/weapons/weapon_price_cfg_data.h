#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// One weapon's pack: how many units it holds and what it costs.
struct WeaponPrice {
    std::string Code;
    std::int32_t Amount = 0;
    ResCost Cost;

    bool IsFree() const { return Cost.CostValue < 1; }
    std::string ToString() const;
};

/// The weapon packs on sale ("weaponPrice"), in the order of the file's codes. A text that is not
/// an object fails the load with an error for the caller; a row that is not an object is left out.
class WeaponPriceCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "weaponPrice"; }

    /// The first row of the code; logs an error and gives none when there is no row.
    std::shared_ptr<const WeaponPrice> GetWeaponPrice(std::string_view code) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const WeaponPrice>> _weaponPriceList;
};

} // namespace Zarn
