#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// One kind of goods the daily market may offer: the entry's name as the market lists it
/// ("Cannon-C6", "Pay-gold", "E-A_ALL"), its stock, what one purchase gives and the base price.
/// Rows of one slot compete for that slot by weight; a base price below 1 makes a free entry.
struct MarketGoods {
    std::int32_t slot = 0;
    std::string key;
    std::int32_t stock = 0;
    std::int32_t amout = 0;
    std::string costType;
    std::int32_t cost = 0;
    std::int32_t weight = 1;
};

/// "marketGoods": what the server draws a player's daily market from, one entry per slot. The
/// text is a JSON array of rows; a row that cannot be read is logged with its position and
/// skipped, so one bad row costs only itself.
class MarketGoodsCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "marketGoods"; }
    const std::vector<MarketGoods>& Goods() const { return _goods; }
    /// The slots in ascending order, each once.
    std::vector<std::int32_t> Slots() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<MarketGoods> _goods;
};

} // namespace Zarn
