#pragma once

#include "engine/base/ordered_dict.h"
#include "game/core/data/int_value_range.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The fixed contents of a special chest: its blueprints ("LT", plus the amount of the fixed
/// blueprint reward "FLT") and its ranges of gold, chips and parts.
struct SpecialChestRewardData {
    std::int32_t blueprintAmount = 0;
    IntValueRange goldAmountRange;
    IntValueRange chipAmountRange;
    IntValueRange partValueRange;
    std::string fixedBlueprintReward;
};

/// Chests whose contents do not depend on the league ("specialChestData").
class SpecialChestDataCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "specialChestData"; }

    bool IsSpecialChest(std::int32_t chestId) const { return _items.contains(chestId); }
    const SpecialChestRewardData* GetCfgItem(std::int32_t chestId) const;
    std::int32_t GetRewardBlueprintAmount(std::int32_t chestId) const;
    std::string GetFixedBlueprintReward(std::int32_t chestId) const;
    std::int32_t GetTotalRewardBlueprintAmount(std::int32_t chestId) const;
    IntValueRange GetGoldAmountRange(std::int32_t chestId) const;
    IntValueRange GetChipAmountRange(std::int32_t chestId) const;
    IntValueRange GetPartValueRange(std::int32_t chestId) const;

    static IntValueRange TryGetIntValueRange(const engine::ValueDict& dic, std::string_view key,
                                             IntValueRange defaultVal);
    /// "a,b" is (a, b), "a" is (a, a), "" is (0, 0); an item that is no integer reads 0.
    static IntValueRange ParseIntValueRange(std::string_view text);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::int32_t, SpecialChestRewardData> _items;
};

} // namespace Zarn
