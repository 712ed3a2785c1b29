#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/progression/premium.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zarn {

/// The premiums on sale ("premiumData"), one row per premium id, in the order of the text. A
/// malformed row ends the load with an error for the caller; the rows before it stay.
class PremiumCfgData : public TextCfgData {
public:
    /// The premium tab's fighting boosts, in the order it lists them.
    static constexpr std::array<PremiumType, 5> displayPremiums = {
        PremiumType::Attack,        PremiumType::Armor,        PremiumType::MissileReload,
        PremiumType::EnergyRecover, PremiumType::DamageReduce,
    };

    std::string ConfigFileName() const override { return "premiumData"; }

    /// `None` for an id without a row.
    PremiumType GetPremiumType(std::int32_t premiumID) const;
    /// The first row of the type, or none.
    std::shared_ptr<const Premium> GetPremium(PremiumType pType) const;
    /// The first row with the id, or none.
    std::shared_ptr<const Premium> GetPremium(std::int32_t pId) const;
    const std::vector<std::shared_ptr<const Premium>>& Premiums() const { return _premiumList; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const Premium>> _premiumList;
};

} // namespace Zarn
