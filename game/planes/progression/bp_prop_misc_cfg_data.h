#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zarn {

/// The blueprint props ("bpPropMisc"): the gold one unit of each prop turns into, and how many of
/// each the player may stock, by player-level threshold. A malformed text ends the load with an
/// error for the caller, keeping what was read before it.
class BpPropMiscCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "bpPropMisc"; }

    /// 0 for an id that is not a blueprint prop.
    std::int32_t GetExchangeGoldAmount(std::string_view resId) const;
    bool IsBpProp(std::string_view resId) const { return GetExchangeGoldAmount(resId) > 0; }
    /// The limit in the row of the greatest threshold from 1 up to the player's level; 0 when no
    /// row applies or the row lacks the prop.
    std::int32_t GetLimitAmount(std::string_view resId, std::int32_t playerLevel) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, std::int32_t> _exchangeDic;
    std::map<std::int32_t, std::unordered_map<std::string, std::int32_t>> _limitDic;
};

} // namespace Zarn
