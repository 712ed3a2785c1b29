#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// What parts cost and where they are kept ("partsEtc"): the diamond price of buying a part, the
/// gold paid for selling one, and the repository's volume and upgrade price at each level. A
/// malformed text ends the load with an error for the caller, keeping what was read before it.
class PartsCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "partsEtc"; }

    /// The diamond cost of one part; the empty cost for a part that is not sold.
    ResCost GetBuyPartPrice(std::string_view partType) const;
    /// The gold received for one part; the empty cost for a part that cannot be sold.
    ResCost GetSellPartPrice(std::string_view partType) const;
    /// The volume at the level clamped into 0 to `MaxRepositoryLevel`; 0 for a level without one.
    std::int32_t GetRepositoryVolume(std::int32_t level) const;
    ResCost GetUpgradeRepositoryPrice(std::int32_t level) const;
    std::int32_t MaxRepositoryLevel() const { return _maxRepositoryLevel; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, ResCost> _buyPartsPriceDic;
    std::unordered_map<std::string, ResCost> _sellPartsPriceDic;
    std::unordered_map<std::int32_t, std::int32_t> _repositoryVolume;
    std::unordered_map<std::int32_t, ResCost> _repositoryPrice;
    std::int32_t _maxRepositoryLevel = 0;
};

} // namespace Zarn
