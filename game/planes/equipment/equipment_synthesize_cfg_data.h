#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/equipment/equipment_synthesize_item.h"
#include "game/planes/equipment/equipment_type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The prices of the laboratory ("equipmentSynthesize"): one row per kind and rarity, in the
/// order of the file. Installation and removal are priced per plane: the plane's equipment price
/// scale multiplies the row's amount, rounded up.
class EquipmentSynthesizeCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "equipmentSynthesize"; }

    /// The first row of the kind and rarity, or none.
    std::shared_ptr<const EquipmentSynthesizeItem> GetEquipmentSynthesizeItem(EquipmentType type,
                                                                              std::int32_t level) const;
    /// The row's cost, or the shared empty cost without a row.
    const ResCost& GetPrice(EquipmentType type, std::int32_t level) const;
    const ResCost& GetReclaim(EquipmentType type, std::int32_t level) const;
    const ResCost& GetStrengthenPrice(EquipmentType type, std::int32_t level) const;
    /// Seconds; 0 without a row.
    std::int32_t GetStrengthenSustain(EquipmentType type, std::int32_t level) const;
    ResCost GetInstallPrice(std::string_view planeCode, EquipmentType type, std::int32_t level) const;
    ResCost GetUninstalPrice(std::string_view planeCode, EquipmentType type, std::int32_t level) const;

    const std::vector<std::shared_ptr<const EquipmentSynthesizeItem>>& Items() const { return _items; }

protected:
    /// A text that is no object keeps the rows; a row without a member ends the load with an
    /// error for the caller, keeping the rows before it.
    void Load(const std::optional<std::string>& text) override;

private:
    ResCost ScaledForPlane(std::string_view planeCode, const ResCost& cost) const;

    std::vector<std::shared_ptr<const EquipmentSynthesizeItem>> _items;
};

} // namespace Zarn
