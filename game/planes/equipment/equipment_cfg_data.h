#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/equipment/equipment_type.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zarn {

/// The server's equipment rules as the client receives them ("equipmentData_svr"): a slot limit
/// per kind and rarity, and nature weights under keys that only the server interprets. The
/// client's own logic decides nothing from them; it loads them for the pages that show them.
class EquipmentCfgData : public TextCfgData {
public:
    using NatureWeights =
        std::unordered_map<EquipmentNature, std::int32_t, EquipmentNatureComparer, EquipmentNatureComparer>;

    std::string ConfigFileName() const override { return "equipmentData_svr"; }

    /// 0 when absent.
    std::int32_t GetLimitSlotCnt(EquipmentType type, std::int32_t level) const;
    const std::unordered_map<std::string, NatureWeights>& NatureProb() const { return _natureProb; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, std::int32_t> _limitSlot;
    std::unordered_map<std::string, NatureWeights> _natureProb;
};

} // namespace Zarn
