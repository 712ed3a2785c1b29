#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Zarn {

/// "aiPlaneGold": the gold paid for shooting down a computer plane or drone of an AI id, before
/// the level's reward scale. The text is an object of AI ids and amounts; a fault is logged and
/// keeps what was read before it.
class AIPlaneGoldCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "aiPlaneGold"; }

    /// 0 for an AI id without an entry.
    std::int32_t GetAIPlaneGold(std::int32_t aiId) const;
    /// Every AI id with its amount.
    const std::unordered_map<std::int32_t, std::int32_t>& Rows() const { return aiPlaneGoldDic; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::int32_t, std::int32_t> aiPlaneGoldDic;
};

} // namespace Zarn
